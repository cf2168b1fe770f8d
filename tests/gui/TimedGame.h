#pragma once
// A game with a puzzle made from a small picture, timed as a test asks, and the clock on the
// toolbar within reach.

#include <wx/image.h>
#include <wx/utils.h>

#include "GameTest.h"
#include "app/App.h"
#include "frame/MainFrame.h"
#include "model/Puzzle.h"
#include "app/PuzzleDocument.h"
#include "play/StopWatch.h"

class klTimedGameTest : public klGameTest
{
protected:
    /// The game closes without asking to save the test's puzzle.
    void TearDown() override
    {
        auto* game = wxDynamicCast(wxTheApp, klApp);
        if (game && game->GetCurrentDocument())
            game->GetCurrentDocument()->Modify(false);
        klGameTest::TearDown();
    }

    klPuzzle& Puzzle() { return *Document()->GetPuzzle(); }
    klStopWatch& Clock() { return *Frame().GetStopWatch(); }

    /// Starts the game on a new puzzle whose clock runs as the timer mode says ("No timer",
    /// "Timed play" or "Beat the clock", with minutes for the countdown).
    void StartTimedPuzzle(const wxString& mode, int minutes = 10)
    {
        ASSERT_TRUE(StartGame({WritePicture("Lake.png")}));
        ASSERT_TRUE(Document() && Document()->GetPuzzle());
        klSettings& settings = App().GetSettings();
        settings.m_timedPlayMode = mode;
        settings.m_timedPlayDuration = minutes;
        Document()->StartClock(true, false);
        Document()->Modify(false);
    }

    /// Lets the game run until a message is shown; false when none comes within a few seconds.
    static bool WaitForMessage(const klMessageCatcher& catcher)
    {
        for (int waited = 0; waited < 5000 && catcher.GetMessages().empty(); waited += 10) {
            wxYield();
            wxMilliSleep(10);
        }
        return !catcher.GetMessages().empty();
    }

    /// A left click on a window.
    static void Click(wxWindow& window)
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(&window);
        window.HandleWindowEvent(press);
    }
};

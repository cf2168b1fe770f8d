// The clock on the toolbar during play: counting up and down, pausing by a click, time running
// out, and a timed puzzle saved and opened again.
#include <wx/toolbar.h>

#include "TimedGame.h"
#include "app/DocManager.h"
#include "model/PuzzlePiece.h"
#include "app/Completion.h"
#include "play/PuzzleCanvas.h"

using TimedPlay = klTimedGameTest;

// StartTimedPuzzle calls StartClock in this mode as well, so the mode text alone has to keep the
// clock from running.
TEST_F(TimedPlay, UntimedPuzzleLeavesTheClockStoppedAtZero)
{
    StartTimedPuzzle("No timer");
    EXPECT_EQ(Puzzle().GetTimerMode(), 0);
    EXPECT_FALSE(Clock().IsRunning());
    EXPECT_EQ(Clock().GetDisplayText(), "00 : 00 : 00");
    Click(Clock());
    EXPECT_FALSE(Clock().IsPaused()) << "a click on a stopped clock does nothing";
    EXPECT_FALSE(App().IsGamePaused());
    EXPECT_TRUE(QueryCommand(603).enabled);
}

TEST_F(TimedPlay, TimedPuzzleBringsBackAHiddenToolbarAndKeepsIt)
{
    // The steps of StartTimedPuzzle are spelled out here because the toolbar has to be hidden
    // between opening the puzzle and starting the clock.
    ASSERT_TRUE(StartGame({WritePicture("Lake.png")}));
    SendCommand(603, false);
    // The clock goes away with the toolbar, so the pointer is tested directly; Clock() would
    // dereference null at this point.
    ASSERT_EQ(Frame().GetStopWatch(), nullptr);

    // The mode has to be set before StartClock, which picks the puzzle's timer mode from it.
    App().GetSettings().m_timedPlayMode = "Timed play";
    Document()->StartClock(true, false);
    ASSERT_NE(Frame().GetToolBar(), nullptr);
    ASSERT_NE(Frame().GetStopWatch(), nullptr);
    EXPECT_EQ(Puzzle().GetTimerMode(), 1);
    EXPECT_EQ(Puzzle().GetInitialTimerMode(), 1);
    EXPECT_TRUE(Clock().IsRunning());
    EXPECT_FALSE(Clock().IsCountdown());
    EXPECT_EQ(Clock().GetId(), 518);
    // At the right end of the toolbar, with room for the whole clock, once the toolbar is laid out.
    for (int waited = 0; waited < 2000 && Frame().GetToolBar()->GetSize().x < 100; waited += 10) {
        // Layout needs events to run. The wait ends after about two seconds at the latest, so a
        // toolbar that never grows fails the checks below instead of hanging the test.
        wxYield();
        wxMilliSleep(10);
    }
    // The two checks together allow a gap of 0 to 9 pixels between the clock's right edge and the
    // toolbar's.
    const int clockRight = Clock().GetPosition().x + Clock().GetSize().x;
    EXPECT_LE(clockRight, Frame().GetToolBar()->GetSize().x);
    EXPECT_GT(clockRight, Frame().GetToolBar()->GetSize().x - 10);
    EXPECT_EQ(Frame().GetCurrentTray()->GetSize(), Frame().GetClientSize()) << "the trays make room";
    EXPECT_TRUE(QueryCommand(603).checked);
    EXPECT_FALSE(QueryCommand(603).enabled) << "the toolbar stays while the clock runs";
}

TEST_F(TimedPlay, ClickPausesTheGameAndTheClockKeepsItsStateAcrossButtonSizes)
{
    StartTimedPuzzle("Beat the clock", 10);
    klStopWatch* clock = &Clock();
    EXPECT_EQ(clock->GetFont().GetPointSize(), 11);
    EXPECT_EQ(clock->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Times are in milliseconds and the second argument is the time already played: 600000 -
    // 123000 leaves 477000, which is the 7 minutes 57 seconds expected on the display further
    // down.
    clock->StartCountdown(600000, 123000);
    Click(*clock);
    ASSERT_TRUE(clock->IsPaused());
    EXPECT_TRUE(App().IsGamePaused());
    const long pausedAt = clock->Time();
    wxMilliSleep(50);
    EXPECT_EQ(clock->Time(), pausedAt) << "a paused clock stands still";

    SendCommand(528, false);  // small buttons: a new toolbar with a new clock
    // The pointer has to be fetched again, as the old one belonged to the toolbar that was
    // replaced.
    clock = Frame().GetStopWatch();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetFont().GetPointSize(), 9);
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_TRUE(clock->IsCountdown());
    EXPECT_EQ(clock->GetLimit(), 600000);
    // The time played is carried over from the old clock to the new one, with 20 ms of tolerance.
    EXPECT_NEAR(clock->Time(), pausedAt, 20);
    EXPECT_EQ(clock->GetDisplayText(), "00 : 07 : 57");

    Click(*clock);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_FALSE(App().IsGamePaused());
    // Paused a second time so that StopClock below meets a paused clock, not a running one.
    Click(*clock);
    EXPECT_TRUE(App().IsGamePaused());
    // Stopping a paused clock must not leave the next puzzle paused.
    Document()->StopClock();
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(App().IsGamePaused());
    EXPECT_EQ(clock->GetDisplayText(), "00 : 00 : 00");
    EXPECT_TRUE(QueryCommand(603).enabled);
}

TEST_F(TimedPlay, CountdownRunningOutAsksAndYesTimesTheRestOfThePlay)
{
    StartTimedPuzzle("Beat the clock", 1);
    EXPECT_EQ(Puzzle().GetTimerMode(), 2);
    EXPECT_EQ(Puzzle().GetCountdown(), 60000);
    ASSERT_TRUE(Clock().IsRunning());
    EXPECT_TRUE(Clock().IsCountdown());
    EXPECT_EQ(Clock().GetLimit(), 60000);
    EXPECT_LE(Clock().GetLimit() - Clock().Time(), 60000);
    // Up to five seconds may pass between starting the clock and this check.
    EXPECT_GT(Clock().GetLimit() - Clock().Time(), 55000);

    Clock().StartCountdown(60000, 59800);  // the minute's last fifth of a second
    // The catcher has to exist before events run again, because the question comes up inside
    // WaitForMessage. That wait looks for messages only after wxYield returns, so the answer has
    // been acted on by the time the checks start.
    klMessageCatcher answers(wxYES);
    ASSERT_TRUE(WaitForMessage(answers));
    ASSERT_EQ(answers.GetMessages().size(), 1u);
    const klMessageCatcher::Message& asked = answers.GetMessages()[0];
    EXPECT_EQ(asked.text, "Time's up! Would you like to time the rest of your play?");
    EXPECT_EQ(asked.caption, App().GetSettings().m_appDisplayName);
    EXPECT_EQ(asked.style, wxYES_NO | wxICON_INFORMATION);

    EXPECT_EQ(Puzzle().GetTimerMode(), 1);
    EXPECT_FALSE(Puzzle().IsTimeUp());
    // Yes keeps the full minute already played and switches the puzzle from mode 2 to mode 1, so
    // the count goes on from there and not from zero.
    EXPECT_GE(Puzzle().GetElapsedTime(), 60000);
    EXPECT_TRUE(Clock().IsRunning());
    EXPECT_FALSE(Clock().IsCountdown()) << "the clock counts on from the time played";
    EXPECT_GE(Clock().Time(), Puzzle().GetElapsedTime());
    // The open last digit accepts 1:00 to 1:09, which leaves room for a slow machine.
    EXPECT_TRUE(Clock().GetDisplayText().StartsWith("00 : 01 : 0")) << Clock().GetDisplayText();
    // StartTimedPuzzle cleared the modified flag, so the change of timer mode must have set it.
    EXPECT_TRUE(Document()->IsModified());
}

TEST_F(TimedPlay, CountdownRunningOutDropsThePiecesBeingDragged)
{
    StartTimedPuzzle("Beat the clock", 1);
    klPuzzleCanvas* tray = Frame().GetTray1();
    // The topmost piece is taken so that no other piece can lie over it and catch the press.
    klPuzzlePiece* piece = tray->GetPieces().back();  // the topmost
    piece->SetPosition(wxPoint(100, 100));
    tray->RedrawArea();
    const wxPoint press = wxPoint(100, 100) + wxPoint(piece->GetCellSize().x / 2, piece->GetCellSize().y / 2);
    const auto mouse = [tray](wxEventType type, const wxPoint& point) {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(tray);
        // The button counts as held during the moves too; without it they would be plain motion
        // and not a drag.
        event.m_leftDown = true;
        tray->GetEventHandler()->ProcessEvent(event);
    };
    mouse(wxEVT_LEFT_DOWN, press);
    mouse(wxEVT_MOTION, press + wxPoint(5, 0));
    mouse(wxEVT_MOTION, press + wxPoint(150, 90));
    ASSERT_TRUE(tray->IsDragging());

    // No button release is ever sent, so only the countdown, with 100 ms left, can end the drag.
    Clock().StartCountdown(60000, 59900);
    ASSERT_TRUE(WaitForMessage(m_messages));
    EXPECT_FALSE(tray->IsDragging());
    EXPECT_NE(piece->GetPosition(), wxPoint(100, 100)) << "dropped where the pointer was last";
    // The fixture's own catcher does not answer Yes, so the puzzle stays timed out, unlike in the
    // test above.
    EXPECT_TRUE(Puzzle().IsTimeUp());
}

TEST_F(TimedPlay, SavedCountdownResumesWithTheTimeLeftAndCountsTheWholePlay)
{
    StartTimedPuzzle("Beat the clock", 10);
    Clock().StartCountdown(600000, 180000);  // three minutes played
    // Pausing holds the time near 180000 however long saving takes.
    Clock().Pause(true);
    const wxString saved = m_folder + "/timed.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1);
    SendCommand(wxID_CLOSE);
    EXPECT_FALSE(Clock().IsRunning());

    ASSERT_TRUE(App().GetDocManager()->CreateDocument(saved, wxDOC_SILENT));
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    // Paused at once after opening, so that the time checks and the finishing message see barely
    // more than the saved three minutes.
    Clock().Pause(true);
    EXPECT_GE(Puzzle().GetElapsedTime(), 180000);
    EXPECT_LT(Puzzle().GetElapsedTime(), 181000);
    EXPECT_TRUE(Clock().IsRunning());
    EXPECT_TRUE(Clock().IsCountdown());
    EXPECT_EQ(Clock().GetLimit(), 600000);
    const long left = Clock().GetLimit() - Clock().Time();
    EXPECT_LE(left, 420000) << "seven minutes left";
    EXPECT_GT(left, 419000);

    wxString message;
    // The label is read while the dialog still exists, and Cancel then closes it.
    g_DialogAnswer = [&message](wxDialog* dialog) {
        message = dialog->FindWindow(873)->GetLabel();
        return wxID_CANCEL;
    };
    Puzzle().SetCompleted(true);
    klCompletion(*Frame().GetTray1()).Run();
    // The time told is the whole play, including the part before saving: 180000 ms is 3 minutes
    // and 0 seconds.
    EXPECT_EQ(message, "You beat the clock and finished in 3 minutes and 0 seconds.");
    EXPECT_FALSE(Clock().IsRunning());
}

TEST_F(TimedPlay, SavedPuzzlePastItsCountdownResumesCountingUp)
{
    StartTimedPuzzle("Beat the clock", 1);
    // Saved while the clock counted on past the limit.
    Puzzle().SetElapsedTime(90000);
    // The clock itself has barely run here, so stopping it must not write its own time over the
    // 90000 set above.
    Document()->StopClock();
    const wxString saved = m_folder + "/overrun.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1);
    SendCommand(wxID_CLOSE);

    ASSERT_TRUE(App().GetDocManager()->CreateDocument(saved, wxDOC_SILENT));
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(Puzzle().GetElapsedTime(), 90000) << "a stopped clock does not overwrite the saved time";
    EXPECT_TRUE(Clock().IsRunning());
    // 90 seconds played against a limit of 60 leaves nothing to count down.
    EXPECT_FALSE(Clock().IsCountdown());
    EXPECT_GE(Clock().Time(), 90000);
    EXPECT_LT(Clock().Time(), 91000);
}

TEST_F(TimedPlay, PauseButtonTogglesAClockThatIgnoresClicksOnItsTime)
{
    ASSERT_TRUE(StartGame());
    const wxString cursors = wxString(MOSAIKO_DATA_DIR) + "/cursors";
    // This clock differs from the next only in lacking the pause button, and serves to compare
    // widths.
    auto* plain = new klStopWatch(&Frame(), wxID_ANY, wxID_ANY, cursors, wxDefaultPosition, wxDefaultSize,
                                  klSW_SHOW_HOURS);
    auto* clock = new klStopWatch(&Frame(), wxID_ANY, 519, cursors, wxDefaultPosition, wxDefaultSize,
                                  klSW_PAUSE_BUTTON | klSW_SHOW_HOURS);
    wxWindow* button = clock->FindWindow(519);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(clock->GetBestSize().x, plain->GetBestSize().x + button->GetBestSize().x);

    clock->StartCountUp(0);
    Click(*clock);
    EXPECT_FALSE(clock->IsPaused()) << "without the click style the time is no button";
    const auto press = [button] {
        // A command event travels up from the button to its parents, so the clock can react as it
        // would to a real press.
        wxCommandEvent click(wxEVT_BUTTON, 519);
        click.SetEventObject(button);
        button->HandleWindowEvent(click);
    };
    press();
    EXPECT_TRUE(clock->IsPaused());
    press();
    EXPECT_FALSE(clock->IsPaused());
    clock->Stop();
    press();
    EXPECT_FALSE(clock->IsPaused()) << "a stopped clock does not pause";
    plain->Destroy();
    clock->Destroy();
}

/*
 * Runs the game from start to exit and checks what each start shows and what each exit leaves in
 * the settings file. StartGame and StopGame bracket one run; tests about a later start call the
 * pair again and let the settings file carry the state across. Others write that file, or choose
 * command-line arguments, before the start. Messages and dialogs are caught or answered by the
 * test, so their exact texts can be compared.
 */
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "../unit/CraftedPictures.h"
#include "../unit/LogRecorder.h"
#include "GameTest.h"
#include "app/App.h"
#include "play/CommandGuard.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "platform/DisplayInfo.h"

using AppStart = klGameTest;

TEST_F(AppStart, ShowsTheMainFrameReadyForCommands)
{
    ASSERT_TRUE(StartGame());

    klMainFrame& frame = Frame();
    EXPECT_EQ(App().GetTopWindow(), &frame);
    EXPECT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetId(), 501);
    EXPECT_EQ(frame.GetTitle(), "Glimmerwall Mosaiko");
    EXPECT_EQ(App().GetAppName(), "Glimmerwall Mosaiko");
    EXPECT_TRUE(frame.GetMenuBar()->IsEnabled());
    // Start-up must leave the depth balanced; the test with two files asks the same of a start
    // that ends early.
    EXPECT_EQ(g_CommandDepth, 0);
    EXPECT_TRUE(App().IsHighColour());
    EXPECT_NE(App().GetPieceMenu(), nullptr);
    EXPECT_NE(App().GetBackgroundMenu(), nullptr);
    EXPECT_EQ(App().GetEditMenu(), frame.GetMenuBar()->GetMenu(1));
    // The game marks itself as running until it ends cleanly.
    EXPECT_EQ(ReadSettingsFile()->ReadLong("Misc/RunningProgram", -1), 1);
}

TEST_F(AppStart, FirstRunPointsThePuzzleFolderAtTheSamples)
{
    ASSERT_TRUE(StartGame());
    const klSettings& settings = App().GetSettings();
    EXPECT_EQ(settings.m_puzzleDir, settings.m_puzzlePackDir + "/Mosaiko Samples");
    EXPECT_TRUE(wxFileName::DirExists(settings.m_puzzleDir));
}

TEST_F(AppStart, ClosingSavesTheSettingsAsACleanExit)
{
    ASSERT_TRUE(StartGame());
    Frame().SetSize(40, 50, 700, 520);
    Pump();
    // Read back after the events have run, because the window system may not grant exactly the
    // rectangle asked for; the file is compared with what the frame really got.
    const wxRect placed = Frame().GetRect();
    ASSERT_TRUE(StopGame());

    std::unique_ptr<wxFileConfig> stored = ReadSettingsFile();
    // The default of -1 stands for a missing key, so an unwritten mark cannot pass for the clean
    // 0.
    EXPECT_EQ(stored->ReadLong("Misc/RunningProgram", -1), 0);
    EXPECT_EQ(stored->ReadLong("Misc/FrameStatus", -1), 1);
    EXPECT_EQ(stored->ReadLong("Windows/WindowX", -1), placed.x);
    EXPECT_EQ(stored->ReadLong("Windows/WindowY", -1), placed.y);
    EXPECT_EQ(stored->ReadLong("Windows/WindowWidth", -1), placed.width);
    EXPECT_EQ(stored->ReadLong("Windows/WindowHeight", -1), placed.height);
}

TEST_F(AppStart, FirstWindowTakesMostOfTheDesktopAndLaterOnesOpenWhereTheyWere)
{
    ASSERT_TRUE(StartGame());
    const wxRect work = wxDisplay().GetClientArea();
    const wxRect first = Frame().GetRect();
    // Four fifths of the work area each way, centred in it.
    EXPECT_NEAR(first.width, work.width * 0.8, 1);
    EXPECT_NEAR(first.height, work.height * 0.8, 1);
    // Equal margins on both sides mean centred. On a work area 1920 wide at x 0 the window is 1536
    // wide at 192: its right edge is 1727, the area's is 1919, and the difference is again 192.
    EXPECT_NEAR(first.x - work.x, work.GetRight() - first.GetRight(), 1);
    EXPECT_NEAR(first.y - work.y, work.GetBottom() - first.GetBottom(), 1);

    const wxRect placed(40, 50, 700, 520);
    Frame().SetSize(placed);
    Pump();
    ASSERT_TRUE(StopGame());
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Frame().GetRect(), placed);
}

TEST_F(AppStart, HandEditedSettingsWithAbsurdValuesStartTheGameOnTheScreen)
{
    // A line without a key, a group written twice and a window larger than any screen: wx's
    // debug checks fail the test if they are reached.
    wxFileName::Mkdir(wxFileName(GetSettingsFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The temporary wxFile closes at the end of the statement, so the text is on disk before the
    // game starts.
    wxFile(GetSettingsFile(), wxFile::write)
        .Write("=x\n[Windows]\nWindowX=10\nWindowY=10\n[Misc]\nFrameStatus=1\n"
               "[Windows]\nWindowWidth=100000\nWindowHeight=100000\n");
    ASSERT_TRUE(StartGame());
    // A window that lies on no display gives wxNOT_FOUND; the first display then serves as the
    // measure.
    const int display = wxDisplay::GetFromWindow(&Frame());
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    EXPECT_LE(Frame().GetSize().x, work.width);
    EXPECT_LE(Frame().GetSize().y, work.height);
    ASSERT_TRUE(StopGame());

    std::unique_ptr<wxFileConfig> stored = ReadSettingsFile();
    EXPECT_LE(stored->ReadLong("Windows/WindowWidth", -1), work.width);
    EXPECT_LE(stored->ReadLong("Windows/WindowHeight", -1), work.height);
    // A missing key would read as -1 and slip under the upper bounds above; this shows that a real
    // height was stored.
    EXPECT_GT(stored->ReadLong("Windows/WindowHeight", -1), 0);
}

TEST_F(AppStart, BackgroundTileLargerThanATileIsLeftUndecoded)
{
    // 400 x 300 is 120,000 pixels and is decoded; 5000 x 4000 is 20 million and must be left
    // alone, without stopping the game from starting.
    const struct {
        int width, height;
        bool loaded;
    } cases[] = {{400, 300, true}, {5000, 4000, false}};
    for (const auto& c : cases) {
        const wxString tile = m_folder + wxString::Format("/tile%d.png", c.width);
        const std::vector<std::uint8_t> png = crafted::BlackPng(c.width, c.height);
        wxFile(tile, wxFile::write).Write(png.data(), png.size());
        wxFileName::Mkdir(wxFileName(GetSettingsFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Opening for writing truncates the file, so the second round does not inherit settings
        // saved by the first.
        wxFile(GetSettingsFile(), wxFile::write).Write("[Style]\nBackgroundStyle=Bitmap\nBackgroundBitmap=" + tile + "\n");
        ASSERT_TRUE(StartGame());
        const wxBitmap& shown = App().GetSettings().m_backgroundTile;
        EXPECT_EQ(shown.IsOk(), c.loaded) << c.width;
        // Asked only of a decoded tile: GetSize on an invalid bitmap would trip wx's debug check.
        if (c.loaded) {
            EXPECT_EQ(shown.GetSize(), wxSize(c.width, c.height));
        }
        ASSERT_TRUE(StopGame());
    }
}

TEST_F(AppStart, SecondStartKeepsWhatTheFirstSavedAndCopiesNoSamples)
{
    ASSERT_TRUE(StartGame());
    // A copy of the path, needed after the first run has ended.
    const wxString samples = App().GetSettings().m_puzzleDir;
    ASSERT_TRUE(wxDir(samples).HasFiles()) << "the first run copies the samples";
    SendCommand(klID_SHOW_TOOLBAR, false);
    ASSERT_TRUE(StopGame());
    // With the folder gone, its absence after the second start proves that nothing was copied
    // again.
    wxFileName::Rmdir(samples, wxPATH_RMDIR_RECURSIVE);

    ASSERT_TRUE(StartGame());
    EXPECT_FALSE(App().GetSettings().m_noStoredWindowPosition);
    EXPECT_FALSE(wxFileName::DirExists(samples));
    EXPECT_EQ(Frame().GetToolBar(), nullptr);
    EXPECT_FALSE(QueryCommand(klID_SHOW_TOOLBAR).checked);
}

TEST_F(AppStart, LowColourDisplayIsRefusedWithTheExactMessage)
{
    // Must come before StartGame, which is where the depth is judged.
    klSetDisplayDepthOverride(8);
    EXPECT_FALSE(StartGame());

    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(m_messages.GetMessages().size(), 1u);
    const klMessageCatcher::Message& message = m_messages.GetMessages()[0];
    EXPECT_EQ(message.text,
              "Sorry, your display must be set to 16,000 colours or more for Mosaiko to run.");
    EXPECT_EQ(message.caption, "Glimmerwall Mosaiko");
    EXPECT_EQ(message.style, wxOK | wxICON_INFORMATION);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    EXPECT_FALSE(App().IsHighColour());
    // Nothing was loaded, so nothing is saved either.
    EXPECT_FALSE(wxFileName::FileExists(GetSettingsFile()));
}

TEST_F(AppStart, SecondFileOnTheCommandLineEndsTheGameButSavesTheSettings)
{
    EXPECT_FALSE(StartGame({"one.png", "two.png"}));

    EXPECT_EQ(g_CommandDepth, 0);
    EXPECT_EQ(App().GetDocManager(), nullptr);
    // Unlike the low-colour refusal, this early end still writes the file, with the running mark
    // back at 0.
    EXPECT_EQ(ReadSettingsFile()->ReadLong("Misc/RunningProgram", -1), 0);
}

TEST_F(AppStart, MissingPictureOnTheCommandLineIsReported)
{
    // A missing file is reported but does not end the game, so the start itself succeeds.
    ASSERT_TRUE(StartGame({m_folder + "/Castle.KLT"}));
    bool reported = false;
    // Looks for the text among all messages, so others may appear beside it.
    for (const klMessageCatcher::Message& message : m_messages.GetMessages()) {
        if (message.text == "Sorry, cannot find this file.") {
            reported = true;
            EXPECT_EQ(message.caption, "Message");
        }
    }
    EXPECT_TRUE(reported);
}

TEST_F(AppStart, PictureThatDoesNotDecodeIsReportedOnceInTheGamesWords)
{
    const wxString picture = m_folder + "/Broken.png";
    ASSERT_TRUE(wxFile(picture, wxFile::write).Write("not a picture"));
    // Created before the start so that it records what wx logs while the picture is being loaded.
    klLogRecorder log;

    ASSERT_TRUE(StartGame({picture}));
    EXPECT_EQ(m_messages.GetTexts(), std::vector<wxString>{"Sorry, could not load jigsaw image " + picture
                                                            + ".\nThere may be insufficient memory."});
    // The streamed text is evaluated only when the check fails, so element 0 is never read from an
    // empty list.
    EXPECT_TRUE(log.GetShown().empty()) << "wx's log window would show: " << log.GetShown()[0];
    EXPECT_EQ(Document(), nullptr);
}

// How the desktop starts the game: a puzzle file opened from the file manager, and the launcher's
// two actions, which must win over reopening the last puzzle.
TEST_F(AppStart, DesktopStartsOpenAPuzzleFileANewPuzzleOrTheOpenDialog)
{
    const wxString saved = m_folder + "/kept.mko";
    // This first run makes the saved puzzle that the rows below reopen, by themselves, by argument
    // or through the dialog.
    ASSERT_TRUE(StartGame({WritePicture("Meadow.png")}));
    ASSERT_EQ(SaveFromMenu(saved), 1);
    ASSERT_TRUE(StopGame());

    struct Start {
        std::vector<wxString> args;
        const char* asked;  // the one dialog the start shows, "" for none
        bool opensSaved;
    };
    const Start starts[] = {
        {{}, "", true},  // the player's setting brings the last puzzle back
        {{saved}, "", true},
        {{"--new"}, "Create New Puzzle", false},
        {{"--open"}, "file dialog to open", true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.args.empty() ? wxString("no arguments") : start.args[0]);
        std::vector<wxString> asked;
        // Set before StartGame because the dialogs open during the start. A file dialog is
        // answered with the saved puzzle, any other is cancelled. The handler refers to this
        // round's list, so each round installs its own.
        g_DialogAnswer = [&](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            if (!files) {
                asked.push_back(dialog->GetTitle());
                return int(wxID_CANCEL);
            }
            asked.push_back(files->HasFlag(wxFD_OPEN) ? "file dialog to open" : "file dialog to save");
            ChooseFile(*files, saved);
            return int(wxID_OK);
        };
        ASSERT_TRUE(StartGame(start.args));
        // Whole lists are compared, so a second, unexpected dialog fails the row as surely as a
        // missing one.
        EXPECT_EQ(asked, start.asked[0] ? std::vector<wxString>{start.asked} : std::vector<wxString>{});
        // No document counts as an empty name, which is what the cancelled new-puzzle dialog must
        // leave.
        EXPECT_EQ(Document() ? Document()->GetFilename() : wxString(), start.opensSaved ? saved : wxString());
        EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
        ASSERT_TRUE(StopGame());
    }
}

// Work that is over quickly never shows the progress window; long work shows it, with the title
// and text it was opened with, once it has taken a while.
TEST_F(AppStart, ProgressWindowAppearsOnlyWhenTheWorkTakesLong)
{
    ASSERT_TRUE(StartGame());
    const auto progressWindow = []() -> wxGenericProgressDialog* {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window))
                return dialog;
        return nullptr;
    };
    App().ShowProgress(true, "Mosaiko", "Creating puzzle...");
    App().UpdateProgress(40);
    EXPECT_EQ(progressWindow(), nullptr);
    App().ShowProgress(false);

    App().ShowProgress(true, "Mosaiko", "Creating puzzle...");
    App().UpdateProgress(10);
    // Sleeping handles no events, so the window found below must come from the update to 60, the
    // first one after the delay has passed.
    wxMilliSleep(klApp::kProgressDelayMs + 50);
    App().UpdateProgress(60);
    wxGenericProgressDialog* dialog = progressWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Mosaiko");
    EXPECT_EQ(dialog->GetMessage(), "Creating puzzle...");
    EXPECT_EQ(dialog->GetValue(), 60);
    EXPECT_EQ(App().GetProgressValue(), 60);
    App().ShowProgress(false);
    // Checked without pumping events: the window must be gone as soon as the progress is switched
    // off.
    EXPECT_EQ(progressWindow(), nullptr);
}

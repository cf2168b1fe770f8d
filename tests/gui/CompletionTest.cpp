// Finishing a puzzle: the congratulation with the time taken, the score it enters, what the
// player chooses next, and the scores dialog.
#include <wx/button.h>
#include <wx/cmdproc.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/utils.h>

#include "TimedGame.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/ImageData.h"
#include "model/PuzzlePiece.h"
#include "app/Completion.h"
#include "dialogs/CompletionDialog.h"
#include "dialogs/CompletionPicture.h"
#include "settings/HighScores.h"
#include "dialogs/HighScoresDialog.h"
#include "dialogs/HighScoresListCtrl.h"
#include "play/PuzzleCanvas.h"

namespace {

// What the completion dialog showed.
struct Shown {
    // Counts the completion dialogs themselves; a picker that follows goes into pickers, so a test
    // can tell the two apart.
    int count = 0;
    int id = 0;
    wxString caption, title, message;
    // Zero-based radio box selection as the dialog opened; it stays -1 when no completion dialog
    // came up.
    int choice = -1;
    wxSize picture;
    int pickers = 0;  // new-puzzle pickers shown after it (and cancelled)
};

// Finish drives the dialogs without a player by swapping the global g_DialogAnswer hook, and
// Scores reads the live table in the settings, so a test can compare what was shown with what was
// stored.
class Completion : public klTimedGameTest
{
protected:
    /// Finishes the puzzle; the completion dialog is answered with answer after before has had
    /// its turn with it, and the action chosen runs.
    Shown Finish(int answer = wxID_CANCEL, std::function<void(klCompletionDialog&)> before = {})
    {
        Shown shown;
        // The hook installed next captures shown, before and answer by reference, so it has to be
        // taken out again before Finish returns and those variables are gone.
        const std::function<int(wxDialog*)> previous = g_DialogAnswer;
        g_DialogAnswer = [&](wxDialog* dialog) {
            // The picker can open while the chosen action runs, after the completion dialog has
            // been answered. It is therefore recognised first, by its title, and cancelled.
            if (dialog->GetTitle() == "Create New Puzzle") {
                ++shown.pickers;
                return int(wxID_CANCEL);
            }
            auto* completion = dynamic_cast<klCompletionDialog*>(dialog);
            if (!completion)
                return int(wxID_NONE);
            ++shown.count;
            // Everything is copied out while the dialog is open, and before the before callback
            // runs, so shown describes the dialog as the player first meets it, not as a test then
            // changes it.
            shown.id = dialog->GetId();
            shown.caption = dialog->GetTitle();
            shown.title = dialog->FindWindow(870)->GetLabel();
            shown.message = dialog->FindWindow(873)->GetLabel();
            shown.choice = completion->GetChoices()->GetSelection();
            // Measures the bitmap the control holds, not the control, which is what lets a test
            // check the scaling.
            shown.picture = wxDynamicCast(dialog->FindWindow(871), klCompletionPicture)->GetPicture().GetSize();
            if (before)
                before(*completion);
            return answer;
        };
        // Marking the puzzle completed by hand spares the tests from joining pieces; klCompletion
        // is then run directly on the first tray.
        Puzzle().SetCompleted(true);
        klCompletion(*Frame().GetTray1()).Run();
        // Events left over from the chosen action are handled while the hook is still in place, so
        // a picker opened by one of them is counted and cancelled too.
        Pump();
        g_DialogAnswer = previous;
        return shown;
    }

    // Returns a reference to the live list, so each call sees the entries added or removed since
    // the last one.
    const klHighScores::List& Scores() { return App().GetSettings().m_highScores.GetScores(); }
};

} // namespace

// Goes through four stages: a finish that is timed and scored, a second finish that is neither, a
// stop that leaves a score file, and a new start that reads the score back.
TEST_F(Completion, TimedPuzzleTellsTheTimeAndEntersAScoreThatOutlivesTheGame)
{
    StartTimedPuzzle("Timed play");
    App().GetSettings().m_userName = "Ann";
    // The setting counts from 1 and the radio box from 0, so 3 here appears as selection 2 below.
    App().GetSettings().m_actionOnCompletion = 3;
    // 3725000 ms are 3725 s: 3600 + 120 + 5, hence the 1 hour, 2 minutes and 5 seconds in the
    // message.
    Clock().StartCountUp(3725000);

    const Shown shown = Finish();
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.id, 874);
    EXPECT_EQ(shown.caption, "The puzzle is complete");
    EXPECT_EQ(shown.title, "Congratulations, Ann!");
    EXPECT_EQ(shown.message, "You finished in 1 hour, 2 minutes and 5 seconds.");
    EXPECT_EQ(shown.choice, 2);
    // The 400 x 300 picture as the puzzle keeps it, fitted into 350 x 210.
    const wxSize picture(Puzzle().GetBitmap().GetWidth(), Puzzle().GetBitmap().GetHeight());
    // The smaller ratio wins so that both sides fit. For exactly 400 x 300 the ratios are 0.875
    // and 0.7, and 0.7 gives 280 x 210.
    const double scale = std::min(350.0 / picture.x, 210.0 / picture.y);
    EXPECT_EQ(shown.picture, wxSize(int(picture.x * scale), int(picture.y * scale)));

    EXPECT_FALSE(Clock().IsRunning());
    EXPECT_TRUE(Puzzle().IsTimeUp());
    // At least, not exactly, the starting value: the clock runs on for a moment before the finish
    // stops it.
    EXPECT_GE(Puzzle().GetElapsedTime(), 3725000);
    // Asserted, because the next line takes the first entry and an empty list has none.
    ASSERT_EQ(Scores().size(), 1u);
    const klHighScore& score = *Scores()[0];
    wxFileName puzzleFile(Document()->GetFilename());
    // A score keeps the full path of the puzzle without its extension; the scores dialog shows
    // just the last part of such a path.
    puzzleFile.ClearExt();
    EXPECT_EQ(score.m_name, "Ann");
    EXPECT_EQ(score.m_puzzle, puzzleFile.GetFullPath());
    EXPECT_EQ(score.m_duration, Puzzle().GetElapsedTime());
    EXPECT_EQ(score.m_pieces, Puzzle().GetRows() * Puzzle().GetColumns());
    EXPECT_TRUE(score.m_date.IsSameDate(wxDateTime::Today()));

    // A second completion (after an unlock) congratulates without time or score.
    EXPECT_EQ(Finish().message, "You have completed the puzzle.");
    EXPECT_EQ(Scores().size(), 1u);

    // score refers to an entry in the running game's table, so its duration is copied before the
    // game is stopped.
    const int duration = score.m_duration;
    ASSERT_TRUE(StopGame());
    EXPECT_TRUE(wxFileName::FileExists(m_folder + "/data/mosaiko/hiscores.dat"));
    // Set before StartGame so that a picker opened during start-up is cancelled instead of waiting
    // for a player.
    g_DialogAnswer = [](wxDialog* dialog) {
        return dialog->GetTitle() == "Create New Puzzle" ? wxID_CANCEL : wxID_NONE;
    };
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(Scores().size(), 1u);
    EXPECT_EQ(Scores()[0]->m_name, "Ann");
    EXPECT_EQ(Scores()[0]->m_duration, duration);
    EXPECT_TRUE(Scores()[0]->m_date.IsSameDate(wxDateTime::Today()));
}

TEST_F(Completion, UntimedPuzzleIsCongratulatedWithoutAScoreAndCancelKeepsTheChoice)
{
    StartTimedPuzzle("No timer");
    // With an empty name the title has to drop the comma as well as the name.
    App().GetSettings().m_userName = "";
    App().GetSettings().m_actionOnCompletion = 1;
    // Kept just to compare addresses after the dialog: the same pointer means the puzzle was not
    // replaced.
    klPuzzleDocument* document = Document();

    const Shown shown = Finish(wxID_CANCEL, [](klCompletionDialog& dialog) {
        wxRadioBox* choices = dialog.GetChoices();
        EXPECT_EQ(choices->GetString(0), "Set this puzzle as desktop wallpaper");
        // SetSelection sends no event in wxWidgets, so the event a click would cause is built and
        // sent by hand. Its index 2 must end up as 3 in the settings.
        choices->SetSelection(2);
        wxCommandEvent chosen(wxEVT_RADIOBOX, choices->GetId());
        chosen.SetInt(2);
        chosen.SetEventObject(choices);
        choices->HandleWindowEvent(chosen);
    });
    EXPECT_EQ(shown.title, "Congratulations!");
    EXPECT_EQ(shown.message, "You have completed the puzzle.");
    // Still the first choice, because Finish read the selection before the callback moved it.
    EXPECT_EQ(shown.choice, 0);
    EXPECT_TRUE(Scores().empty());
    EXPECT_FALSE(Puzzle().IsTimeUp());
    EXPECT_EQ(App().GetSettings().m_actionOnCompletion, 3) << "stored as soon as it was chosen";
    EXPECT_EQ(Document(), document) << "Cancel starts no new puzzle";
}

TEST_F(Completion, AfterNoToTimeUpTheFinishHasNoTimeAndNoScore)
{
    StartTimedPuzzle("Beat the clock", 1);
    // The two values lie 100 ms apart, so the time-up message arrives almost at once and the test
    // need not wait a whole minute.
    Clock().StartCountdown(60000, 59900);
    ASSERT_TRUE(WaitForMessage(m_messages));  // answered with OK, not Yes
    EXPECT_FALSE(Clock().IsRunning());
    EXPECT_EQ(Clock().GetDisplayText(), "00 : 00 : 00");
    EXPECT_TRUE(Puzzle().IsTimeUp());
    EXPECT_EQ(Puzzle().GetTimerMode(), 2);

    // The time was already up before the puzzle was finished, so this completion has neither a
    // duration to tell nor a score to enter.
    EXPECT_EQ(Finish().message, "You have completed the puzzle.");
    EXPECT_TRUE(Scores().empty());
}

TEST_F(Completion, OkRunsTheChosenActionAndAWallpaperThatCannotBeSavedIsReported)
{
    StartTimedPuzzle("No timer");
    // A file where the wallpaper folder should be.
    wxFile(m_folder + "/data/mosaiko/Wallpaper", wxFile::write).Write("in the way");
    // Choice 1 is the wallpaper. A plain file already has the folder's name, so the folder cannot
    // be made and saving fails.
    App().GetSettings().m_actionOnCompletion = 1;
    Finish(wxID_OK);
    EXPECT_EQ(m_messages.GetTexts(),
              std::vector<wxString>{"Sorry, there was a problem saving this puzzle as wallpaper."});
    ASSERT_EQ(m_messages.GetMessages().size(), 1u);
    EXPECT_EQ(m_messages.GetMessages()[0].style, wxOK | wxICON_INFORMATION);

    // "Start a different puzzle" closes this one and asks for a picture.
    App().GetSettings().m_actionOnCompletion = 3;
    // The hook in Finish cancels the picker, so the old puzzle is closed and no new one takes its
    // place.
    EXPECT_EQ(Finish(wxID_OK).pickers, 1);
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
}

TEST_F(Completion, WallpaperTheDesktopCannotTakeIsKeptAsThePuzzlesOwnPictureAndReported)
{
    StartTimedPuzzle("No timer");
    // A desktop without any tool that sets its wallpaper.
    const wxString tools = m_folder + "/no-tools";
    // An empty folder as the entire PATH means that a search for a program by name finds nothing.
    ASSERT_TRUE(wxFileName::Mkdir(tools));
    wxString path;
    // wxSetEnv changes the whole process, so the old value is kept and put back after the finish;
    // later tests would otherwise run with the empty PATH.
    wxGetEnv("PATH", &path);
    wxSetEnv("PATH", tools);
    App().GetSettings().m_actionOnCompletion = 1;
    Finish(wxID_OK);
    wxSetEnv("PATH", path);

    const wxString wallpaper =
        m_folder + "/data/mosaiko/Wallpaper/" + wxFileName(Document()->GetFilename()).GetName() + ".jpg";
    EXPECT_EQ(m_messages.GetTexts(), std::vector<wxString>{"Sorry, the desktop wallpaper could not be set.\n"
                                                           "The picture is saved as " + wallpaper + "."});
    // The JPEG the puzzle keeps, byte for byte, not a bitmap many times its size.
    ASSERT_TRUE(wxFileName::FileExists(wallpaper));
    const klImageData& picture = Puzzle().GetPictureData();
    ASSERT_EQ(picture.GetType(), klImageData::kJpeg);
    wxFile written(wallpaper);
    std::vector<std::uint8_t> bytes(std::size_t(written.Length()));
    // The buffer has the length of the file, so a short read would leave zeros at its end; the
    // count is checked before the contents are compared.
    ASSERT_EQ(written.Read(bytes.data(), bytes.size()), ssize_t(bytes.size()));
    EXPECT_EQ(bytes, picture.GetBytes());
}

TEST_F(Completion, RestartChoiceStartsThePuzzleAgainWithItsClock)
{
    StartTimedPuzzle("Timed play");
    App().GetSettings().m_actionOnCompletion = 2;
    // Switched off so that the restart goes ahead without asking first.
    App().GetSettings().m_showRestartDialog = false;
    klPuzzlePiece* first = Puzzle().GetPiece(0);
    // Joins the first piece to its neighbour so that the restart has a connection to undo; without
    // it the check on IsConnected below would prove nothing.
    first->SetConnected(first->IndexOfNeighbour(*Puzzle().GetPiece(1)), true);
    Finish(wxID_OK);

    // The restart is looked up in the document's command processor, which shows that it ran as a
    // command and not as a direct change to the puzzle.
    const wxCommand* last = Document()->GetCommandProcessor()->GetCurrentCommand();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetName(), "Restart");
    EXPECT_FALSE(Puzzle().IsCompleted());
    EXPECT_FALSE(Puzzle().IsTimeUp());
    EXPECT_FALSE(first->IsConnected());
    EXPECT_TRUE(Clock().IsRunning());
}

TEST_F(Completion, AutocompleteFinishStopsTheClockWithoutCongratulationOrScore)
{
    StartTimedPuzzle("Timed play");
    klPuzzleCanvas* tray = Frame().GetTray1();
    const wxSize client = tray->GetClientSize(), size = Puzzle().GetSize(false);
    // Half the spare room less 15, and at least 0. With a client width of 1000 and a puzzle width
    // of 800 that is 100 - 15 = 85; a puzzle wider than the tray gets 0.
    const wxPoint margin(std::max(0, (client.x - size.x) / 2 - 15), std::max(0, (client.y - size.y) / 2 - 15));
    // Lays out the solved puzzle: each piece at its home position plus one common margin, joined
    // on the sides that have a neighbour. Sides at the rim have none and stay open.
    for (const auto& piece : Puzzle().GetPieces()) {
        piece->SetPosition(piece->GetHomePosition() + margin);
        for (int side = 0; side < piece->GetNeighbourCount(); ++side)
            piece->SetConnected(side, piece->GetNeighbour(Puzzle(), side) != nullptr);
    }
    // Taking one piece out again leaves autocomplete a single piece to place, which keeps the run
    // short.
    Puzzle().GetPiece(0)->DisconnectAll(Puzzle());
    Puzzle().GetPiece(0)->SetPosition(wxPoint(0, 0));

    SendCommand(klID_AUTOCOMPLETE);
    // Autocomplete advances through events, so the loop has to pump them. It gives up after 2000
    // rounds of 10 ms, about 20 seconds, and the check after it then reports the timeout.
    for (int i = 0; i < 2000 && Frame().IsAutocompleteRunning(); ++i) {
        wxMilliSleep(10);
        Pump();
    }
    EXPECT_FALSE(Frame().IsAutocompleteRunning());
    EXPECT_TRUE(Puzzle().IsCompleted());
    EXPECT_FALSE(Clock().IsRunning());
    EXPECT_TRUE(Puzzle().IsTimeUp());
    EXPECT_TRUE(Scores().empty());
}

TEST_F(Completion, ScoresDialogListsSortsAndDeletesScores)
{
    ASSERT_TRUE(StartGame());
    klHighScores& table = App().GetSettings().m_highScores;
    // The entries are added with 300, 12 and 48 pieces, an order that differs from the sorted one,
    // so sorting has a visible effect.
    table.Add("bo", "/home/bo/Puzzles/Lake", 61000, wxDateTime(3, wxDateTime::Mar, 2025), 300);
    table.Add("Ann", "/home/ann/Harbour", 3725000, wxDateTime(1, wxDateTime::Jan, 2026), 12);
    table.Add("Cy", "/home/cy/Forest", 5000, wxDateTime(2, wxDateTime::Feb, 2024), 48);

    std::vector<std::vector<wxString>> rowsShown, rowsSorted;
    // Both start at the opposite of what is expected, so the test fails if the hook is not
    // reached.
    bool deleteEnabledBefore = true, deleteEnabledAfter = false;
    // Answers Yes to the question asked before a score is deleted.
    klMessageCatcher answers(wxYES);
    g_DialogAnswer = [&](wxDialog* dialog) {
        auto* scores = dynamic_cast<klHighScoresDialog*>(dialog);
        if (!scores)
            return int(wxID_NONE);
        EXPECT_EQ(dialog->GetId(), 521);
        EXPECT_EQ(dialog->GetTitle(), "Scores");
        klHighScoresListCtrl* list = scores->GetList();
        // Reads the text of the cells as displayed, so the order on screen is compared and not the
        // order in the table.
        auto rows = [list] {
            std::vector<std::vector<wxString>> all;
            for (long row = 0; row < list->GetItemCount(); ++row) {
                std::vector<wxString> cells;
                for (int column = 0; column < list->GetColumnCount(); ++column)
                    cells.push_back(list->GetItemText(row, column));
                all.push_back(cells);
            }
            return all;
        };
        rowsShown = rows();

        wxListEvent header(wxEVT_LIST_COL_CLICK, list->GetId());
        // Sorting by pieces must compare numbers: 12, 48, 300. Compared as text, 300 would come
        // before 48.
        header.SetColumn(klHighScoresListCtrl::kPieces);
        header.SetEventObject(list);
        list->HandleWindowEvent(header);
        rowsSorted = rows();

        wxWindow* remove = dialog->FindWindow(5030);
        // The button's state is set by update events, which normally come in idle time; sending
        // them by hand makes the state current before it is read.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        deleteEnabledBefore = remove->IsEnabled();
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // Ann, 12 pieces
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        deleteEnabledAfter = remove->IsEnabled();
        wxCommandEvent click(wxEVT_BUTTON, 5030);
        click.SetEventObject(remove);
        remove->HandleWindowEvent(click);
        EXPECT_EQ(list->GetItemCount(), 2);
        return int(wxID_OK);
    };
    SendCommand(620);

    // Durations are given in ms: 61000 is 1 min 1 s and 5000 is 5 s. Dates are formatted with %x
    // here too, so the test holds in any locale.
    const std::vector<std::vector<wxString>> expected = {
        {"bo", "Lake", "1 min 1 s", wxDateTime(3, wxDateTime::Mar, 2025).Format("%x"), "300"},
        {"Ann", "Harbour", "1 hrs 2 mins 5 s", wxDateTime(1, wxDateTime::Jan, 2026).Format("%x"), "12"},
        {"Cy", "Forest", "5 s", wxDateTime(2, wxDateTime::Feb, 2024).Format("%x"), "48"},
    };
    EXPECT_EQ(rowsShown, expected);
    EXPECT_EQ(rowsSorted, (std::vector<std::vector<wxString>>{expected[1], expected[2], expected[0]}));
    EXPECT_FALSE(deleteEnabledBefore) << "nothing selected yet";
    EXPECT_TRUE(deleteEnabledAfter);
    EXPECT_EQ(answers.GetTexts(), std::vector<wxString>{"Delete score(s)?"});
    EXPECT_EQ(answers.GetMessages()[0].style, wxYES_NO | wxICON_EXCLAMATION);
    // Sorting rearranged the list and left the table in the order of adding, so deleting displayed
    // row 0 must remove the second entry added, not the first.
    ASSERT_EQ(table.GetScores().size(), 2u);
    EXPECT_EQ(table.GetScores()[0]->m_name, "bo");
    EXPECT_EQ(table.GetScores()[1]->m_name, "Cy");
}

TEST_F(Completion, ScoresDialogShowsEveryColumnInFull)
{
    ASSERT_TRUE(StartGame());
    klHighScores& table = App().GetSettings().m_highScores;
    // Long names, a duration of 2 hours, 2 minutes and 5 seconds and a four-digit piece count make
    // the cells wide.
    for (int i = 0; i < 20; ++i)  // more rows than the list has room for: it may need a scroll bar
        table.Add("Annabel", "/home/annabel/Puzzles/Harbour at Dawn", 7325000,
                  wxDateTime(28, wxDateTime::Dec, 2026), 1200);

    int columnsWidth = 0, rowsWidth = 0;
    g_DialogAnswer = [&](wxDialog* dialog) {
        auto* scores = dynamic_cast<klHighScoresDialog*>(dialog);
        if (!scores)
            return int(wxID_NONE);
        // Shown for real, so that GTK lays out the header, the rows and the scroll bar.
        dialog->Show();
        PumpFor(300);
        klHighScoresListCtrl* list = scores->GetList();
        for (int column = 0; column < list->GetColumnCount(); ++column)
            columnsWidth += list->GetColumnWidth(column);
        // The rows are drawn in the list's tallest child; the header sits above it.
        wxWindow* rows = nullptr;
        for (wxWindow* child : list->GetChildren()) {
            if (!rows || child->GetSize().y > rows->GetSize().y)
                rows = child;
        }
        // The client width leaves out a scroll bar. With no child found it is 0, which makes the
        // last check fail.
        rowsWidth = rows ? rows->GetClientSize().x : 0;
        dialog->Hide();
        return int(wxID_OK);
    };
    SendCommand(klID_SHOW_SCORES);

    // Without this check a hook that did not run would pass, as both widths would be 0.
    EXPECT_GT(columnsWidth, 0);
    EXPECT_LE(columnsWidth, rowsWidth);
}

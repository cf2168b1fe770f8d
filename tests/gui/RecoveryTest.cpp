// The recovery copy in the running game: the game killed in the middle of play offers its puzzle
// back at the next start, as it was; clean ends remove the copy; the start after a crash asks,
// deletes or keeps aside what it finds; changes are written at most every two seconds.
#include <algorithm>
#include <chrono>
#include <tuple>
#include <csignal>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "../unit/PuzzleFixture.h"
#include "GameTest.h"
#include "MouseDrag.h"
#include "app/App.h"
#include "app/DocManager.h"
#include "app/RecoveryOffer.h"
#include "formats/PuzzleFile.h"
#include "formats/PuzzleFileJson.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzleIO.h"
#include "model/PuzzlePiece.h"
#include "model/RecoveryKeeper.h"
#include "play/PuzzleCanvas.h"
#include "play/StopWatch.h"

namespace {

// A copy is due within two seconds of a change; the machine may be busy.
constexpr int kCopyWaitMs = 4000;

// The middle of the cell, where a press is meant to grab the piece. A piece at (100, 50) with a
// cell of 40 by 30 gives (120, 65).
wxPoint CellCentre(const klPuzzlePiece* piece)
{
    return piece->GetPosition() + wxPoint(piece->GetCellSize().x / 2, piece->GetCellSize().y / 2);
}

// The puzzle as mosaiko-cli info prints it, without the time played, which goes on running.
std::string WithoutTimePlayed(std::string json)
{
    // Drops trailing newlines, so that the companion program's output and the text made in memory
    // compare equal whichever of them ends with one.
    json.erase(json.find_last_not_of("\n") + 1);
    return std::regex_replace(json, std::regex("\"elapsed\": *[0-9]+"), "\"elapsed\": -");
}

// The time played that the puzzle's "elapsed" member holds.
long TimePlayed(const std::string& json)
{
    const std::size_t at = json.find("\"elapsed\":");
    // The 10 is the length of "elapsed" with its quotes and colon, and stol skips the blanks after
    // it. Without the member the result is -1.
    return at == std::string::npos ? -1 : std::stol(json.substr(at + 10));
}

std::string ReadText(const wxString& path)
{
    wxString text;
    wxFile file;
    // A missing or unreadable file gives an empty string, which callers test for before they use
    // the text.
    if (!file.Open(path) || !file.ReadAll(&text, wxConvUTF8))
        return std::string();
    return std::string(text.utf8_str());
}

class RecoveryTest : public klGameTest
{
protected:
    void SetUp() override
    {
        klGameTest::SetUp();
        // Pieces laid out in a grid lie apart, so that the drags below find them; a timed game
        // shows that the clock comes back too.
        Configure({{"Puzzle/InitialLayout", "Grid"}, {"Puzzle/TimedPlayMode", "Timed play"}});
        picture = WritePicture("Gradient.png");
    }

    // Where the game keeps its copy when its data home is the test's data folder. The process
    // started by PlayAndKill must point there too, or this process would look in vain.
    wxString RecoveryDir() const { return m_folder + "/data/mosaiko/Recovery"; }
    wxString CopyPath() const { return klRecoveryWriter::CopyPath(RecoveryDir()); }
    wxString NotePath() const { return klRecoveryWriter::NotePath(RecoveryDir()); }
    wxString PlayedPath() const { return m_folder + "/played.json"; }

    /// Stores settings as the player (or a previous run) left them.
    void Configure(const std::vector<std::pair<wxString, wxString>>& entries)
    {
        ASSERT_TRUE(wxFileName::Mkdir(m_folder + "/config/mosaiko", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // Writes straight to the settings file, so the tests call it while no game runs, and the
        // next start reads the values. Flush makes sure they are on disk by then.
        wxFileConfig config(wxString(), wxString(), GetSettingsFile(), wxString(), wxCONFIG_USE_LOCAL_FILE);
        for (const auto& [key, value] : entries)
            config.Write(key, value);
        ASSERT_TRUE(config.Flush());
    }

    static bool WaitFor(const std::function<bool()>& done, int milliseconds)
    {
        // Waits by pumping events, so the game's timers and handlers go on meanwhile. The steady
        // clock keeps a change of the system time from shortening or stretching the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end)
            PumpFor(20);
        // Asked once more, so a condition met during the last pump still counts.
        return done();
    }

    // Needs an open document whose puzzle is a grid; callers make sure of the document first.
    klPuzzleGrid& Puzzle() { return *wxDynamicCast(Document()->GetPuzzle(), klPuzzleGrid); }

    /// The open puzzle as mosaiko-cli info would print its file.
    std::string PuzzleJson()
    {
        klTrayOrders orders;
        // The order of the pieces in both trays is part of the file, so it is read from the
        // canvases and not from the puzzle.
        orders.tray1 = Frame().GetTray1()->GetPieces();
        orders.tray2 = Frame().GetTray2()->GetPieces();
        klPuzzleFile file;
        EXPECT_TRUE(klPuzzleToFile(Puzzle(), orders, file));
        file.header.elapsed = Document()->GetPlayingTime();  // as saving stores it
        return klPuzzleFileToJson(file);
    }

    /// Drags pieces beside their left neighbours with the mouse until count of them snapped.
    void SnapPieces(int count)
    {
        klPuzzleCanvas* tray = Frame().GetTray1();
        // The drags use the real pointer, so the window has to be in front and drawn before the
        // first press.
        Frame().Raise();
        PumpFor(300);
        const wxRect inside = wxRect(tray->GetClientSize()).Deflate(10);
        int snapped = 0;
        const int columns = Puzzle().GetColumns();
        // Tries each piece with the one of the next id, its right neighbour unless a row ends
        // there, and stops once enough have snapped.
        for (int id = 0; id + 1 < Puzzle().GetPieceCount() && snapped < count; ++id) {
            klPuzzlePiece* left = Puzzle().GetPiece(id);
            klPuzzlePiece* dragged = Puzzle().GetPiece(id + 1);
            // Where the dragged piece belongs beside its neighbour: the neighbour's present
            // position plus the offset between their homes. With the neighbour at (200, 100) and
            // homes at (0, 0) and (40, 0), that is (240, 100).
            const wxPoint place = left->GetPosition() + dragged->GetHomePosition() - left->GetHomePosition();
            const wxPoint press = CellCentre(dragged);
            // The pointer moves by as much as the piece must, so the piece keeps its place under
            // the pointer.
            const wxPoint release = press + place - dragged->GetPosition();
            // Skips pairs that cannot give one clean snap: with 5 columns, piece 5 starts a new
            // row and is no neighbour of 4. Connected pieces, pieces covered at the press point
            // and drags leaving the visible tray are passed over as well.
            if ((id + 1) % columns == 0 || left->IsConnected() || dragged->IsConnected() ||
                tray->PieceAt(press) != dragged || !inside.Contains(release) || !inside.Contains(press))
                continue;
            klDragWithMouse(*tray, press, release);
            PumpFor(50);
            // Counts only drops that connected; a drag that missed simply leaves the work to a
            // later pair.
            snapped += dragged->IsConnected();
        }
        ASSERT_EQ(snapped, count);
    }

    /// Runs the game in a process of its own, started with startFile, lets the player snap
    /// pieces and then kills it once the copy had its time; returns what had been played.
    std::string PlayAndKill(const wxString& startFile)
    {
        // The child finds the test's folder and the file to open in its environment, which it
        // inherits through fork and execv. Both are removed here right after the fork, which does
        // not affect the child's copy.
        wxSetEnv("MOSAIKO_TEST_PLAY_FOLDER", m_folder);
        wxSetEnv("MOSAIKO_TEST_PLAY_FILE", startFile);
        // The child is this same test program, told to run one test. That test is disabled so that
        // a normal run leaves it out, hence the second flag.
        std::string filter = "--gtest_filter=RecoveryTest.DISABLED_PlayerSnapsPiecesUntilKilled";
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::string self = "/proc/self/exe";
        // Built before the fork, so that the child has nothing left to do but execv. The strings
        // are locals that live until the call is over.
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        const pid_t child = fork();
        if (child == 0) {
            execv(argv[0], argv);
            // Reached only if execv failed. _exit leaves without running the exit handlers the
            // child inherited from the test process.
            _exit(127);
        }
        wxUnsetEnv("MOSAIKO_TEST_PLAY_FOLDER");
        wxUnsetEnv("MOSAIKO_TEST_PLAY_FILE");
        EXPECT_GT(child, 0);
        int status = 0;
        bool exited = false;
        const bool played = WaitFor(
            [&] {
                // Once the child has been reaped, a further waitpid would not return its id again,
                // so the result is remembered.
                exited = exited || waitpid(child, &status, WNOHANG) == child;
                return exited || wxFileExists(PlayedPath());
            },
            120000);
        if (!exited) {
            // SIGKILL cannot be caught, so the game gets no chance to save or remove its copy,
            // just as in a crash. Waiting afterwards makes sure the process is gone before its
            // files are read.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        // The played file must have appeared while the child was still alive; a game that ended by
        // itself would have proved nothing about being killed.
        EXPECT_TRUE(played && !exited) << "the player's game ended on its own";
        return ReadText(PlayedPath());
    }

    /// The output of the companion program's "info" for a puzzle file. (Not through wxExecute,
    /// whose child handler would outlive the game object that installed it.)
    static std::string CompanionInfo(const wxString& path)
    {
        // The quotes keep a path with spaces in one piece when the shell splits the command.
        const wxString command = wxString::Format("'%s/mosaiko-cli' info '%s'", MOSAIKO_BIN_DIR, path);
        FILE* pipe = popen(command.fn_str(), "r");
        std::string text;
        char buffer[4096];
        for (std::size_t got; pipe && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, got);
        // pclose waits for the program and returns its exit status, so a run that printed
        // something but failed is caught too.
        EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
        return text;
    }

    /// Moves a piece a little with the mouse, through the tray's own handler: a change as the
    /// player makes one.
    void MoveAPiece()
    {
        klPuzzleCanvas* tray = Frame().GetCurrentTray();
        // The margin of 60 leaves room for the move by (30, 20), so the piece is still inside the
        // tray when it is dropped.
        const wxRect inside = wxRect(tray->GetClientSize()).Deflate(60);
        const klPieceList& pieces = tray->GetPieces();
        const auto movable = std::find_if(pieces.begin(), pieces.end(), [&](const klPuzzlePiece* piece) {
            // The tray must find this very piece at its centre; one lying under another would
            // leave the press to the upper piece.
            return inside.Contains(CellCentre(piece)) && tray->PieceAt(CellCentre(piece)) == piece;
        });
        ASSERT_NE(movable, pieces.end());
        klPuzzlePiece* piece = *movable;
        const wxPoint start = piece->GetPosition(), from = CellCentre(piece), to = from + wxPoint(30, 20);
        // A press, a motion halfway, a motion to the end and a release. The button is marked as
        // held during the motions, so that they count as dragging.
        const std::tuple<wxEventType, wxPoint, bool> steps[] = {
            {wxEVT_LEFT_DOWN, from, true}, {wxEVT_MOTION, (from + to) / 2, true}, {wxEVT_MOTION, to, true},
            {wxEVT_LEFT_UP, to, false}};
        for (const auto& [type, at, down] : steps) {
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.SetEventObject(tray);
            event.m_leftDown = down;
            // The handlers run within this call, without the event queue, so the new position can
            // be checked right after the loop.
            tray->GetEventHandler()->ProcessEvent(event);
        }
        ASSERT_NE(piece->GetPosition(), start);
    }

    // Waits for the copy and its note, since the start after a crash is tested with both in place.
    bool CopyAppears() { return WaitFor([this] { return wxFileExists(CopyPath()) && wxFileExists(NotePath()); }, kCopyWaitMs); }

    /// Answers the question whether to save the puzzle with answer.
    void AnswerSaveQuestion(int answer)
    {
        // The former answer is captured before the new one is assigned, so other dialogs still get
        // it and the lambda does not call itself.
        g_DialogAnswer = [others = g_DialogAnswer, answer](wxDialog* dialog) {
            return dynamic_cast<wxMessageDialog*>(dialog) ? answer : others(dialog);
        };
    }

    wxString picture;
};

// Run by PlayAndKill in its own process, never on its own.
TEST_F(RecoveryTest, DISABLED_PlayerSnapsPiecesUntilKilled)
{
    wxString folder, startFile;
    ASSERT_TRUE(wxGetEnv("MOSAIKO_TEST_PLAY_FOLDER", &folder) && wxGetEnv("MOSAIKO_TEST_PLAY_FILE", &startFile));
    // Takes over the parent's folder in place of the one SetUp made. The two variables must be set
    // before the game starts, so that it reads the parent's settings and writes its copy where the
    // parent looks.
    m_folder = folder;
    wxSetEnv("XDG_CONFIG_HOME", m_folder + "/config");
    wxSetEnv("XDG_DATA_HOME", m_folder + "/data");
    ASSERT_TRUE(StartGame({startFile}));
    ASSERT_NE(Document(), nullptr);
    SnapPieces(3);
    // The last drop is written within the interval; nothing else writes it sooner.
    PumpFor(klRecoveryKeeper::kIntervalMs + 500);
    // Taken after the interval has passed, so the copy on disk already holds all three snaps that
    // this text describes.
    const std::string played = PuzzleJson();
    {
        // Written under another name and renamed when complete, because the parent takes the mere
        // existence of the file as its signal. The inner block closes the file before the rename.
        wxFile out(PlayedPath() + ".part", wxFile::write);
        out.Write(played.data(), played.size());
    }
    ASSERT_TRUE(wxRenameFile(PlayedPath() + ".part", PlayedPath()));
    // Never returns: the game has to be running still when the parent kills it, or it would end
    // cleanly and remove its copy.
    for (;;)
        PumpFor(1000);
}

TEST_F(RecoveryTest, KilledNewPuzzleComesBackAsPlayedAndAsksForANameOnSave)
{
    const std::string played = PlayAndKill(picture);
    ASSERT_FALSE(played.empty());
    klPuzzleFile copy;
    ASSERT_EQ(copy.Load(CopyPath()), klPuzzleFileError::None);
    EXPECT_GT(copy.header.elapsed, 0);
    // The copy was written before the played state was noted, so its time can be equal or smaller
    // but not greater.
    EXPECT_LE(copy.header.elapsed, TimePlayed(played));

    // Must exist before the game starts, because the question comes up during the start.
    klMessageCatcher yes(wxYES);
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(yes.GetMessages().size(), 1u);
    const klMessageCatcher::Message& asked = yes.GetMessages()[0];
    EXPECT_TRUE(asked.text.StartsWith(
        "Mosaiko was not closed properly. Do you want to continue the puzzle you were playing?\n\nGradient\n"))
        << asked.text;
    EXPECT_EQ(asked.style, wxYES_NO | wxICON_QUESTION);

    klPuzzleDocument* document = Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(WithoutTimePlayed(PuzzleJson()), WithoutTimePlayed(played));
    EXPECT_EQ(wxFileName(document->GetFilename()).GetFullName(), "Gradient.mko");
    EXPECT_TRUE(document->IsModified());
    // The puzzle has a name but counts as never saved, and so the save further down has to ask for
    // a file.
    EXPECT_FALSE(document->GetDocumentSaved());
    EXPECT_TRUE(Frame().GetTitle().Contains("Gradient")) << Frame().GetTitle();
    // The clock goes on from the time played before the game was killed.
    ASSERT_NE(Frame().GetStopWatch(), nullptr);
    EXPECT_TRUE(Frame().GetStopWatch()->IsRunning());
    // A clock starting from zero would fail here; it has to take up the time stored in the copy.
    EXPECT_GE(Frame().GetStopWatch()->Time(), copy.header.elapsed);

    const wxString saved = m_folder + "/Continued.mko";
    EXPECT_EQ(SaveFromMenu(saved), 1) << "a puzzle never saved asks for a name";
    EXPECT_EQ(WithoutTimePlayed(CompanionInfo(saved)), WithoutTimePlayed(played));
    EXPECT_FALSE(wxFileExists(CopyPath())) << "saving ends the game cleanly";
    EXPECT_FALSE(wxFileExists(NotePath()));
}

TEST_F(RecoveryTest, KilledSavedPuzzleComesBackAndSaveWritesThePlayersFile)
{
    const wxString mine = m_folder + "/Mine.mko";
    ASSERT_TRUE(StartGame({picture}));
    EXPECT_EQ(SaveFromMenu(mine), 1);
    // Ends the first game cleanly, so that the player's file is complete and the copy found later
    // comes from the killed game alone.
    ASSERT_TRUE(StopGame());
    const std::string before = CompanionInfo(mine);

    const std::string played = PlayAndKill(mine);
    ASSERT_FALSE(played.empty());
    // The snaps made before the kill must be in the copy only; the player's file changes when the
    // player saves.
    EXPECT_EQ(CompanionInfo(mine), before) << "the copy never touches the player's file";

    klMessageCatcher yes(wxYES);
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(yes.GetMessages().size(), 1u);
    EXPECT_TRUE(yes.GetMessages()[0].text.Contains("\n\nMine\n")) << yes.GetMessages()[0].text;
    klPuzzleDocument* document = Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetFilename(), mine);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(WithoutTimePlayed(PuzzleJson()), WithoutTimePlayed(played));
    wxFileHistory* history = App().GetDocManager()->GetFileHistory();
    for (size_t i = 0; i < history->GetCount(); ++i)
        EXPECT_FALSE(history->GetHistoryFile(i).StartsWith(RecoveryDir())) << "the copy is no file of the player's";

    // The name is merely on offer in case the game asks. The result 0 says that no question came,
    // and the next line that the puzzle went to its own file.
    EXPECT_EQ(SaveFromMenu(m_folder + "/Elsewhere.mko"), 0) << "saved to its own file without asking";
    EXPECT_EQ(WithoutTimePlayed(CompanionInfo(mine)), WithoutTimePlayed(played));
    EXPECT_FALSE(wxFileExists(CopyPath()));
}

TEST_F(RecoveryTest, CleanEndsRemoveTheCopy)
{
    const struct {
        const char* end;
        std::function<void()> make;
        bool quits;
    } ends[] = {
        {"saving", [&] { EXPECT_EQ(SaveFromMenu(m_folder + "/Saved.mko"), 1); }, false},
        {"closing without saving", [&] { SendCommand(wxID_CLOSE); }, false},
        {"quitting without saving", [&] { EXPECT_TRUE(StopGame()); }, true},
    };
    // Closing and quitting find a changed puzzle and would ask about it; No lets both go on
    // without a save.
    AnswerSaveQuestion(wxID_NO);
    for (const auto& end : ends) {
        SCOPED_TRACE(end.end);
        ASSERT_TRUE(StartGame({picture}));
        MoveAPiece();
        // The copy must be there first, or its absence after the end would show nothing.
        ASSERT_TRUE(CopyAppears());
        end.make();
        EXPECT_FALSE(wxFileExists(CopyPath()));
        EXPECT_FALSE(wxFileExists(NotePath()));
        // The quitting case has already stopped the game itself.
        if (!end.quits) {
            ASSERT_TRUE(StopGame());
        }
    }
}

TEST_F(RecoveryTest, NoCopyWhenThePlayerDoesNotWantOne)
{
    Configure({{"Misc/KeepRecoveryCopy", "0"}});
    ASSERT_TRUE(StartGame({picture}));
    EXPECT_FALSE(App().GetSettings().m_keepRecoveryCopy);
    MoveAPiece();
    // Longer than the interval, so a copy would have been written by now if the setting were
    // ignored.
    PumpFor(klRecoveryKeeper::kIntervalMs + 1000);
    EXPECT_FALSE(wxFileExists(CopyPath()));
    Document()->Modify(false);
}

TEST_F(RecoveryTest, LeavingTheWindowAndPausingTheClockRefreshTheCopy)
{
    ASSERT_TRUE(StartGame({picture}));
    ASSERT_TRUE(CopyAppears()) << "a new puzzle is a change";
    klStopWatch& clock = *Frame().GetStopWatch();
    ASSERT_TRUE(clock.IsRunning());
    // An unreadable copy counts as -1, so the wait below simply goes on until a good one is there.
    const auto copiedTime = [this] {
        klPuzzleFile copy;
        return copy.Load(CopyPath()) == klPuzzleFileError::None ? copy.header.elapsed : -1;
    };
    const struct {
        const char* event;
        std::function<void()> make;
    } events[] = {
        {"the window loses the focus", [&] {
             // The false marks the window as losing the focus, not gaining it.
             wxActivateEvent leaving(wxEVT_ACTIVATE, false);
             leaving.SetEventObject(&Frame());
             Frame().ProcessWindowEvent(leaving);
         }},
        {"a click pauses the clock", [&] {
             wxMouseEvent press(wxEVT_LEFT_DOWN);
             press.SetEventObject(&clock);
             clock.HandleWindowEvent(press);
             ASSERT_TRUE(clock.IsPaused());
         }},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.event);
        // Lets a write still due from the start or the previous event finish, so that a later time
        // in the copy must come from the event made below.
        PumpFor(klRecoveryKeeper::kIntervalMs + 200);  // the last write has had its time
        const int before = copiedTime();
        event.make();
        EXPECT_TRUE(WaitFor([&] { return copiedTime() > before; }, kCopyWaitMs));
    }
    // Pausing comes last in the table, so the clock now stands still and the two times can be
    // compared exactly.
    EXPECT_EQ(copiedTime(), clock.Time()) << "the paused clock's time";
    Document()->Modify(false);
}

TEST_F(RecoveryTest, StartAfterACrashAsksDeletesOrKeepsAside)
{
    // A copy as a game killed in play leaves it.
    ASSERT_TRUE(StartGame({picture}));
    MoveAPiece();
    ASSERT_TRUE(CopyAppears());
    // The bytes are kept in memory because the clean stop below removes the files; each case then
    // puts them back.
    const std::vector<std::uint8_t> copy = fixture::ReadAll(CopyPath()), note = fixture::ReadAll(NotePath());
    AnswerSaveQuestion(wxID_NO);
    ASSERT_TRUE(StopGame());

    // Half of a real copy, as a file cut short would look.
    const std::vector<std::uint8_t> damaged(copy.begin(), copy.begin() + copy.size() / 2);
    const struct {
        const char* start;
        bool crashed;
        bool readable;
        int answer;
        std::vector<wxString> told;
        bool copyLeft;
    } starts[] = {
        {"after a crash, No deletes the copy", true, true, wxNO,
         {"Mosaiko was not closed properly. Do you want to continue the puzzle you were playing?"}, false},
        {"after a clean exit nothing is asked", false, true, wxNO, {}, true},
        {"a copy that does not read is kept aside", true, false, wxYES,
         {"Sorry, the puzzle you were playing when Mosaiko was last closed could not be read. Its recovery copy has "
          "been kept as "},
         false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start);
        fixture::WriteAll(CopyPath(), start.readable ? copy : damaged);
        fixture::WriteAll(NotePath(), note);
        // This setting is what a start judges by: "1" left behind means the last run did not end
        // properly. The copy alone raises no question, as the second case shows.
        Configure({{"Misc/RunningProgram", start.crashed ? "1" : "0"}});
        klMessageCatcher answers(start.answer);
        ASSERT_TRUE(StartGame());
        std::vector<wxString> told = answers.GetTexts();
        // An assertion and not an expectation, because the loop and the check of the kept file
        // index into the list.
        ASSERT_EQ(told.size(), start.told.size());
        for (std::size_t i = 0; i < told.size(); ++i)
            EXPECT_TRUE(told[i].StartsWith(start.told[i])) << told[i];
        EXPECT_EQ(Document(), nullptr) << "no puzzle was continued";
        EXPECT_EQ(wxFileExists(CopyPath()), start.copyLeft);
        EXPECT_EQ(wxFileExists(NotePath()), start.copyLeft);
        if (!start.readable) {
            // The message ends with the path and a full stop. The text after the last blank, cut
            // at its last dot, is the path, here compared byte by byte with the damaged copy.
            const wxString aside = told[0].AfterLast(' ').BeforeLast('.');
            EXPECT_TRUE(aside.StartsWith(RecoveryDir() + "/unreadable-")) << aside;
            EXPECT_EQ(fixture::ReadAll(aside), damaged);
        }
        ASSERT_TRUE(StopGame());
        // The case after a clean exit leaves its copy in place, so it is cleared away before the
        // next one.
        if (wxFileExists(CopyPath()))
            wxRemoveFile(CopyPath());
    }
}

TEST_F(RecoveryTest, ChangesAreWrittenWithinTheIntervalAndNeverCloserTogether)
{
    using Clock = std::chrono::steady_clock;
    // Declared outside the block, so both lists outlive the keeper, whose callback adds to one of
    // them.
    std::vector<Clock::time_point> changes, takes;
    {
        klRecoveryKeeper keeper(RecoveryDir(), [&takes](klRecoverySnapshot&) {
            takes.push_back(Clock::now());
            return true;  // nothing to write: the copy itself is not the point here
        });
        // Notes a change about every 100 ms for five seconds, far more often than the interval
        // allows writes, so the keeper has to gather many changes into one.
        for (const auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
            changes.push_back(Clock::now());
            keeper.NoteChange();
            PumpFor(100);
        }
        // No more changes come now; this leaves time for the last ones to be taken before the
        // keeper is destroyed.
        PumpFor(klRecoveryKeeper::kIntervalMs + 1000);
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    ASSERT_GE(takes.size(), 3u);
    // Neighbouring takes must lie a whole interval apart; the 2 ms allow for rounding in the timer
    // and in the conversion to milliseconds.
    for (std::size_t i = 1; i < takes.size(); ++i)
        EXPECT_GE(ms(takes[i] - takes[i - 1]), klRecoveryKeeper::kIntervalMs - 2) << "write " << i;
    for (const Clock::time_point change : changes) {
        // The takes are in time order, so this finds the first one not earlier than the change.
        // With takes at 2000 and 4000 ms, a change at 2100 belongs to 4000 and waited 1900.
        const auto next = std::lower_bound(takes.begin(), takes.end(), change);
        ASSERT_NE(next, takes.end()) << "a change never written";
        EXPECT_LE(ms(*next - change), klRecoveryKeeper::kIntervalMs + 500);
    }
}

} // namespace

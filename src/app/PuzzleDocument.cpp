/*
 * Owns the open puzzle and carries it from creation or loading through play to saving and closing.
 * OnCreate makes a new puzzle before the view exists, while an opened one arrives later in
 * OnOpenDocument and is then handed to the trays. Changes go through Modify to the recovery
 * keeper, which calls back for a snapshot of puzzle, trays and time. Playing time lives in the
 * running clock and is copied into the puzzle when it is saved, finished or out of time, so code
 * that needs the current time asks GetPlayingTime.
 */
#include "app/PuzzleDocument.h"

#include <ctime>

#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/scopeguard.h>
#include <wx/utils.h>

#include "app/App.h"
#include "app/AppProgress.h"
#include "browser/PuzzleBrowserDialog.h"
#include "frame/EventSound.h"
#include "frame/MainFrame.h"
#include "dialogs/PuzzlePropertiesDialog.h"
#include "library/PuzzleSets.h"
#include "model/NewPuzzle.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzleIO.h"
#include "model/RecoveryKeeper.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/StopWatch.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TimeStamp.h"

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleDocument, wxDocument);

namespace {

// An empty path means that no picture was unpacked, so there is nothing to delete.
void RemoveTemporaryPicture(const wxString& path)
{
    if (!path.empty())
        wxRemoveFile(path);
}

// The result keeps a pointer to progress, so the caller's progress object must outlive the
// options. Without a main frame the tray size stays at its default.
klCutOptions MakeCutOptions(klApp& app, klAppProgress& progress)
{
    klSettings& settings = app.GetSettings();
    klCutOptions options;
    options.edgeSet = app.GetPuzzleSets().FindEdgeSet(settings.m_puzzleSet, settings.m_pieceSize);
    options.displaySize = wxGetDisplaySize();
    options.saveAsJpeg = settings.m_saveAsJPEG;
    if (klMainFrame* frame = app.GetMainFrame())
        options.traySize = frame->GetTray1()->GetClientSize();
    options.randomLayout = settings.m_initialLayout == "Random";
    options.caption = settings.m_appDisplayName;
    options.supportAddress = settings.m_supportAddress;
    options.progress = &progress;
    return options;
}

} // namespace

klPuzzleDocument::klPuzzleDocument()
    : m_random(std::uint32_t(std::time(nullptr))),
      m_recovery(std::make_unique<klRecoveryKeeper>(
          klGetRecoveryDir(), [this](klRecoverySnapshot& snapshot) { return TakeRecoverySnapshot(snapshot); }))
{
}

klPuzzleDocument::~klPuzzleDocument()
{
    StopClock();
    // The menu belongs to the menu bar; the command processor must not touch it as it goes.
    if (GetCommandProcessor())
        GetCommandProcessor()->SetEditMenu(nullptr);
}

wxCommandProcessor* klPuzzleDocument::OnCreateCommandProcessor()
{
    return new wxCommandProcessor(klPuzzleCommand::kHistoryLimit);
}

bool klPuzzleDocument::OnCreate(const wxString& path, long flags)
{
    klApp& app = wxGetApp();
    if (wxCommandProcessor* commands = GetCommandProcessor()) {
        commands->SetEditMenu(app.GetEditMenu());
        commands->SetMenuStrings();
        commands->ClearCommands();
    }
    m_puzzle.reset();
    // The cached blocks describe the old puzzle's picture and edges; kept, they would end up in
    // the new puzzle's recovery copies.
    m_recoveryBlocks.reset();
    StopClock();
    // The flow must finish before wxDocument::OnCreate, which creates the view:
    // klPuzzleView::OnCreate fills the trays from the puzzle it finds here. Without wxDOC_NEW the
    // puzzle is still null at that point and OnOpenDocument supplies it.
    if ((flags & wxDOC_NEW) && !RunNewPuzzleFlow())
        return false;
    if (!wxDocument::OnCreate(path, flags))
        return false;
    UpdateAllViews();
    // The name set during the flow was not announced because no view existed yet; setting it again
    // with true lets the view update the title.
    SetFilename(GetFilename(), true);
    return true;
}

// Returns false as soon as the player cancels or a step fails, which makes OnCreate fail too. The
// chosen path gives the puzzle its kind and name, while the pixels may come from a different file,
// the pack's full-size picture.
bool klPuzzleDocument::RunNewPuzzleFlow()
{
    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    wxYield();
    // A pending picture skips the browser and also the check below that the file exists.
    wxString path = app.GetPendingPicture();
    if (path.empty()) {
        path = ChoosePicture();
        if (path.empty() || !wxFileName::FileExists(path))
            return false;
        wxYield();
    }
    // A thumbnail unpacked from an image pack makes its puzzle from the pack's full-size picture.
    wxString picture = path;
    wxString fullSize;
    if (app.GetImagePackManager().ResolvePackPicture(path, fullSize))
        picture = fullSize;
    // The guard copies fullSize when it is made, so it has to stand after ResolvePackPicture has
    // filled it. From here on, every return deletes the unpacked picture.
    wxON_BLOCK_EXIT1(RemoveTemporaryPicture, fullSize);

    const int kind = klCheckPuzzleKind(path, settings.m_appDisplayName);
    if (kind == 0)
        return false;
    // Remembered before the properties dialog, so the folder and picture stay in the settings even
    // when the player cancels there.
    settings.m_puzzleDir = wxFileName(path).GetPath();
    settings.m_lastPuzzle = path;
    if (kind == klPuzzle::kGridKind && settings.m_adjustPuzzleSettings && !AdjustProperties(picture))
        return false;
    if (!MakePuzzle(picture, kind))
        return false;

    // The clock starts only after MakePuzzle, since StartClock writes the timer mode into the
    // puzzle and does nothing without one.
    StartClock(true, false);
    Modify(true);
    // Not saved yet: the first save asks for a name and proposes this one.
    SetFilename(settings.MakeNewPuzzleFileName(wxFileName(path).GetName()), false);
    // This flag also tells TakeRecoverySnapshot to leave the puzzle path empty. The name and
    // modified state set here last because OnNewDocument is overridden to do nothing; wxDocument's
    // own version would reset them.
    SetDocumentSaved(false);
    return true;
}

wxString klPuzzleDocument::ChoosePicture()
{
    klApp& app = wxGetApp();
    klPuzzleBrowserDialog dialog;
    if (!dialog.Create(app.GetTopWindow(), _("Create New Puzzle"), _("Please select an image for the new puzzle."),
                       app.GetSettings(), app.GetPuzzleSets(),
                       [&app](const wxString& keyword) { app.ShowHelp(keyword); }) ||
        dialog.ShowModal() != wxID_OK)
        return wxString();
    // Reached only after OK, so a cancelled browser leaves the remembered filter alone.
    app.GetSettings().m_browserFilterIndex = dialog.GetFilterIndex();
    return dialog.GetPath();
}

// The dialog works with the same settings object from which MakePuzzle then reads size and edge
// effect, so it has to run first. Any result other than wxID_CANCEL lets the flow go on.
bool klPuzzleDocument::AdjustProperties(const wxString& path)
{
    const wxWindowID propertiesDialogId = 850;
    klApp& app = wxGetApp();
    klPuzzlePropertiesDialog dialog(path, app.GetSettings(), app.GetPuzzleSets(),
                                    [&app](const wxString& keyword) { app.ShowHelp(keyword); }, app.GetTopWindow(),
                                    propertiesDialogId, _("Puzzle Properties"));
    return dialog.ShowModal() != wxID_CANCEL;
}

// A failed cut leaves m_puzzle null. That is reported only at the end, so the progress display is
// closed on both outcomes.
bool klPuzzleDocument::MakePuzzle(const wxString& path, int kind)
{
    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    wxBusyCursor busy;
    wxYield();
    app.ShowProgress(true, settings.m_appDisplayName, _("Creating puzzle...                    "));
    klAppProgress progress(app);
    const klCutOptions options = MakeCutOptions(app, progress);
    klNewPuzzleChoice choice;
    choice.percent = settings.m_puzzleSize;
    choice.edgeEffect = klPuzzle::EdgeEffectFromName(settings.m_edgeEffect);
    m_puzzle = klMakeNewPuzzle(path, kind, choice, options, m_random);
    ApplyPieceLook();
    klTimeStamp("puzzle made");
    app.ShowProgress(false);
    return m_puzzle != nullptr;
}

// Replaces the base version instead of calling it, and therefore sets the name, modified flag and
// saved flag itself. The previous puzzle is released before reading, so a failed open leaves the
// document without one.
bool klPuzzleDocument::OnOpenDocument(const wxString& path)
{
    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    wxBusyCursor busy;
    m_puzzle.reset();
    m_recoveryBlocks.reset();
    klMainFrame* frame = app.GetMainFrame();

    app.ShowProgress(true, settings.m_appDisplayName, _("Opening puzzle...                        "));
    klAppProgress progress(app);
    klCutOptions options = MakeCutOptions(app, progress);
    klTrayOrders orders;
    m_puzzle = klOpenPuzzleFile(path, m_random, frame->GetTray1(), frame->GetTray2(), options, orders);
    ApplyPieceLook();
    klTimeStamp("puzzle file read");
    app.ShowProgress(false);
    if (!m_puzzle)
        return false;

    // The view was created while the puzzle was still null, so the trays get the puzzle and their
    // pieces here.
    ShowOnTrays(orders);
    SetFilename(path, true);
    // Only Modify(true) reaches the recovery keeper, so merely opening a file asks for no copy.
    Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    StartClock(false, false);
    return true;
}

void klPuzzleDocument::ApplyPieceLook()
{
    // Made now, the printed look's data is ready before the first drawing of the pieces.
    if (m_puzzle)
        m_puzzle->SetPieceLook(klPuzzle::PieceLookFromName(wxGetApp().GetSettings().m_pieceLook));
}

void klPuzzleDocument::ShowOnTrays(const klTrayOrders& orders)
{
    klMainFrame* frame = wxGetApp().GetMainFrame();
    const std::pair<klPuzzleCanvas*, const std::vector<klPuzzlePiece*>*> trays[] = {
        {frame->GetTray1(), &orders.tray1}, {frame->GetTray2(), &orders.tray2}};
    for (const auto& [tray, pieces] : trays) {
        tray->SetPuzzle(m_puzzle.get());
        tray->SetZOrder(*pieces);
        tray->StartTable();
        tray->Refresh();
    }
    frame->SetCurrentTray(frame->GetTray1());
}

klTrayOrders klPuzzleDocument::GetTrayOrders() const
{
    klMainFrame* frame = wxGetApp().GetMainFrame();
    klTrayOrders orders;
    orders.tray1 = frame->GetTray1()->GetPieces();
    orders.tray2 = frame->GetTray2()->GetPieces();
    return orders;
}

bool klPuzzleDocument::DoSaveDocument(const wxString& path)
{
    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    wxBusyCursor busy;
    // The puzzle's own time lags behind while the clock runs, so it is brought up to date before
    // the file is written.
    if (m_puzzle && m_puzzle->GetTimerMode() != klTIMER_NONE)
        m_puzzle->SetElapsedTime(GetPlayingTime());
    auto* grid = wxDynamicCast(m_puzzle.get(), klPuzzleGrid);
    // The cast gives null both for no puzzle and for one that is not a grid, so either case ends
    // in the same message and a failed save.
    if (!grid || !klSavePuzzleFile(path, *grid, GetTrayOrders())) {
        klShowMessage(wxString::Format(_("Sorry, could not save the puzzle to %s."), path),
                      settings.m_appDisplayName, wxOK | wxICON_EXCLAMATION, app.GetTopWindow());
        return false;
    }
    settings.m_lastFile = path;
    // Only a successful save drops the recovery copy; after the failure above it stays.
    m_recovery->RemoveCopy();
    return true;
}

bool klPuzzleDocument::OnCloseDocument()
{
    // wxDocument::Close asks about saving before it calls this, so a close cancelled at that
    // question keeps the copy.
    m_recovery->RemoveCopy();
    return wxDocument::OnCloseDocument();
}

void klPuzzleDocument::Modify(bool modified)
{
    wxDocument::Modify(modified);
    if (modified)
        KeepRecoveryCopy();
}

// With the setting off, the next change removes an existing copy, so switching it off during a
// game leaves no old one behind.
void klPuzzleDocument::KeepRecoveryCopy()
{
    if (wxGetApp().GetSettings().m_keepRecoveryCopy)
        m_recovery->NoteChange();
    else
        m_recovery->RemoveCopy();
}

// Runs as the keeper's callback. False means that no snapshot could be taken, as when there is no
// grid puzzle.
bool klPuzzleDocument::TakeRecoverySnapshot(klRecoverySnapshot& snapshot)
{
    auto* grid = wxDynamicCast(m_puzzle.get(), klPuzzleGrid);
    if (!grid || !klTakeRecoverySnapshot(*grid, GetTrayOrders(), m_recoveryBlocks, snapshot))
        return false;
    // Replaces the puzzle's stored time, which may be older than the running clock's.
    if (grid->GetTimerMode() != klTIMER_NONE)
        snapshot.header.elapsed = GetPlayingTime();
    // An empty path marks a game that was never saved; ContinueFromRecovery tests for exactly
    // that.
    snapshot.note.puzzlePath = GetDocumentSaved() ? GetFilename() : wxString();
    snapshot.note.name = wxFileName(GetFilename()).GetName();
    snapshot.note.changed = std::int64_t(std::time(nullptr));
    return true;
}

// Opening the copy made its own path the document's name and marked it saved, so both are replaced
// here; otherwise Save would write to the recovery copy.
void klPuzzleDocument::ContinueFromRecovery(const klRecoveryNote& note)
{
    const bool saved = !note.puzzlePath.empty();
    SetFilename(saved ? note.puzzlePath : wxGetApp().GetSettings().MakeNewPuzzleFileName(note.name), true);
    SetDocumentSaved(saved);
    // Comes before Modify(true), which calls the keeper again, either to note a change or to
    // remove the copy.
    m_recovery->TakeOverCopy();
    Modify(true);
}

void klPuzzleDocument::StartClock(bool newPuzzle, bool restart)
{
    if (!m_puzzle)
        return;
    klApp& app = wxGetApp();
    if (newPuzzle) {
        const klSettings& settings = app.GetSettings();
        const int mode = klTimerModeFromName(settings.m_timedPlayMode);
        m_puzzle->SetTimerMode(mode);
        // Kept apart from the current mode, because OnTimeUp can later turn a countdown into timed
        // play.
        m_puzzle->SetInitialTimerMode(mode);
        if (mode == klTIMER_TIMED_PLAY) {
            app.GetMainFrame()->EnsureStopWatch().StartCountUp(0);
        } else if (mode == klTIMER_BEAT_THE_CLOCK) {
            m_puzzle->SetCountdown(klCountdownMilliseconds(settings.m_timedPlayDuration));
            app.GetMainFrame()->EnsureStopWatch().StartCountdown(m_puzzle->GetCountdown());
        }
        return;
    }
    const int mode = m_puzzle->GetTimerMode();
    if (!klIsTimedMode(mode) || m_puzzle->IsCompleted() || m_puzzle->IsTimeUp())
        return;
    klStopWatch& clock = app.GetMainFrame()->EnsureStopWatch();
    const int elapsed = restart ? 0 : m_puzzle->GetElapsedTime();
    // With a countdown of 300000 ms and 120000 already played, the clock resumes with 180000 left.
    // At 310000 played nothing is left to count down, so it counts up from there.
    const int countdown = m_puzzle->GetCountdown();
    // A resumed countdown keeps counting the whole playing time; the display shows what is left.
    if (mode == klTIMER_BEAT_THE_CLOCK && elapsed <= countdown)
        clock.StartCountdown(countdown, elapsed);
    else
        clock.StartCountUp(elapsed);
}

int klPuzzleDocument::TakeFinishTime()
{
    if (!m_puzzle || m_puzzle->IsTimeUp() || !klIsTimedMode(m_puzzle->GetTimerMode()))
        return -1;
    // Read before StopClock, because GetPlayingTime ignores a stopped clock and would return the
    // older time kept in the puzzle.
    const int elapsed = GetPlayingTime();
    m_puzzle->SetElapsedTime(elapsed);
    StopClock();
    // The flag makes a second call return -1 and keeps StartClock from resuming this puzzle.
    m_puzzle->SetTimeUp(true);
    return elapsed;
}

void klPuzzleDocument::StopClock()
{
    // Neither the frame nor its clock has to exist: the clock is created on demand by
    // EnsureStopWatch, and the destructor calls this too.
    klMainFrame* frame = wxGetApp().GetMainFrame();
    klStopWatch* clock = frame ? frame->GetStopWatch() : nullptr;
    if (clock && clock->IsRunning())
        clock->Stop();
}

int klPuzzleDocument::GetPlayingTime() const
{
    // A stopped clock may still hold another puzzle's time.
    klMainFrame* frame = wxGetApp().GetMainFrame();
    const klStopWatch* clock = frame ? frame->GetStopWatch() : nullptr;
    if (clock && clock->IsRunning())
        return int(clock->Time());
    return m_puzzle ? m_puzzle->GetElapsedTime() : 0;
}

// Settles the drag in progress, records the expired time and then asks whether to go on. The time
// is read straight from the clock, since GetPlayingTime would skip one that has already stopped.
void klPuzzleDocument::OnTimeUp()
{
    klApp& app = wxGetApp();
    klPuzzleCanvas* tray = app.GetMainFrame()->GetCurrentTray();
    // A held piece is dropped first because that drop may complete the puzzle; the check below
    // then returns without a time's up message.
    if (tray && tray->IsDragging())
        tray->FinishDrag(tray->GetLastMousePoint(), false);
    app.GetMainFrame()->StopAutocomplete();
    if (!m_puzzle || m_puzzle->IsCompleted() || m_puzzle->IsTimeUp() ||
        m_puzzle->GetTimerMode() != klTIMER_BEAT_THE_CLOCK)
        return;
    klSettings& settings = app.GetSettings();
    // The clock has just stopped itself, at the end of this puzzle's countdown.
    if (const klStopWatch* clock = app.GetMainFrame()->GetStopWatch())
        m_puzzle->SetElapsedTime(int(clock->Time()));
    StopClock();
    // Set before the modal question, so the puzzle already counts as out of time while the player
    // decides.
    m_puzzle->SetTimeUp(true);
    Modify(true);
    klPlayEventSound(settings, "Time's Up", false);
    const int answer = klShowMessage(_("Time's up! Would you like to time the rest of your play?"),
                                     settings.m_appDisplayName, wxYES_NO | wxICON_INFORMATION, app.GetMainFrame());
    if (answer != wxYES)
        return;
    m_puzzle->SetTimerMode(klTIMER_TIMED_PLAY);
    // Must be cleared before StartClock, which refuses a puzzle whose time is up. In timed play
    // the clock then counts up from the time just stored.
    m_puzzle->SetTimeUp(false);
    StartClock(false, false);
}

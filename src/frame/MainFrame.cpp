/*
 * Runs the main window: two trays of which one is shown at a time, a toolbar holding the
 * stopwatch, a status bar with the zoom, and the handlers behind the menus. Commands enter through
 * ProcessEvent, which keeps guarded ones from overlapping, and then go through the event table;
 * those about pieces are passed on to a tray. CreateTrays must run before the trays can show
 * anything. The stopwatch lives and dies with the toolbar, so code that rebuilds the toolbar has
 * to carry the clock's state across.
 */
#include "frame/MainFrame.h"

#include <cmath>
#include <iterator>

#include <wx/accel.h>
#include <wx/html/helpctrl.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/App.h"
#include "play/CommandGuard.h"
#include "play/CommandIds.h"
#include "frame/ClipboardPicture.h"
#include "frame/EventSound.h"
#include "frame/FileDropTarget.h"
#include "frame/PasteNewPuzzle.h"
#include "frame/ToolBarBuilder.h"
#include "app/PuzzleDocument.h"
#include "model/Puzzle.h"
#include "platform/Launcher.h"
#include "dialogs/HighScoresDialog.h"
#include "dialogs/SettingsDialog.h"
#include "play/PuzzleCanvas.h"
#include "play/StopWatch.h"
#include "play/StopWatchEvent.h"

namespace {

// The game's own web site.
const char* const kHomePage = "https://mosaiko.example.org/";
const char* const kClockPage = "https://mosaiko.example.org/chronelle-clock/";
const char* const kBugReportPage = "https://mosaiko.example.org/report-a-bug/";

}  // namespace

wxIMPLEMENT_CLASS(klMainFrame, wxDocParentFrame);

// The range entries catch every id between their two ends, so they depend on the numeric order of
// the command ids: an id added inside a range is routed to the tray as well. A command that has an
// update entry is enabled and checked by that handler, not by the code that carries the command
// out.
wxBEGIN_EVENT_TABLE(klMainFrame, wxDocParentFrame)
    EVT_CLOSE(klMainFrame::OnClose)
    EVT_CHAR_HOOK(klMainFrame::OnCharHook)
    EVT_SIZE(klMainFrame::OnSize)
    EVT_MENU(klID_SHOW_TRAY1, klMainFrame::OnShowTray)
    EVT_MENU(klID_SHOW_TRAY2, klMainFrame::OnShowTray)
    EVT_UPDATE_UI(klID_SHOW_TRAY1, klMainFrame::OnUpdateShowTray)
    EVT_UPDATE_UI(klID_SHOW_TRAY2, klMainFrame::OnUpdateShowTray)
    EVT_MENU(klID_TOGGLE_TRAY, klMainFrame::OnToggleTray)
    EVT_MENU(klID_FULL_SCREEN, klMainFrame::OnFullScreen)
    EVT_UPDATE_UI(klID_FULL_SCREEN, klMainFrame::OnUpdateFullScreen)
    EVT_MENU(klID_SHOW_TOOLBAR, klMainFrame::OnShowToolBar)
    EVT_UPDATE_UI(klID_SHOW_TOOLBAR, klMainFrame::OnUpdateShowToolBar)
    EVT_MENU(klID_LARGE_BUTTONS, klMainFrame::OnLargeButtons)
    EVT_UPDATE_UI(klID_LARGE_BUTTONS, klMainFrame::OnUpdateLargeButtons)
    EVT_STOPWATCH_TIME_UP(klID_STOPWATCH, klMainFrame::OnTimeUp)
    EVT_STOPWATCH_PAUSED(klID_STOPWATCH, klMainFrame::OnClockPausedOrResumed)
    EVT_STOPWATCH_RESUMED(klID_STOPWATCH, klMainFrame::OnClockPausedOrResumed)
    EVT_ACTIVATE(klMainFrame::OnActivate)
    EVT_MENU(klID_SHOW_SCORES, klMainFrame::OnShowScores)
    EVT_MENU(klID_HOME_PAGE, klMainFrame::OnWebLink)
    EVT_MENU(klID_GLIMMERWALL_HOME_PAGE, klMainFrame::OnWebLink)
    EVT_MENU(klID_CLOCK_HOME_PAGE, klMainFrame::OnWebLink)
    EVT_MENU(klID_BUG_REPORT_ONLINE, klMainFrame::OnWebLink)
    EVT_MENU(klID_STARTER_TIPS, klMainFrame::OnLocalPage)
    EVT_MENU(klID_FAQ, klMainFrame::OnLocalPage)
    EVT_MENU(wxID_HELP, klMainFrame::OnHelpContents)
    EVT_MENU(klID_HOW_TO, klMainFrame::OnHowTo)
    EVT_MENU(klID_ABOUT, klMainFrame::OnAbout)
    EVT_MENU(klID_PASTE_NEW_PUZZLE, klMainFrame::OnPasteNewPuzzle)
    EVT_UPDATE_UI(klID_PASTE_NEW_PUZZLE, klMainFrame::OnUpdatePasteNewPuzzle)
    // Commands on pieces go to the shown tray, which knows when they apply.
    EVT_MENU(klID_SELECT_ALL, klMainFrame::OnTrayCommand)
    EVT_MENU(klID_UNSELECT_ALL, klMainFrame::OnTrayCommand)
    EVT_MENU(klID_TRANSFER_SELECTION, klMainFrame::OnTrayCommand)
    EVT_UPDATE_UI(klID_SELECT_ALL, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_UNSELECT_ALL, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_TRANSFER_SELECTION, klMainFrame::OnUpdateTrayCommand)
    EVT_MENU(klID_AUTOCOMPLETE, klMainFrame::OnTrayCommand)
    EVT_MENU(klID_RESTART, klMainFrame::OnRestart)
    EVT_MENU_RANGE(klID_EDGE_TOP, klID_EDGE_CORNERS, klMainFrame::OnTrayCommand)
    EVT_MENU_RANGE(klID_BRING_TO_FRONT, klID_SINGLETONS_TO_FRONT, klMainFrame::OnTrayCommand)
    EVT_MENU(klID_AUTO_ARRANGE, klMainFrame::OnTrayCommand)
    EVT_MENU(klID_FIND_LOST_PIECES, klMainFrame::OnTrayCommand)
    EVT_MENU_RANGE(klID_GATHER_EDGE_PIECES, klID_SPREAD_OUT, klMainFrame::OnTrayCommand)
    EVT_MENU_RANGE(klID_ZOOM_IN, klID_ACTUAL_SIZE, klMainFrame::OnTrayCommand)
    EVT_UPDATE_UI_RANGE(klID_ZOOM_IN, klID_ACTUAL_SIZE, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_AUTOCOMPLETE, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_RESTART, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_SHOW_EDGE, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI_RANGE(klID_EDGE_TOP, klID_EDGE_CORNERS, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI_RANGE(klID_BRING_TO_FRONT, klID_ARRANGE, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_AUTO_ARRANGE, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI(klID_FIND_LOST_PIECES, klMainFrame::OnUpdateTrayCommand)
    EVT_UPDATE_UI_RANGE(klID_GATHER_EDGE_PIECES, klID_SPREAD_OUT, klMainFrame::OnUpdateTrayCommand)
    // The trays' menus open the settings at the Puzzle page; their command reaches the frame.
    EVT_MENU(klID_SETTINGS, klMainFrame::OnSettings)
    EVT_MENU(klID_PUZZLE_SETTINGS, klMainFrame::OnSettings)
    EVT_MENU(klID_GENERATE_REPORT, klMainFrame::OnGenerateReport)
    EVT_UPDATE_UI(klID_GENERATE_REPORT, klMainFrame::OnUpdateGenerateReport)
wxEND_EVENT_TABLE()

klMainFrame::klMainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id,
                         const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style, name)
{
    // Only the bars are made here; the trays come later, from CreateTrays. Without a toolbar there
    // is no stopwatch either, until EnsureStopWatch builds both.
    if (wxGetApp().GetSettings().m_showToolBar)
        BuildToolBar();
    CreateStatusBar();
    // The menus' Ctrl+Plus needs Shift on many keyboards; Ctrl+= is the same key without it. GTK
    // matches no menu key with Shift and a digit, so Ctrl+Shift+0 comes here too, as the digit or
    // as what Shift makes of it.
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, '=', klID_ZOOM_IN},
                                 {wxACCEL_CTRL | wxACCEL_SHIFT, '0', klID_ACTUAL_SIZE},
                                 {wxACCEL_CTRL | wxACCEL_SHIFT, ')', klID_ACTUAL_SIZE}};
    SetAcceleratorTable(wxAcceleratorTable(int(std::size(keys)), keys));
    // One binding serves both trays; OnTrayView tells them apart by the event's object.
    Bind(klEVT_TRAY_VIEW, &klMainFrame::OnTrayView, this);
}

bool klMainFrame::ProcessEvent(wxEvent& event)
{
    // Events that are not guarded commands, such as sizing and painting, must pass straight
    // through, or the window would stop working while a command runs.
    if (!klIsGuardedCommand(event))
        return wxDocParentFrame::ProcessEvent(event);
    // Returning true marks the event as handled, so a blocked command is dropped here and is not
    // offered to any other handler.
    if (klIsBlockedCommand(event))
        return true;
    // The scope lasts until the base class returns, so it covers the whole handler, including any
    // modal dialog the handler keeps open.
    klCommandScope command;
    return wxDocParentFrame::ProcessEvent(event);
}

void klMainFrame::CreateTrays()
{
    const wxSize size = GetClientSize();
    m_tray1 = new klPuzzleCanvas(this, klID_TRAY1, wxPoint(0, 0), size, wxSUNKEN_BORDER);
    m_tray2 = new klPuzzleCanvas(this, klID_TRAY2, wxPoint(0, 0), size, wxSUNKEN_BORDER);
    for (klPuzzleCanvas* tray : {m_tray1, m_tray2}) {
        tray->SetBlitter(&wxGetApp().GetBlitter());
        // A window owns its drop target and deletes it, so each tray needs an object of its own.
        tray->SetDropTarget(new klFileDropTarget);
    }
    ApplyBackground();
    m_tray2->Hide();
    // Set directly rather than through SetCurrentTray, since there is no previous tray to hide and
    // the frame has nothing to show in the status bar yet.
    m_currentTray = m_tray1;
}

void klMainFrame::ApplyBackground()
{
    klSettings& settings = wxGetApp().GetSettings();
    // Built once from the settings and handed to both trays, so the hidden tray already matches
    // when the player switches to it.
    const klTrayBackground background = klTrayBackground::FromSettings(settings, &settings.m_theme);
    for (klPuzzleCanvas* tray : {m_tray1, m_tray2})
        if (tray)
            tray->SetBackground(background);
}

void klMainFrame::ApplyPieceLook()
{
    for (klPuzzleCanvas* tray : {m_tray1, m_tray2}) {
        if (!tray || !tray->GetPuzzle())
            continue;
        // The order matters: the puzzle gets the new look, the backing bitmap is then drawn again
        // with it, and Refresh finally asks for a repaint. Refreshing alone would show the pieces
        // as they were drawn before. A tray without a puzzle is skipped, as it has no pieces to
        // redraw.
        tray->GetPuzzle()->SetPieceLook(klPuzzle::PieceLookFromName(wxGetApp().GetSettings().m_pieceLook));
        tray->UpdateBackingBitmap(tray->GetClientArea(), true);
        tray->Refresh();
    }
}

void klMainFrame::SetCurrentTray(klPuzzleCanvas* tray)
{
    if (!tray || tray == m_currentTray)
        return;
    klPuzzleCanvas* previous = m_currentTray;
    // The current tray changes before anything is shown or hidden, because ShowZoom and OnTrayView
    // go by m_currentTray. The new tray is shown before the old one is hidden, so the frame is not
    // left empty in between, and it takes the focus only once it is visible.
    m_currentTray = tray;
    tray->Show();
    if (previous)
        previous->Hide();
    tray->SetFocus();
    FitTrays();
    // OnTrayView ignores the tray that is not shown, so a zoom changed there has not reached the
    // status bar and must be fetched now.
    ShowZoom();
}

void klMainFrame::ShowZoom()
{
    wxStatusBar* status = GetStatusBar();
    if (!status || !m_currentTray)
        return;
    // Rounded, not cut: a zoom of 0.29 times 100 is slightly below 29 in floating point, and a
    // plain cast would show 28.
    const int percent = int(std::lround(m_currentTray->GetView().GetZoom() * 100));
    // Without a puzzle the text is set to empty, which also clears the zoom of a puzzle that was
    // shown before.
    status->SetStatusText(m_currentTray->GetPuzzle() ? wxString::Format(_("Zoom %d %%"), percent) : wxString());
}

void klMainFrame::OnTrayView(wxCommandEvent& event)
{
    // The hidden tray may report a change of view too; its zoom must not replace that of the shown
    // one.
    if (event.GetEventObject() == m_currentTray)
        ShowZoom();
}

void klMainFrame::FitTrays()
{
    const wxSize size = GetClientSize();
    // The hidden tray is sized along with the shown one, so both cover the client area whichever
    // is switched to.
    for (klPuzzleCanvas* tray : {m_tray1, m_tray2}) {
        if (tray)
            tray->SetSize(0, 0, size.x, size.y);
    }
}

void klMainFrame::UpdateTitle(const wxString& title)
{
    // An empty title means that the frame should find one: the current view sets it from its
    // document, and without a document the game's display name is used.
    if (title.empty()) {
        wxView* view = m_docManager ? m_docManager->GetCurrentView() : nullptr;
        if (view && view->GetDocument()) {
            view->OnChangeFilename();
            return;
        }
        SetTitle(wxGetApp().GetSettings().m_appDisplayName);
        return;
    }
    SetTitle(title);
}

void klMainFrame::DeleteToolBar()
{
    if (wxToolBar* bar = GetToolBar()) {
        // The frame must let go of the bar before it is deleted, or it would go on laying out a
        // window that no longer exists.
        SetToolBar(nullptr);
        delete bar;
    }
    // The clock is a child of the bar and was destroyed with it, so the pointer must not outlive
    // it. The minimum size that BuildToolBar set for the bar's width is lifted as well, which lets
    // the frame become narrow again.
    m_stopWatch = nullptr;
    SetMinClientSize(wxDefaultSize);
}

void klMainFrame::BuildToolBar()
{
    // Any old bar goes first, and its clock with it. The clock made below starts afresh, so a
    // caller that wants to keep the time saves the state before this call and restores it
    // afterwards, as OnLargeButtons does.
    DeleteToolBar();
    const bool smallButtons = wxGetApp().GetSettings().m_smallToolbar;
    klBuildToolBar(this, smallButtons, wxGetApp().MakeProgramPath("icons"), [this, smallButtons](wxToolBar* bar) {
        m_stopWatch = new klStopWatch(bar, klID_STOPWATCH, wxID_ANY, wxGetApp().MakeProgramPath("cursors"),
                                      wxDefaultPosition, wxSize(80, 22),
                                      klSW_SHOW_HOURS | klSW_CLICK_PAUSES);
        const wxFont frameFont = GetFont();
        m_stopWatch->SetFont(wxFont(smallButtons ? 9 : 11, frameFont.GetFamily(), frameFont.GetStyle(),
                                    wxFONTWEIGHT_BOLD, false, frameFont.GetFaceName()));
        // The time must fit whatever the desktop's font: the clock grows when 80 x 22 is too small.
        wxSize clockSize = m_stopWatch->GetSize();
        // IncTo takes the larger value on each axis: 80 x 22 with a best size of 95 x 20 becomes
        // 95 x 22.
        clockSize.IncTo(m_stopWatch->GetBestSize());
        m_stopWatch->SetSize(clockSize);
        return m_stopWatch;
    });
    // A toolbar hides the tools it has no room for, the clock first: the frame keeps room for all.
    SetMinClientSize(wxSize(GetToolBar()->GetBestSize().x, -1));
}

klStopWatch& klMainFrame::EnsureStopWatch()
{
    // The clock has no place but the toolbar, so a game that needs it gets the bar even when the
    // player has hidden it. The setting is left alone, and the trays are fitted again because the
    // bar takes room from them.
    if (!m_stopWatch) {
        BuildToolBar();
        FitTrays();
    }
    return *m_stopWatch;
}

bool klMainFrame::IsStopWatchRunning() const
{
    return m_stopWatch && m_stopWatch->IsRunning();
}

void klMainFrame::OnClose(wxCloseEvent& event)
{
    StopAutocomplete();
    // Full screen is left before the geometry is read below; otherwise the size of the whole
    // screen would be stored as the window's own.
    if (IsFullScreen())
        ShowFullScreen(false, wxFULLSCREEN_ALL);
    // When the close cannot be vetoed, the documents are closed by force. Otherwise a refusal
    // keeps the frame open, and returning here leaves the stored window state untouched.
    if (m_docManager && !m_docManager->CloseDocuments(!event.CanVeto())) {
        event.Veto();
        return;
    }

    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    // Stores 3 for maximized, 2 for minimized and 1 for normal; a frame that reports both of the
    // first two counts as maximized. The rectangle is saved only for 1, so the last normal
    // position and size survive a close in another state.
    settings.m_frameStatus = IsMaximized() ? 3 : IsIconized() ? 2 : 1;
    if (settings.m_frameStatus == 1) {
        const wxRect rect = GetRect();
        settings.m_windowX = rect.x;
        settings.m_windowY = rect.y;
        settings.m_windowWidth = rect.width;
        settings.m_windowHeight = rect.height;
    }
    // Waits for the sound to end, since the program is about to go and would cut it off.
    klPlayEventSound(settings, "Exit Program", true);
    // The help window is a top-level window of its own and must not keep the game running.
    if (wxHtmlHelpController* help = app.GetHelpController())
        help->Quit();
    app.GetBlitter().ReleaseScratchImages();
    // Lets the default handling go on and destroy the frame.
    event.Skip();
}

void klMainFrame::OnCharHook(wxKeyEvent& event)
{
    // Every key reaches the frame first, so Escape stops the flying pieces wherever the keyboard
    // focus is, not only on the tray.
    if (event.GetKeyCode() == WXK_ESCAPE && IsAutocompleteRunning()) {
        // Escape is used up here and not skipped, so it does nothing else while pieces fly. Every
        // other key, and Escape at other times, must be skipped, or it would never reach the
        // focused window.
        StopAutocomplete();
        return;
    }
    event.Skip();
}

void klMainFrame::OnSize(wxSizeEvent&)
{
    FitTrays();
}

void klMainFrame::OnShowTray(wxCommandEvent& event)
{
    klPuzzleCanvas* tray = event.GetId() == klID_SHOW_TRAY1 ? m_tray1 : m_tray2;
    // Clicking the pressed toolbar toggle shows the other tray; the menu item and its key
    // (Ctrl+1, Ctrl+2) show their own. The key is long released when a busy game gets here, so
    // the event's source decides, not the keyboard's state.
    const bool fromToolBar = dynamic_cast<wxToolBar*>(event.GetEventObject()) != nullptr;
    if (tray == m_currentTray && !fromToolBar)
        return;
    // With two trays, switching to the other one is right in both remaining cases. If tray 1 is
    // shown, the command for tray 2 leads to tray 2, and so does a click on tray 1's pressed
    // toolbar button.
    ShowOtherTray();
}

void klMainFrame::ShowOtherTray()
{
    SetCurrentTray(m_currentTray == m_tray1 ? m_tray2 : m_tray1);
}

void klMainFrame::OnUpdateShowTray(wxUpdateUIEvent& event)
{
    klPuzzleCanvas* tray = event.GetId() == klID_SHOW_TRAY1 ? m_tray1 : m_tray2;
    // The null test keeps both items unchecked before the trays exist, when a null tray would
    // equal a null current tray.
    event.Check(tray && tray == m_currentTray);
}

void klMainFrame::OnToggleTray(wxCommandEvent&)
{
    ShowOtherTray();
}

void klMainFrame::OnFullScreen(wxCommandEvent&)
{
    ShowFullScreen(!IsFullScreen(), wxFULLSCREEN_ALL);
}

void klMainFrame::OnUpdateFullScreen(wxUpdateUIEvent& event)
{
    event.Check(IsFullScreen());
}

void klMainFrame::OnShowToolBar(wxCommandEvent& event)
{
    wxGetApp().GetSettings().m_showToolBar = event.IsChecked();
    if (event.IsChecked())
        BuildToolBar();
    else
        DeleteToolBar();
    // The client area changed with the toolbar.
    FitTrays();
    if (m_currentTray)
        m_currentTray->Refresh(false);
}

void klMainFrame::OnUpdateShowToolBar(wxUpdateUIEvent& event)
{
    // The check follows the bar itself and not the setting, because EnsureStopWatch can build a
    // bar while the setting is off. Hiding is disabled while the clock runs, as deleting the bar
    // would destroy the clock.
    event.Check(GetToolBar() != nullptr);
    event.Enable(!IsStopWatchRunning());
}

void klMainFrame::OnLargeButtons(wxCommandEvent& event)
{
    wxGetApp().GetSettings().m_smallToolbar = !event.IsChecked();
    // The choice is stored even without a toolbar, and the next BuildToolBar picks it up.
    if (!GetToolBar())
        return;
    // Must come before BuildToolBar, which deletes this clock; the state is then put into the new
    // one.
    const klStopWatchState clock = m_stopWatch->SaveState();
    BuildToolBar();
    m_stopWatch->RestoreState(clock);
    FitTrays();
    if (m_currentTray)
        m_currentTray->Refresh(false);
}

void klMainFrame::OnUpdateLargeButtons(wxUpdateUIEvent& event)
{
    event.Check(!wxGetApp().GetSettings().m_smallToolbar);
}

void klMainFrame::OnTimeUp(wxStopWatchEvent&)
{
    auto* document = wxDynamicCast(wxGetApp().GetCurrentDocument(), klPuzzleDocument);
    if (document && m_currentTray && m_currentTray->GetPuzzle())
        document->OnTimeUp();
}

void klMainFrame::OnClockPausedOrResumed(wxStopWatchEvent& event)
{
    // The clock has taken the notice already; the recovery copy keeps the time it shows now.
    if (auto* document = wxDynamicCast(wxGetApp().GetCurrentDocument(), klPuzzleDocument))
        document->KeepRecoveryCopy();
    event.Skip();
}

void klMainFrame::OnActivate(wxActivateEvent& event)
{
    // The player may be about to leave the game for a while: the copy takes the latest state,
    // and the time played when the clock runs.
    auto* document = wxDynamicCast(wxGetApp().GetCurrentDocument(), klPuzzleDocument);
    // Only losing the activation counts. An unmodified puzzle with a stopped clock has nothing new
    // to keep, so no copy is written.
    if (!event.GetActive() && document && (document->IsModified() || IsStopWatchRunning()))
        document->KeepRecoveryCopy();
    event.Skip();
}

void klMainFrame::OnShowScores(wxCommandEvent&)
{
    klApp& app = wxGetApp();
    klHighScoresDialog dialog(this, klID_SCORES_DIALOG, _("Scores"), app.GetSettings(),
                              [&app](const wxString& keyword) { app.ShowHelp(keyword); });
    dialog.ShowModal();
}

void klMainFrame::OnSettings(wxCommandEvent& event)
{
    // The tray's menu opens the Puzzle page; the menu bar the page shown last.
    klSettingsDialog dialog(wxTheApp->GetTopWindow(), wxGetApp());
    if (event.GetId() == klID_PUZZLE_SETTINGS)
        dialog.SelectPage("Puzzle");
    dialog.Centre(wxBOTH);
    dialog.ShowModal();
}

void klMainFrame::OnWebLink(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case klID_CLOCK_HOME_PAGE:
        klOpenWebAddress(kClockPage);
        break;
    case klID_BUG_REPORT_ONLINE:
        klOpenWebAddress(kBugReportPage);
        break;
    default:
        klOpenWebAddress(kHomePage);
        break;
    }
}

void klMainFrame::OnLocalPage(wxCommandEvent& event)
{
    const char* page = event.GetId() == klID_STARTER_TIPS ? "Tips/shortcuts.htm" : "techfaq.htm";
    klOpenLocalPage(wxGetApp().MakeProgramPath(page));
}

void klMainFrame::OnHelpContents(wxCommandEvent&)
{
    wxGetApp().ShowHelpContents();
}

void klMainFrame::OnHowTo(wxCommandEvent&)
{
    wxGetApp().ShowHelp("How To");
}

void klMainFrame::OnAbout(wxCommandEvent&)
{
    wxGetApp().ShowSplash(this);
}

void klMainFrame::OnPasteNewPuzzle(wxCommandEvent&)
{
    klPasteNewPuzzle();
}

void klMainFrame::OnUpdatePasteNewPuzzle(wxUpdateUIEvent& event)
{
    event.Enable(klClipboardHasBitmap());
}

void klMainFrame::OnTrayCommand(wxCommandEvent& event)
{
    if (m_currentTray)
        m_currentTray->ProcessWindowEventLocally(event);
}

void klMainFrame::OnRestart(wxCommandEvent& event)
{
    // A restart always gathers the pieces on tray 1, whichever tray is shown.
    if (m_tray1)
        m_tray1->ProcessWindowEventLocally(event);
}

bool klMainFrame::IsAutocompleteRunning() const
{
    // Both trays are asked, because pieces may still be flying on the one that is hidden.
    return (m_tray1 && m_tray1->GetAssist().IsAutocompleteRunning()) ||
           (m_tray2 && m_tray2->GetAssist().IsAutocompleteRunning());
}

void klMainFrame::StopAutocomplete()
{
    for (klPuzzleCanvas* tray : {m_tray1, m_tray2})
        if (tray)
            tray->GetAssist().StopAutocomplete();
}

void klMainFrame::OnUpdateTrayCommand(wxUpdateUIEvent& event)
{
    // A command the tray does not answer for is greyed out; when the tray does answer, its own
    // choice stands. Without a tray nothing can apply, so the command is disabled too.
    if (!m_currentTray || !m_currentTray->ProcessWindowEventLocally(event))
        event.Enable(false);
}

void klMainFrame::OnGenerateReport(wxCommandEvent&)
{
    wxGetApp().GenerateReport(this);
}

void klMainFrame::OnUpdateGenerateReport(wxUpdateUIEvent& event)
{
    // A report tells about the puzzle that shows the problem.
    event.Enable(wxGetApp().GetCurrentDocument() != nullptr);
}

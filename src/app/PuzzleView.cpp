/*
 * Ties the main frame's two trays to the puzzle document and serves as the trays' host. OnCreate
 * gives both trays the puzzle and this view; from then on they reach the settings, menus, clock
 * and undo history through its methods. Commands pass through Submit to the document's command
 * processor, and changes through Modify to the document. OnClose undoes these links, because the
 * trays belong to the frame and outlive the view.
 */
#include "app/PuzzleView.h"

#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/App.h"
#include "app/Completion.h"
#include "dialogs/RestartDialog.h"
#include "play/CommandIds.h"
#include "frame/EventSound.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "play/PuzzleCommand.h"
#include "play/PreviewFrame.h"
#include "play/PuzzleCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleView, wxView);

wxBEGIN_EVENT_TABLE(klPuzzleView, wxView)
    EVT_MENU(klID_SHOW_PREVIEW, klPuzzleView::OnShowPreview)
wxEND_EVENT_TABLE()

namespace {

const int kRestartDialogId = 517;

// Gives null for a null document, one of another class or one without a puzzle, so callers need a
// single test.
klPuzzle* PuzzleOf(wxDocument* document)
{
    auto* puzzleDocument = wxDynamicCast(document, klPuzzleDocument);
    return puzzleDocument ? puzzleDocument->GetPuzzle() : nullptr;
}

} // namespace

bool klPuzzleView::OnCreate(wxDocument* doc, long)
{
    m_mainFrame = wxGetApp().GetMainFrame();
    // Null when a file is being opened, since its puzzle is read after the view is created; the
    // trays then start empty and the document fills them.
    klPuzzle* puzzle = PuzzleOf(doc);
    klPuzzleCanvas* trays[] = {m_mainFrame->GetTray1(), m_mainFrame->GetTray2()};
    for (klPuzzleCanvas* tray : trays) {
        tray->SetPuzzle(puzzle);
        tray->SetHost(this);
    }
    SetFrame(m_mainFrame);
    Activate(true);

    if (wxCommandProcessor* commands = doc->GetCommandProcessor()) {
        commands->SetEditMenu(wxGetApp().GetEditMenu());
        commands->SetMenuStrings();
    }
    // A new puzzle starts with every piece on Tray 1; an opened one is placed by its file.
    if (puzzle)
        trays[0]->FillFromPuzzle(*puzzle);
    for (klPuzzleCanvas* tray : trays)
        tray->StartTable();
    m_mainFrame->SetCurrentTray(trays[0]);
    return true;
}

bool klPuzzleView::OnClose(bool)
{
    // The document may refuse, for instance when the player cancels the save question. Nothing has
    // been taken apart yet, so play simply goes on.
    if (!GetDocument()->Close())
        return false;
    // The preview was given the puzzle, so it is closed by force while the document still owns
    // that puzzle.
    if (m_previewFrame)
        m_previewFrame->Close(true);
    if (m_mainFrame) {
        for (klPuzzleCanvas* tray : {m_mainFrame->GetTray1(), m_mainFrame->GetTray2()}) {
            // Pieces, selection and backing go before the puzzle pointer, so the tray keeps
            // nothing of a puzzle that is destroyed with its document.
            tray->GetPieces().clear();
            tray->UnselectAll();
            tray->ReleaseBacking();
            tray->SetPuzzle(nullptr);
            tray->SetHost(nullptr);
        }
        m_mainFrame->SetCurrentTray(m_mainFrame->GetTray1());
        m_mainFrame->GetCurrentTray()->Refresh();
        m_mainFrame->UpdateTitle(wxTheApp->GetAppName());
    }
    SetFrame(nullptr);
    Activate(false);
    return true;
}

void klPuzzleView::OnDraw(wxDC* dc)
{
    if (!m_mainFrame || !dc)
        return;
    klPuzzleCanvas* tray = m_mainFrame->GetCurrentTray();
    // The backing bitmap is brought up to date for the visible area first, because the next call
    // only copies it to the DC.
    tray->UpdateBackingBitmap(tray->GetClientArea(), false);
    tray->ShowBacking(*dc, tray->GetClientArea());
}

void klPuzzleView::OnUpdate(wxView*, wxObject*)
{
    if (m_mainFrame)
        m_mainFrame->GetCurrentTray()->Refresh();
}

void klPuzzleView::OnChangeFilename()
{
    wxDocument* document = GetDocument();
    // OnClose clears the frame with SetFrame(nullptr), so a later name change cannot overwrite the
    // title it has put back.
    if (!GetFrame() || !document || !m_mainFrame)
        return;
    wxDocManager* manager = GetDocumentManager();
    m_mainFrame->UpdateTitle(manager ? manager->MakeFrameTitle(document) : document->GetUserReadableName());
}

void klPuzzleView::ShowPreview()
{
    klPuzzle* puzzle = PuzzleOf(GetDocument());
    if (!puzzle)
        return;
    // At most one preview exists. Its callback sets the pointer back to null, so the next request
    // makes a new frame instead of using one that is gone.
    if (!m_previewFrame) {
        klSettings& settings = wxGetApp().GetSettings();
        m_previewFrame = new klPreviewFrame(puzzle, settings, [this] { m_previewFrame = nullptr; },
                                            wxGetApp().GetTopWindow(), klID_PREVIEW_FRAME, _("Preview"),
                                            wxPoint(settings.m_previewX, settings.m_previewY), wxSize(100, 100),
                                            wxCAPTION | wxCLOSE_BOX);
    }
    m_previewFrame->Show();
    m_previewFrame->Raise();
}

void klPuzzleView::OnShowPreview(wxCommandEvent&)
{
    ShowPreview();
}

// Callers must be sure that a puzzle is open, since the result is dereferenced without a test.
klPuzzle& klPuzzleView::GetPuzzle()
{
    return *PuzzleOf(GetDocument());
}

// Ends in klPuzzleDocument::Modify, so a change made on a tray also refreshes the recovery copy.
void klPuzzleView::Modify()
{
    GetDocument()->Modify(true);
}

void klPuzzleView::PlaySound(const wxString& eventName)
{
    klPlayEventSound(wxGetApp().GetSettings(), eventName);
}

void klPuzzleView::RestartClock()
{
    // The arguments keep the puzzle's timer mode and countdown but start from zero instead of its
    // saved time.
    if (auto* document = wxDynamicCast(GetDocument(), klPuzzleDocument))
        document->StartClock(false, true);
}

// Takes ownership of the command whatever happens: it is deleted here when there is no processor,
// and otherwise the processor keeps or deletes it. The caller must not use it afterwards.
bool klPuzzleView::Submit(klPuzzleCommand* command)
{
    wxDocument* document = GetDocument();
    wxCommandProcessor* processor = document ? document->GetCommandProcessor() : nullptr;
    if (!command || !processor) {
        delete command;
        return false;
    }
    return processor->Submit(command);
}

klPuzzleCanvas* klPuzzleView::GetOtherTray(const klPuzzleCanvas* tray)
{
    if (!m_mainFrame)
        return nullptr;
    // Anything other than Tray 1, including null, gives Tray 1.
    return m_mainFrame->GetTray1() == tray ? m_mainFrame->GetTray2() : m_mainFrame->GetTray1();
}

void klPuzzleView::ShowTray(klPuzzleCanvas* tray)
{
    if (m_mainFrame)
        m_mainFrame->SetCurrentTray(tray);
}

bool klPuzzleView::IsGamePaused()
{
    return wxGetApp().IsGamePaused();
}

wxWindow* klPuzzleView::GetMessageParent()
{
    return wxGetApp().GetMainFrame();
}

wxMenu* klPuzzleView::GetPieceMenu()
{
    return wxGetApp().GetPieceMenu();
}

wxMenu* klPuzzleView::GetBackgroundMenu()
{
    return wxGetApp().GetBackgroundMenu();
}

const wxCursor& klPuzzleView::GetDragCursor()
{
    return wxGetApp().GetHandCursor();
}

klSettings& klPuzzleView::GetSettings()
{
    return wxGetApp().GetSettings();
}

// Switches whole top-level menus, so the state of the single items is untouched. Each call with
// true needs a later one with false, or the menus and toolbar stay disabled.
void klPuzzleView::BlockCommands(bool block)
{
    if (!m_mainFrame)
        return;
    if (wxMenuBar* menus = m_mainFrame->GetMenuBar())
        for (std::size_t i = 0; i < menus->GetMenuCount(); ++i)
            menus->EnableTop(i, !block);
    if (wxToolBar* toolbar = m_mainFrame->GetToolBar())
        toolbar->Enable(!block);
}

bool klPuzzleView::ConfirmRestart()
{
    if (!wxGetApp().GetSettings().m_showRestartDialog)
        return true;
    klRestartDialog dialog(wxGetApp().GetTopWindow(), kRestartDialogId, wxGetApp().GetAppDisplayName(),
                           wxGetApp().GetSettings());
    // Only an explicit kNo stops the restart; any other result lets it go ahead.
    return dialog.ShowModal() != klRestartDialog::kNo;
}

void klPuzzleView::PuzzleCompleted(klPuzzleCanvas& tray)
{
    klCompletion(tray).Run();
}

// Drops the returned time, but the puzzle still keeps it and is marked as out of time, so a later
// TakeFinishTime gives -1 and no score can follow.
void klPuzzleView::StopClockAtFinish()
{
    // No congratulation and no score: the game finished the puzzle, not the player.
    if (auto* document = wxDynamicCast(GetDocument(), klPuzzleDocument))
        document->TakeFinishTime();
}

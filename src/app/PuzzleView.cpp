#include "app/PuzzleView.h"

#include <algorithm>

#include <wx/cmdproc.h>

#include "app/App.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/PuzzleDocument.h"
#include "model/PuzzlePiece.h"
#include "play/PreviewFrame.h"
#include "play/PuzzleCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleView, wxView);

wxBEGIN_EVENT_TABLE(klPuzzleView, wxView)
    EVT_MENU(klID_SHOW_PREVIEW, klPuzzleView::OnShowPreview)
wxEND_EVENT_TABLE()

namespace {

klPuzzle* PuzzleOf(wxDocument* document)
{
    auto* puzzleDocument = wxDynamicCast(document, klPuzzleDocument);
    return puzzleDocument ? puzzleDocument->GetPuzzle() : nullptr;
}

} // namespace

bool klPuzzleView::OnCreate(wxDocument* doc, long)
{
    m_mainFrame = wxGetApp().GetMainFrame();
    klPuzzle* puzzle = PuzzleOf(doc);
    klPuzzleCanvas* trays[] = {m_mainFrame->GetTray1(), m_mainFrame->GetTray2()};
    for (klPuzzleCanvas* tray : trays) {
        tray->SetPuzzle(puzzle);
        tray->SetView(this);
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
        tray->UpdateBackingBitmap(tray->GetClientArea(), true);
    m_mainFrame->SetCurrentTray(trays[0]);
    return true;
}

bool klPuzzleView::OnClose(bool)
{
    if (!GetDocument()->Close())
        return false;
    if (m_previewFrame) {
        m_previewFrame->Close(true);
        m_previewFrame = nullptr;
    }
    if (m_mainFrame) {
        for (klPuzzleCanvas* tray : {m_mainFrame->GetTray1(), m_mainFrame->GetTray2()}) {
            tray->GetPieces().clear();
            tray->UnselectAll();
            tray->ReleaseBacking();
            tray->SetPuzzle(nullptr);
            tray->SetView(nullptr);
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
    if (!m_previewFrame) {
        const klSettings& settings = wxGetApp().GetSettings();
        m_previewFrame = new klPreviewFrame(this, puzzle, wxGetApp().GetTopWindow(), klID_PREVIEW_FRAME,
                                            _("Preview"), wxPoint(settings.m_previewX, settings.m_previewY),
                                            wxSize(100, 100), wxCAPTION | wxCLOSE_BOX);
    }
    m_previewFrame->Show();
    m_previewFrame->Raise();
}

void klPuzzleView::OnShowPreview(wxCommandEvent&)
{
    ShowPreview();
}

klPuzzle& klPuzzleView::GetPuzzle()
{
    return *PuzzleOf(GetDocument());
}

std::vector<klPuzzlePiece*> klPuzzleView::GetZOrder(klPuzzleCanvas* tray)
{
    return tray->GetPieces();
}

void klPuzzleView::SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order)
{
    tray->SetZOrder(order);
}

void klPuzzleView::TakeOffTray(klPuzzlePiece* piece)
{
    klPuzzleCanvas* tray = piece->GetTray();
    if (!tray)
        return;
    tray->GetTray().SetSelected(piece, false);
    klPieceList& pieces = tray->GetPieces();
    pieces.erase(std::remove(pieces.begin(), pieces.end(), piece), pieces.end());
}

void klPuzzleView::PutOnTray(klPuzzlePiece* piece)
{
    if (klPuzzleCanvas* tray = piece->GetTray())
        tray->GetPieces().push_back(piece);
}

bool klPuzzleView::IsInSelection(const klPuzzlePiece* piece)
{
    const klPuzzleCanvas* tray = piece->GetTray();
    if (!tray)
        return false;
    const klPieceList& selection = tray->GetSelection();
    return std::find(selection.begin(), selection.end(), piece) != selection.end();
}

void klPuzzleView::RedrawArea(klPuzzleCanvas* tray, const klRect& rect)
{
    tray->RedrawArea(&rect);
}

void klPuzzleView::Modify()
{
    GetDocument()->Modify(true);
}

void klPuzzleView::PlaySound(const wxString& eventName)
{
    wxGetApp().GetSettings().PlaySound(eventName);
}

void klPuzzleView::RestartClock()
{
    if (auto* document = wxDynamicCast(GetDocument(), klPuzzleDocument))
        document->StartClock(false, true);
}

#include "play/PreviewFrame.h"

#include <wx/image.h>
#include <wx/log.h>

#include "app/App.h"
#include "app/PuzzleView.h"
#include "model/Puzzle.h"
#include "play/PreviewPanel.h"

wxIMPLEMENT_CLASS(klPreviewFrame, wxMiniFrame);

wxBEGIN_EVENT_TABLE(klPreviewFrame, wxMiniFrame)
    EVT_CLOSE(klPreviewFrame::OnClose)
    EVT_SIZE(klPreviewFrame::OnSize)
    EVT_ACTIVATE(klPreviewFrame::OnActivate)
wxEND_EVENT_TABLE()

namespace {

const int kPanelId = 503;

} // namespace

klPreviewFrame::klPreviewFrame(klPuzzleView* view, klPuzzle* puzzle, wxWindow* parent, wxWindowID id,
                               const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxMiniFrame(parent, id, title, pos, size, style | wxFRAME_TOOL_WINDOW | wxRESIZE_BORDER), m_view(view),
      m_puzzle(puzzle)
{
    m_panel = new klPreviewPanel(this, kPanelId, puzzle);
    const int width = wxGetApp().GetSettings().m_previewSize;
    SetPreviewWidth(width, false);
    m_panel->RebuildPicture(m_zoom);
    SetPreviewWidth(width, true);

    wxLogNull quiet;  // without the icon the desktop's own stands in
    const wxImage icon(wxGetApp().MakeProgramPath("icons/klompador_icn.png"));
    if (icon.IsOk()) {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(wxBitmap(icon));
        SetIcon(frameIcon);
    }
}

void klPreviewFrame::SetPreviewWidth(int width, bool resize)
{
    const wxSize picture = m_puzzle->GetSize(false);
    const klPreviewScale scale = klComputePreviewScale(picture.x, width);
    m_zoom = scale.zoom;
    m_width = scale.width;
    wxGetApp().GetSettings().m_previewSize = m_width;
    if (!resize)
        return;
    // GTK shrinks only a resizable window, so the frame is one whose smallest and largest
    // size are the picture's: it follows the clicks, and a drag on its border changes nothing.
    const wxSize client(int(picture.x * m_zoom), int(picture.y * m_zoom));
    const wxSize frame = ClientToWindowSize(client);
    SetSizeHints(frame, frame);
    SetClientSize(client);
}

void klPreviewFrame::Zoom(bool larger)
{
    const int width = klNextPreviewWidth(m_width, m_puzzle->GetSize(false).x, larger);
    if (width == m_width)
        return;
    SetPreviewWidth(width, false);
    m_panel->RebuildPicture(m_zoom);
    SetPreviewWidth(width, true);
}

void klPreviewFrame::OnClose(wxCloseEvent&)
{
    if (m_view)
        m_view->ForgetPreview();
    klSettings& settings = wxGetApp().GetSettings();
    const wxPoint position = GetPosition();
    settings.m_previewX = position.x;
    settings.m_previewY = position.y;
    Destroy();
}

void klPreviewFrame::OnSize(wxSizeEvent& event)
{
    if (m_panel)
        m_panel->SetSize(GetClientSize());
    event.Skip();
}

void klPreviewFrame::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive() && m_panel)
        m_panel->SetFocus();
    event.Skip();
}

/*
 * Fits a tool window around the puzzle's picture at the chosen width. A click in the panel comes
 * back as Zoom, which picks the next width, has the panel rescale its bitmap and then resizes the
 * frame. SetPreviewWidth therefore runs twice around a rebuild: first to set m_zoom, which
 * RebuildPicture takes, then to resize.
 */
#include "play/PreviewFrame.h"

#include "settings/Settings.h"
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

klPreviewFrame::klPreviewFrame(klPuzzle* puzzle, klSettings& settings, std::function<void()> closed,
                               wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxMiniFrame(parent, id, title, pos, size, style | wxFRAME_TOOL_WINDOW | wxRESIZE_BORDER), m_puzzle(puzzle),
      m_settings(settings), m_closed(std::move(closed))
{
    m_panel = new klPreviewPanel(this, kPanelId, puzzle);
    const int width = m_settings.m_previewSize;
    SetPreviewWidth(width, false);
    m_panel->RebuildPicture(m_zoom);
    SetPreviewWidth(width, true);

    // Without an icon on the parent the desktop's own stands in.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent))
        SetIcons(top->GetIcons());
}

void klPreviewFrame::SetPreviewWidth(int width, bool resize)
{
    const wxSize picture = m_puzzle->GetSize(false);
    const klPreviewScale scale = klComputePreviewScale(picture.x, width);
    m_zoom = scale.zoom;
    m_width = scale.width;
    // The setting takes the width after limiting: a wanted 300 on a picture 240 wide stores 240.
    m_settings.m_previewSize = m_width;
    if (!resize)
        return;
    // GTK shrinks only a resizable window, so the frame is one whose smallest and largest
    // size are the picture's: it follows the clicks, and a drag on its border changes nothing.
    const wxSize client(int(picture.x * m_zoom), int(picture.y * m_zoom));
    // Size hints include the borders, hence the conversion. A 400 by 300 picture at width 200 has
    // zoom 0.5 and a client area of 200 by 150.
    const wxSize frame = ClientToWindowSize(client);
    SetSizeHints(frame, frame);
    SetClientSize(client);
}

void klPreviewFrame::Zoom(bool larger)
{
    const int width = klNextPreviewWidth(m_width, m_puzzle->GetSize(false).x, larger);
    // At the picture's full width a step larger changes nothing, and the rescaling is skipped.
    if (width == m_width)
        return;
    SetPreviewWidth(width, false);
    m_panel->RebuildPicture(m_zoom);
    SetPreviewWidth(width, true);
}

void klPreviewFrame::OnClose(wxCloseEvent&)
{
    if (m_closed)
        m_closed();
    const wxPoint position = GetPosition();
    m_settings.m_previewX = position.x;
    m_settings.m_previewY = position.y;
    Destroy();
}

void klPreviewFrame::OnSize(wxSizeEvent& event)
{
    // Size events can arrive while the constructor has yet to create the panel.
    if (m_panel)
        m_panel->SetSize(GetClientSize());
    event.Skip();
}

void klPreviewFrame::OnActivate(wxActivateEvent& event)
{
    // The panel handles the closing keys in OnChar, so it needs the focus.
    if (event.GetActive() && m_panel)
        m_panel->SetFocus();
    event.Skip();
}

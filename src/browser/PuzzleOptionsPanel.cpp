/*
 * Splits the browser's right pane between a preview and a strip of fixed height. The strip is made
 * in the constructor, while the preview is added from outside as a child, so the size handler has
 * to look for it.
 */
#include "browser/PuzzleOptionsPanel.h"

#include <wx/settings.h>

#include "browser/AdjustPropertiesPanel.h"
#include "browser/FileBrowserPreviewWindow.h"

namespace {

constexpr int kPanelId = 6005;

} // namespace

klPuzzleOptionsPanel::klPuzzleOptionsPanel(wxWindow* parent, bool& adjustProperties)
    : wxPanel(parent, kPanelId, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxNO_BORDER, "panel")
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_strip = new klAdjustPropertiesPanel(this, adjustProperties);
    Bind(wxEVT_SIZE, &klPuzzleOptionsPanel::OnSize, this);
}

void klPuzzleOptionsPanel::OnSize(wxSizeEvent&)
{
    const wxSize client = GetClientSize();
    const int strip = klAdjustPropertiesPanel::kHeight;
    // Until a preview child exists, nothing is placed, not even the strip.
    for (wxWindow* child : GetChildren()) {
        if (dynamic_cast<wxFileBrowserPreviewWindow*>(child)) {
            child->SetSize(0, 0, client.x, client.y - strip);
            m_strip->SetSize(0, client.y - strip, client.x, strip);
            return;
        }
    }
}

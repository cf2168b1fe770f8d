#pragma once
// The right pane of the puzzle browser: the preview above, the "Adjust Puzzle Properties" strip
// below it.

#include <wx/panel.h>

class klAdjustPropertiesPanel;

class klPuzzleOptionsPanel : public wxPanel
{
public:
    /// adjustProperties: the setting the strip's check box shows and changes.
    klPuzzleOptionsPanel(wxWindow* parent, bool& adjustProperties);

private:
    void OnSize(wxSizeEvent& event);

    klAdjustPropertiesPanel* m_strip;
};

#pragma once
// The right pane of the puzzle browser: the preview above, the "Adjust Puzzle Properties" strip
// below it.

#include <wx/panel.h>

class klAdjustPropertiesPanel;

class klPuzzleOptionsPanel : public wxPanel
{
public:
    explicit klPuzzleOptionsPanel(wxWindow* parent);

    klAdjustPropertiesPanel* GetAdjustPropertiesPanel() const { return m_strip; }

private:
    void OnSize(wxSizeEvent& event);

    klAdjustPropertiesPanel* m_strip;
};

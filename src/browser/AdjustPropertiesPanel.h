#pragma once
// The strip under the puzzle browser's preview with the "Adjust Puzzle Properties" check box:
// whether the puzzle properties dialog follows the choice of a picture. A click changes the
// setting at once, also when the browser is then cancelled.

#include <wx/panel.h>

class wxCheckBox;

class klAdjustPropertiesPanel : public wxPanel
{
public:
    /// The strip's height in the options panel.
    static constexpr int kHeight = 40;

    /// The check box shows and changes adjustProperties ("Puzzle/AdjustPuzzleSettings").
    klAdjustPropertiesPanel(wxWindow* parent, bool& adjustProperties);

private:
    void OnCheck(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    wxCheckBox* m_check;
};

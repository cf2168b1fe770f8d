#pragma once
// The preview of the puzzle properties dialog: shows its klPuzzlePreview over the game's
// background on every paint. The dialog owns both and repaints the panel when a choice changes.

#include <wx/window.h>

class klPuzzlePreview;
class klTrayBackground;

class klPuzzlePreviewPanel : public wxWindow
{
public:
    static constexpr wxWindowID kId = 800;

    klPuzzlePreviewPanel(wxWindow* parent, const klPuzzlePreview& preview, const klTrayBackground& background);

private:
    void OnPaint(wxPaintEvent& event);

    const klPuzzlePreview& m_preview;
    const klTrayBackground& m_background;
};

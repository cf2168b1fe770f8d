#pragma once
// klFileBrowserWindowFactory: the puzzle browser's factory. It puts the preview into a panel
// that also holds the "Adjust Puzzle Properties" strip.

#include "browser/FileBrowserWindowFactory.h"

class klFileBrowserWindowFactory : public wxFileBrowserWindowFactory
{
public:
    /// A klPuzzleOptionsPanel; the base factory then makes the preview inside it.
    wxWindow* CreateExtraWindow(wxWindow* parent, long browserStyle) override;

    wxDECLARE_DYNAMIC_CLASS(klFileBrowserWindowFactory);
};

#pragma once
// klFileBrowserWindowFactory: the puzzle browser's factory. It puts the preview into a panel
// that also holds the "Adjust Puzzle Properties" strip, and names the game's own picture folders
// at the top of the tree.

#include "browser/FileBrowserWindowFactory.h"

class klFileBrowserWindowFactory : public wxFileBrowserWindowFactory
{
public:
    /// adjustProperties: the setting the options panel's check box shows and changes; it must
    /// outlive the browser.
    explicit klFileBrowserWindowFactory(bool* adjustProperties = nullptr) : m_adjustProperties(adjustProperties) {}

    /// A klPuzzleOptionsPanel; the base factory then makes the preview inside it.
    wxWindow* CreateExtraWindow(wxWindow* parent, long browserStyle) override;
    /// "Mosaiko Samples" and "Glimmerwall Images": the game keeps them in its data folder,
    /// which lies inside a hidden folder by default.
    klBrowserPlaces GetPlaces() const override;

private:
    bool* m_adjustProperties;
    /// Stands in for the setting when none was given.
    bool m_ownAdjustProperties = false;

    wxDECLARE_DYNAMIC_CLASS(klFileBrowserWindowFactory);
};

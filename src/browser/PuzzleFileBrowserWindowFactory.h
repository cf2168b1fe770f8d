#pragma once
// klFileBrowserWindowFactory: the puzzle browser's factory. It puts the preview into a panel
// that also holds the "Adjust Puzzle Properties" strip, and names the game's own picture folders
// at the top of the tree.

#include "browser/FileBrowserWindowFactory.h"

class klSettings;

class klFileBrowserWindowFactory : public wxFileBrowserWindowFactory
{
public:
    /// settings: where the game's picture folders are, and the "Adjust Puzzle Properties" setting
    /// the options panel's check box shows and changes; they must outlive the browser.
    explicit klFileBrowserWindowFactory(klSettings* settings = nullptr) : m_settings(settings) {}

    /// A klPuzzleOptionsPanel; the base factory then makes the preview inside it.
    wxWindow* CreateExtraWindow(wxWindow* parent, long browserStyle) override;
    /// "Mosaiko Samples" and "Glimmerwall Images": the game keeps them in its data folder,
    /// which lies inside a hidden folder by default.
    klBrowserPlaces GetPlaces() const override;

private:
    klSettings* m_settings;
    /// Stands in for the setting when none was given.
    bool m_ownAdjustProperties = false;

    wxDECLARE_DYNAMIC_CLASS(klFileBrowserWindowFactory);
};

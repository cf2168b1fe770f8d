#pragma once
// The puzzle browser: where the player picks the picture or template of a new puzzle. Pictures
// and templates are previewed; buttons jump to the image-pack and photo folders; the box under
// the preview decides whether the puzzle properties dialog follows.

#include "browser/FileBrowserDialog.h"

class klPuzzleBrowserDialog : public wxFileBrowserDialog
{
public:
    klPuzzleBrowserDialog() = default;

    /// Makes the dialog over the game's top window (parent is not used), open at the last
    /// picture chosen or the start folder, on the stored file type.
    bool Create(wxWindow* parent, const wxString& title, const wxString& message);
    /// "Glimmerwall Images", "My Photos" and "Help".
    void AddExtraButtons(wxSizer* buttons) override;

    /// The file-type entry the player left selected.
    int GetFilterIndex() const;

private:
    void OnPackFolder(wxCommandEvent& event);
    void OnMyPhotos(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(klPuzzleBrowserDialog);
};

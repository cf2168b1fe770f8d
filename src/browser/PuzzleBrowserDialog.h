#pragma once
// The puzzle browser: where the player picks the picture or template of a new puzzle. Pictures
// and templates are previewed; buttons jump to the image-pack and photo folders; the box under
// the preview decides whether the puzzle properties dialog follows. It opens where, as large and
// with the sash where the player left it.

#include "browser/FileBrowserDialog.h"
#include "platform/ControlHelp.h"

class klPuzzleSets;
class klSettings;

class klPuzzleBrowserDialog : public wxFileBrowserDialog
{
public:
    klPuzzleBrowserDialog() = default;

    /// Makes the dialog over parent, open at the last picture chosen or the start folder, on the
    /// stored file type, all of settings, which must outlive the dialog, as must library (whose
    /// edge sets count the pieces a picture makes); showHelp opens the help book.
    bool Create(wxWindow* parent, const wxString& title, const wxString& message, klSettings& settings,
                const klPuzzleSets& library, klShowHelpFunction showHelp);
    /// "Glimmerwall Images", "My Photos" and "Help".
    void AddExtraButtons(wxSizer* buttons) override;

    /// The file-type entry the player left selected.
    int GetFilterIndex() const;

private:
    /// Size, position and sash as the player left them, or a comfortable share of the screen.
    void PlaceAsLeft();
    /// Remembers the placement when the dialog goes.
    void OnShow(wxShowEvent& event);
    void OnPackFolder(wxCommandEvent& event);
    void OnMyPhotos(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    klSettings* m_settings = nullptr;
    klShowHelpFunction m_showHelp;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleBrowserDialog);
};

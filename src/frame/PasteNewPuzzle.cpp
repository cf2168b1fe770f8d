#include "frame/PasteNewPuzzle.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/App.h"
#include "app/DocManager.h"
#include "frame/ClipboardPicture.h"
#include "platform/MessageBox.h"

namespace {

// A fresh name in the temporary folder ending in ".jpg"; empty when none can be made.
wxString MakeTemporaryJpegName()
{
    // TRANSLATORS: a file name, not shown to the player; keep the translation identical.
    const wxString unique = wxFileName::CreateTempFileName(_("puzzle"));
    if (unique.empty())
        return unique;
    wxRemoveFile(unique);
    wxFileName name(unique);
    name.SetExt("jpg");
    return name.GetFullPath();
}

}  // namespace

void klPasteNewPuzzle()
{
    wxBusyCursor busy;
    const wxBitmap bitmap = klReadClipboardBitmap();
    if (!bitmap.IsOk())
        return;
    wxImage picture = klFitToDisplayWidth(bitmap.ConvertToImage(), wxGetDisplaySize().x);

    klApp& app = wxGetApp();
    klSettings& settings = app.GetSettings();
    const wxString path = MakeTemporaryJpegName();
    picture.SetOption(wxIMAGE_OPTION_QUALITY, 100);
    bool saved = false;
    if (!path.empty()) {
        wxLogNull quiet;  // the message below says it in the game's words
        saved = picture.SaveFile(path, wxBITMAP_TYPE_JPEG);
    }
    if (!saved) {
        klShowMessage(_("Sorry, there was a problem pasting this image."),
                      settings.m_appDisplayName, wxOK | wxICON_ERROR, app.GetTopWindow());
        return;
    }

    // The temporary picture must not become the player's last picture or picture folder.
    const wxString lastPuzzle = settings.m_lastPuzzle;
    const wxString puzzleDir = settings.m_puzzleDir;
    app.SetPendingPicture(path);
    app.GetDocManager()->CreateDocument(wxString(), wxDOC_NEW);
    app.SetPendingPicture(wxString());
    settings.m_lastPuzzle = lastPuzzle;
    settings.m_puzzleDir = puzzleDir;
    wxRemoveFile(path);
}

#include "browser/FileBrowserPluginPuzzleImage.h"

#include <wx/filename.h>

#include "browser/FileBrowserCacheItem.h"
#include "library/PuzzleTemplateDocument.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginPuzzleImage, wxFileBrowserPluginImage);

bool wxFileBrowserPluginPuzzleImage::IsTemplatePath(const wxString& path)
{
    return wxFileName(path).GetExt().Lower() == "klt";
}

bool wxFileBrowserPluginPuzzleImage::CanHandle(wxFileBrowserWindow* browser, const wxString& path)
{
    return IsTemplatePath(path) || wxFileBrowserPluginImage::CanHandle(browser, path);
}

bool wxFileBrowserPluginPuzzleImage::DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc,
                                                 const wxRect& rect, wxFileBrowserCacheItem** item)
{
    if (!IsTemplatePath(path) || (item && *item && (*item)->IsValid()))
        return DrawImage(browser, path, path, dc, rect, item);

    // The template's picture is drawn as it was decoded from the file, whatever its type: no
    // detour through a temporary file named as a JPEG.
    klPuzzleTemplateDocument document;
    if (!document.ReadTemplateHeader(path) || !document.LoadTemplate(path, wxString()))
        return false;
    const wxImage& picture = document.GetTemplate()->GetPicture();
    if (!picture.IsOk())
        return false;
    return DrawPicture(path, picture, false, dc, rect, item);
}

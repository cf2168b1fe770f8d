/*
 * Adds puzzle templates to the picture previews, and the number of pieces to the details. Ordinary
 * pictures go the inherited way through DrawImage, while a template without a valid cache item is
 * read through klPuzzleTemplateDocument and handed to DrawPicture. The piece count depends on
 * m_settings and m_library, and is left out when either is null.
 */
#include "browser/FileBrowserPluginPuzzleImage.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include "browser/BrowserPropertyTable.h"
#include "browser/FileBrowserCacheItem.h"
#include "formats/PictureSize.h"
#include "formats/TemplateFile.h"
#include "library/PuzzleSets.h"
#include "library/PuzzleTemplateDocument.h"
#include "model/PuzzleGrid.h"
#include "settings/Settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginPuzzleImage, wxFileBrowserPluginImage);

bool wxFileBrowserPluginPuzzleImage::IsTemplatePath(const wxString& path)
{
    // GetExt gives the extension without its dot, so "A.KLT" compares as "klt".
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
    // This refers to the picture inside document, which must therefore live until DrawPicture has
    // taken its copy.
    const wxImage& picture = document.GetTemplate()->GetPicture();
    if (!picture.IsOk())
        return false;
    // Passing false for fromCache makes DrawPicture store the scaled result in the cache item.
    return DrawPicture(path, picture, false, dc, rect, item);
}

void wxFileBrowserPluginPuzzleImage::DescribeFile(wxFileBrowserWindow*, const wxString& path,
                                                  wxBrowserPropertyTable& table)
{
    // Starts as 0 x 0 and stays so when a template fails to load, which leaves out the row of
    // pieces below.
    wxSize picture;
    if (IsTemplatePath(path)) {
        table.Add(_("Type:"), _("Puzzle template"));
        klTemplateFile file;
        if (file.Load(path) == klTemplateFileError::None &&
            klPictureSizeFromHeader(file.picture.bytes, file.picture.type, picture.x, picture.y))
            table.Add(_("Pixel size:"), FormatPixelSize(picture.x, picture.y));
    } else {
        picture = AddPictureDetails(path, table);
    }
    const klEdgeSet* edgeSet =
        m_settings && m_library ? m_library->FindEdgeSet(m_settings->m_puzzleSet, m_settings->m_pieceSize) : nullptr;
    // Counting needs an edge set for the chosen puzzle set and piece size as well as a known
    // picture size; the result also depends on the display's size.
    if (edgeSet && picture.x > 0 && picture.y > 0)
        table.Add(_("Pieces:"), wxNumberFormatter::ToString(long(klPuzzleGrid::CountPieces(
                                    picture, m_settings->m_puzzleSize, wxGetDisplaySize(), *edgeSet))));
    AddFileDetails(path, table);
}

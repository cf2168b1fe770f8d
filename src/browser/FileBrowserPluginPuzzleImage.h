#pragma once
// Previews puzzle templates (".klt") by the picture they hold, as well as plain pictures. A
// template's rendered preview is cached under the template's path, so the file is read again
// only after it changed.

#include "browser/FileBrowserPluginImage.h"

class klPuzzleSets;
class klSettings;

class wxFileBrowserPluginPuzzleImage : public wxFileBrowserPluginImage
{
public:
    /// The puzzle settings and the library's edge sets count the pieces a picture makes; without
    /// them the details leave the count out. Both must outlive the plugin.
    explicit wxFileBrowserPluginPuzzleImage(const klSettings* settings = nullptr, const klPuzzleSets* library = nullptr)
        : m_settings(settings), m_library(library)
    {
    }

    /// Templates in any case, and the pictures the picture plugin takes.
    bool CanHandle(wxFileBrowserWindow* browser, const wxString& path) override;
    /// A template that cannot be read or holds no picture draws nothing (false).
    bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem** item) override;
    bool OnDeselect(wxFileBrowserWindow* browser, const wxString& path) override { return true; }
    /// A template's type and the pixel size of its picture, or a picture's; the pieces the game
    /// cuts it into with the puzzle settings as they stand; the file's size and date.
    void DescribeFile(wxFileBrowserWindow* browser, const wxString& path, wxBrowserPropertyTable& table) override;

    /// Whether path names a template by its extension, in any case.
    static bool IsTemplatePath(const wxString& path);

private:
    const klSettings* m_settings;
    const klPuzzleSets* m_library;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPluginPuzzleImage);
};

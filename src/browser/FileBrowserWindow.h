#pragma once
// The file browser: a folder and file tree on the left, the preview of the selected file on the
// right. Plugins decide what a file's preview looks like; previews are kept in a cache.
// Made in two steps: the default constructor, then Create.

#include <memory>
#include <vector>

#include <wx/splitter.h>

#include "browser/BrowserPropertyTable.h"

class wxFileBrowserCacheBase;
class wxFileBrowserPlugin;
class wxFileBrowserPreviewWindow;
class wxFileBrowserWindowFactory;
class wxGenericDirCtrl;
class wxTreeEvent;

class wxFileBrowserWindow : public wxSplitterWindow
{
public:
    /// The plugin list holds the default plugin, which takes every file.
    wxFileBrowserWindow();
    ~wxFileBrowserWindow() override;

    /// Makes the tree, the preview and the optional extra window with factory (a plain factory
    /// when null; the window owns it) and uses cache (its own cache when null). filter is in the
    /// library's "description|patterns|..." form. False only when the splitter cannot be made.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, long browserStyle,
                const wxString& filter, int filterIndex, wxFileBrowserCacheBase* cache,
                wxFileBrowserWindowFactory* factory, const wxString& name);

    /// Adds a plugin that takes precedence over those added before; the window owns it.
    void AddPlugin(wxFileBrowserPlugin* plugin);
    /// The most recently added plugin that takes path, or null.
    wxFileBrowserPlugin* FindPlugin(const wxString& path);
    /// The full path of the file selected in the tree; empty for a folder or no selection.
    wxString GetFilePath() const;
    /// True when the selected file is one no plugin could draw (empty, damaged, not what its
    /// name says): the preview says so and the file is not to be chosen.
    bool IsSelectedFileUnreadable() const;

    wxGenericDirCtrl* GetDirCtrl() const { return m_dirCtrl; }
    wxFileBrowserPreviewWindow* GetPreviewWindow() const { return m_previewWindow; }
    /// The size of the preview picture: as large as the preview window allows, 200 x 200 at least.
    wxSize GetPreviewSize() const;
    /// Draws the preview of the selected file again, at the preview's size now.
    void UpdatePreview();
    wxFileBrowserCacheBase* GetCache() const { return m_cache; }
    /// The details of the selected file, as its plugin describes it.
    const wxBrowserPropertyTable& GetPropertyTable() const { return m_properties; }
    /// Whether the preview shows the property table under the caption; off at first.
    void ShowProperties(bool show);
    bool IsShowingProperties() const { return m_showProperties; }

    /// Lays the panes out: the left one stops short of the sash, the right one starts after it.
    void SizeWindows() override;
    /// Neither pane is ever hidden: these do nothing.
    void OnUnsplit(wxWindow* removed) override {}
    void OnDoubleClickSash(int x, int y) override {}

private:
    void ExplainChildren();
    void OnSelectionChanged(wxTreeEvent& event);
    /// Previews the file at path, nothing when it is empty, or says the file cannot be read.
    void ShowSelected(const wxString& path);
    /// Previews path in the preview window through the cache; false when no plugin could draw it.
    bool PreviewFile(const wxString& path);

    long m_browserStyle = 0;
    wxGenericDirCtrl* m_dirCtrl = nullptr;
    wxFileBrowserPreviewWindow* m_previewWindow = nullptr;
    wxWindow* m_rightPane = nullptr;
    std::vector<std::unique_ptr<wxFileBrowserPlugin>> m_plugins;
    wxFileBrowserCacheBase* m_cache = nullptr;
    bool m_ownsCache = false;
    std::unique_ptr<wxFileBrowserWindowFactory> m_factory;
    wxString m_currentFile;
    wxBrowserPropertyTable m_properties;
    bool m_showProperties = false;
    wxString m_filter;
    int m_filterIndex = 0;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserWindow);
};

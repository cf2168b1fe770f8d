/*
 * Leads a selection in the tree to a picture in the preview pane. OnSelectionChanged tells the
 * plugins which file was left and which was chosen, then ShowSelected fills the property table and
 * has PreviewFile draw through the cache, or shows an empty pane or a notice. UpdatePreview takes
 * the same way without telling the plugins of a selection. Create must have succeeded before any
 * of this, since it makes the tree, the preview and the cache these methods use.
 */
#include "browser/FileBrowserWindow.h"

#include <algorithm>

#include <wx/dirctrl.h>
#include <wx/treectrl.h>

#include "browser/FileBrowserCache.h"
#include "browser/FileBrowserPluginDefault.h"
#include "browser/FileBrowserPreviewWindow.h"
#include "browser/FileBrowserWindowFactory.h"
#include "platform/ControlHelp.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserWindow, wxSplitterWindow);

namespace {

constexpr int kSashPosition = 200;
// The left pane keeps this far from the sash.
constexpr int kLeftPaneGap = 6;
// Dragging the sash stops this short of either edge: the tree stays usable and the preview keeps
// its smallest picture.
constexpr int kMinimumPaneSize = 200;

} // namespace

wxFileBrowserWindow::wxFileBrowserWindow()
{
    // First in the list means asked last, because FindPlugin searches from the end.
    m_plugins.emplace_back(new wxFileBrowserPluginDefault);
}

wxFileBrowserWindow::~wxFileBrowserWindow()
{
    // The tree may report selection changes while it goes; the plugins and the cache must still
    // be there, or not be asked.
    Unbind(wxEVT_TREE_SEL_CHANGED, &wxFileBrowserWindow::OnSelectionChanged, this, wxID_TREECTRL);
    // Done here while the members still exist; the base class would destroy the children only
    // after they are gone.
    DestroyChildren();
    // A cache handed to Create belongs to the caller and must outlive this window.
    if (m_ownsCache)
        delete m_cache;
}

bool wxFileBrowserWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 long browserStyle, const wxString& filter, int filterIndex,
                                 wxFileBrowserCacheBase* cache, wxFileBrowserWindowFactory* factory,
                                 const wxString& name)
{
    // Taken over before anything can fail, so the factory is owned even when Create returns false.
    m_factory.reset(factory ? factory : new wxFileBrowserWindowFactory);
    if (!wxSplitterWindow::Create(parent, id, pos, size, style, name))
        return false;
    m_browserStyle = browserStyle;
    m_filter = filter;
    m_filterIndex = filterIndex;
    if (cache) {
        m_cache = cache;
    } else {
        m_cache = new wxFileBrowserCache;
        m_ownsCache = true;
    }
    // Bound before the tree exists: the tree selects its first file while it is being filled.
    Bind(wxEVT_TREE_SEL_CHANGED, &wxFileBrowserWindow::OnSelectionChanged, this, wxID_TREECTRL);

    // m_dirCtrl is still null while this call runs, so OnSelectionChanged ignores a selection made
    // during it.
    m_dirCtrl = m_factory->CreateDirCtrl(this, browserStyle, filter, filterIndex);
    wxWindow* extra = m_factory->CreateExtraWindow(this, browserStyle);
    m_previewWindow = m_factory->CreatePreviewWindow(extra ? extra : this, browserStyle);
    // The splitter lays out its direct children, so an extra window takes the pane and the preview
    // sits inside it.
    m_rightPane = extra ? extra : m_previewWindow;
    ExplainChildren();

    SetMinimumPaneSize(kMinimumPaneSize);
    SplitVertically(m_dirCtrl, m_rightPane, kSashPosition);
    return true;
}

void wxFileBrowserWindow::ExplainChildren()
{
    klExplain(m_dirCtrl, _("Shows files and folders."), _("Shows files and folders."));
    klExplain(m_previewWindow, _("Shows a preview of the selected file."), _("Shows a preview of the selected file."));
    if (wxWindow* tree = m_dirCtrl->FindWindow(wxID_TREECTRL))
        klExplain(tree, _("Shows files and folders."), _("Shows files and folders."));
    // The list of file types is there only when the browser style asks for it.
    if (wxWindow* types = m_dirCtrl->FindWindow(wxID_FILTERLISTCTRL))
        klExplain(types, _("Allows you to select the type of file to show."), _("Select the file type to show."));
}

void wxFileBrowserWindow::AddPlugin(wxFileBrowserPlugin* plugin)
{
    m_plugins.emplace_back(plugin);
}

wxFileBrowserPlugin* wxFileBrowserWindow::FindPlugin(const wxString& path)
{
    for (auto it = m_plugins.rbegin(); it != m_plugins.rend(); ++it)
        if ((*it)->CanHandle(this, path))
            return it->get();
    return nullptr;
}

wxString wxFileBrowserWindow::GetFilePath() const
{
    return m_dirCtrl ? m_dirCtrl->GetFilePath() : wxString();
}

bool wxFileBrowserWindow::IsSelectedFileUnreadable() const
{
    return m_previewWindow && !m_previewWindow->GetNotice().empty() && !GetFilePath().empty();
}

void wxFileBrowserWindow::OnSelectionChanged(wxTreeEvent& event)
{
    // Skipped before the early return, so that other handlers get the event in every case.
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || !m_dirCtrl || !m_previewWindow)
        return;
    // As a folder does not replace m_currentFile, its plugin gets OnDeselect again at each change
    // until another file is selected.
    if (!m_currentFile.empty())
        if (wxFileBrowserPlugin* plugin = FindPlugin(m_currentFile))
            plugin->OnDeselect(this, m_currentFile);

    // The current file stays what it was when a folder is selected: the next file replaces it.
    auto* data = static_cast<wxDirItemData*>(m_dirCtrl->GetTreeCtrl()->GetItemData(item));
    if (data && !data->m_isDir) {
        m_currentFile = data->m_path;
        if (wxFileBrowserPlugin* plugin = FindPlugin(m_currentFile))
            plugin->OnSelect(this, m_currentFile);
    }
    // The path comes from the event's item; a folder or an item without data gives an empty one,
    // which clears the preview.
    ShowSelected(data && !data->m_isDir ? data->m_path : wxString());
}

void wxFileBrowserWindow::UpdatePreview()
{
    ShowSelected(GetFilePath());
}

void wxFileBrowserWindow::ShowProperties(bool show)
{
    m_showProperties = show;
    // The table takes height from the picture, so the picture must be drawn anew at its changed
    // size. Needs the preview window, thus a finished Create.
    UpdatePreview();
}

void wxFileBrowserWindow::ShowSelected(const wxString& path)
{
    // Emptied first, so that a folder or a hidden table keeps no rows of the file before.
    m_properties.Clear();
    if (m_showProperties && !path.empty())
        if (wxFileBrowserPlugin* plugin = FindPlugin(path))
            plugin->DescribeFile(this, path, m_properties);
    if (path.empty())
        m_previewWindow->ClearPreview();
    else if (!PreviewFile(path))
        m_previewWindow->ShowUnreadable(path);
    // The calls above change only the bitmap and texts; this brings them to the screen.
    m_previewWindow->Refresh();
}

wxSize wxFileBrowserWindow::GetPreviewSize() const
{
    return m_previewWindow ? m_previewWindow->GetPreviewSize() : wxSize(200, 200);
}

bool wxFileBrowserWindow::PreviewFile(const wxString& path)
{
    wxFileBrowserPlugin* plugin = FindPlugin(path);
    if (!plugin)
        return false;
    // The plugin may keep the cached item, replace it or make a first one, by changing item. The
    // old pointer is held to tell these cases apart.
    wxFileBrowserCacheItem* const old = m_cache->Find(path);
    wxFileBrowserCacheItem* item = old;
    if (!m_previewWindow->ShowPreview(path, plugin, &item))
        return false;
    // If A was cached and the plugin hands back B, A is removed and B added. If it hands back A or
    // null, the cache stays as it is; with nothing cached before, a new item is simply added.
    if (old && item && item != old) {
        m_cache->Remove(old);
        m_cache->Add(item);
    } else if (!old && item) {
        m_cache->Add(item);
    }
    return true;
}

void wxFileBrowserWindow::SizeWindows()
{
    const wxSize client = GetClientSize();
    const int border = GetBorderSize();
    const int height = std::max(0, client.y - 2 * border);
    wxWindow* left = GetWindow1();
    wxWindow* right = GetWindow2();
    if (left && !right) {
        left->SetSize(border, border, std::max(0, client.x - 2 * border), height);
    } else if (left && right) {
        const int sash = GetSashPosition();
        const int sashSize = GetSashSize();
        // With a client width of 800, no border, the sash at 300 and 5 wide, the left pane is 294
        // wide and the right one starts at 305 with 495. The lower bound of 0 prevents negative
        // sizes in a very small window.
        left->SetSize(border, border, std::max(0, sash - border - kLeftPaneGap), height);
        right->SetSize(sash + sashSize, border, std::max(0, client.x - border - sashSize - sash), height);
    }
    Refresh();
    // The layout is now current, so the base class need not repeat it when idle.
    m_needUpdating = false;
}

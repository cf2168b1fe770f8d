#pragma once
// The browser's own preview cache: the last previews made, first in first out, keyed by the
// path in lower case (so two spellings of one path share an entry). A hit does not refresh an
// entry's place: it is the order of making that decides which preview goes first.

#include <list>
#include <memory>
#include <utility>

#include "browser/FileBrowserCacheBase.h"
#include "browser/FileBrowserCacheItem.h"

class wxFileBrowserCache : public wxFileBrowserCacheBase
{
public:
    /// How many previews are kept before the oldest goes (one more can be held for a moment).
    static constexpr int kCapacity = 50;

    ~wxFileBrowserCache() override;

    void Clear() override;
    wxFileBrowserCacheItem* Find(const wxString& path) override;
    /// Appends the item; when more than the capacity are held already, the oldest is deleted.
    bool Add(wxFileBrowserCacheItem* item) override;
    bool Remove(wxFileBrowserCacheItem* item) override;

    /// Items added and not evicted or removed.
    int GetCount() const { return m_count; }

private:
    using Entry = std::pair<wxString, std::unique_ptr<wxFileBrowserCacheItem>>;

    std::list<Entry>::iterator FindEntry(const wxString& key);

    int m_count = 0;
    std::list<Entry> m_items;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserCache);
};

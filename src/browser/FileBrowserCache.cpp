/*
 * Keeps items in a list in order of adding and searches it from the front, comparing lower-case
 * paths. An item already held for a path is not replaced by Add, and Find returns the earlier one.
 */
#include "browser/FileBrowserCache.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserCache, wxFileBrowserCacheBase);

wxFileBrowserCache::~wxFileBrowserCache()
{
    Clear();
}

void wxFileBrowserCache::Clear()
{
    m_items.clear();
    m_count = 0;
}

std::list<wxFileBrowserCache::Entry>::iterator wxFileBrowserCache::FindEntry(const wxString& key)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->first == key)
            return it;
    return m_items.end();
}

wxFileBrowserCacheItem* wxFileBrowserCache::Find(const wxString& path)
{
    auto it = FindEntry(path.Lower());
    return it == m_items.end() ? nullptr : it->second.get();
}

bool wxFileBrowserCache::Add(wxFileBrowserCacheItem* item)
{
    // Tested before appending, so the 51st item is still added freely and the 52nd pushes out the
    // first. An eviction and an addition cancel out, which leaves m_count unchanged.
    if (int(m_items.size()) > kCapacity)
        m_items.pop_front();
    else
        ++m_count;
    m_items.emplace_back(item->GetPath().Lower(), std::unique_ptr<wxFileBrowserCacheItem>(item));
    return true;
}

bool wxFileBrowserCache::Remove(wxFileBrowserCacheItem* item)
{
    auto it = FindEntry(item->GetPath().Lower());
    if (it == m_items.end() || !it->second)
        return false;
    // Erasing deletes the stored item, which may be the very one passed in, so the caller must not
    // use it afterwards.
    m_items.erase(it);
    --m_count;
    return true;
}

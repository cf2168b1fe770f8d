#pragma once
// Where the file browser keeps previews between selections, by path. The cache owns the items
// added to it.

#include <wx/object.h>
#include <wx/string.h>

class wxFileBrowserCacheItem;

class wxFileBrowserCacheBase : public wxObject
{
public:
    /// Deletes every item.
    virtual void Clear() = 0;
    /// The item stored for path, or null.
    virtual wxFileBrowserCacheItem* Find(const wxString& path) = 0;
    /// Takes the item; the cache owns it from then on.
    virtual bool Add(wxFileBrowserCacheItem* item) = 0;
    /// Deletes the item stored under item's path; false when there is none.
    virtual bool Remove(wxFileBrowserCacheItem* item) = 0;

    wxDECLARE_ABSTRACT_CLASS(wxFileBrowserCacheBase);
};

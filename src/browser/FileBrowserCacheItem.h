#pragma once
// One cached preview: the file it belongs to and the file's modification time when the preview
// was made. A preview whose file has changed since is no longer valid and is made again.

#include <wx/object.h>
#include <wx/string.h>

class wxFileBrowserCacheItem : public wxObject
{
public:
    explicit wxFileBrowserCacheItem(const wxString& path = wxString()) : m_path(path) {}

    /// The full path of the file the preview belongs to; the cache's key.
    const wxString& GetPath() const { return m_path; }
    /// 0 until UpdateTimeStamp; the file's modification time in nanoseconds after it.
    long long GetTimeStamp() const { return m_timeStamp; }
    /// True while the file is as it was when the stamp was taken (or no stamp was taken).
    virtual bool IsValid() const;
    /// Takes the file's modification time now and returns it.
    virtual long long UpdateTimeStamp();

    /// The modification time of the file at path in nanoseconds (the second alone would miss a
    /// picture replaced within the same second); -1 when the file cannot be queried.
    static long long GetFileTime(const wxString& path);

private:
    wxString m_path;
    long long m_timeStamp = 0;

    wxDECLARE_CLASS(wxFileBrowserCacheItem);
};

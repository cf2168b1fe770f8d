/*
 * Compares a stored modification time with the file's present one to tell whether a preview is
 * still current.
 */
#include "browser/FileBrowserCacheItem.h"

#include <sys/stat.h>

wxIMPLEMENT_CLASS(wxFileBrowserCacheItem, wxObject);

bool wxFileBrowserCacheItem::IsValid() const
{
    // A stamp of -1, taken from a file that could not be queried, stays valid only while the query
    // keeps failing.
    return m_timeStamp == 0 || m_timeStamp == GetFileTime(m_path);
}

long long wxFileBrowserCacheItem::UpdateTimeStamp()
{
    m_timeStamp = GetFileTime(m_path);
    return m_timeStamp;
}

long long wxFileBrowserCacheItem::GetFileTime(const wxString& path)
{
    struct stat status;
    if (stat(path.fn_str(), &status) != 0)
        return -1;
    // Widened before multiplying: 2 seconds and 5 nanoseconds give 2000000005, too large for 32
    // bits.
    return static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
}

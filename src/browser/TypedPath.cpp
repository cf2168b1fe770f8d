/*
 * Turns typed text into an absolute path and tells whether a path has a dot-named part.
 */
#include "browser/TypedPath.h"

#include <wx/filename.h>

wxString klResolveTypedPath(const wxString& typed, const wxString& folder, const wxString& home)
{
    wxString path = wxString(typed).Trim(true).Trim(false);
    if (path.empty())
        return path;
    // Only a bare "~" or "~/" counts: "~/a" becomes home plus "/a", while "~bob" stays a relative
    // name.
    if (path == "~" || path.StartsWith("~/"))
        path = home + path.Mid(1);
    wxFileName name(path);
    if (!name.IsAbsolute())
        name.MakeAbsolute(folder);
    name.Normalize(wxPATH_NORM_DOTS);
    wxString full = name.GetFullPath();
    // The length test keeps the root "/" whole.
    while (full.length() > 1 && full.EndsWith("/"))
        full.RemoveLast();
    return full;
}

bool klIsHiddenPath(const wxString& path)
{
    const wxFileName name(path);
    if (name.GetFullName().StartsWith("."))
        return true;
    for (const wxString& folder : name.GetDirs())
        if (folder.StartsWith("."))
            return true;
    return false;
}

/*
 * Finds the data folder from the executable's path and turns names inside it into paths.
 * klProgramDirFromExecutable works on text alone, apart from the dirExists callback, while
 * klMakeProgramPath looks at the disk to correct the case of names. Both slashes count as
 * separators throughout.
 */
#include "platform/ProgramPath.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

namespace {

// Folders a development build runs from; the data is one level up.
const char* const kBuildFolderSuffixes[] = {"DEBUG",      "DEBUGSTABLE", "RELEASE",
                                            "RELEASESTABLE", "RELEASEDEV", "DEBUGDEV"};

bool IsSeparator(wxUniChar c)
{
    return c == '/' || c == '\\';
}

wxString DirectoryPart(const wxString& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == wxString::npos ? wxString() : path.Left(slash);
}

// Only the end of the path is compared, in upper case, so "/opt/game/Release" matches and so does
// a folder called "MyRelease".
bool EndsWithBuildFolder(const wxString& dir)
{
    wxString upper = dir.Upper();
    for (const char* suffix : kBuildFolderSuffixes)
        if (upper.EndsWith(suffix))
            return true;
    return false;
}

// The entry of dir whose name equals name without regard to case, or empty.
wxString FindEntryIgnoringCase(const wxString& dir, const wxString& name)
{
    wxDir listing;
    if (!wxDir::Exists(dir) || !listing.Open(dir))
        return wxString();
    wxString entry;
    for (bool more = listing.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = listing.GetNext(&entry))
        if (entry.CmpNoCase(name) == 0)
            return entry;
    return wxString();
}

}  // namespace

wxString klGetExecutablePath()
{
    return wxStandardPaths::Get().GetExecutablePath();
}

// For "/usr/bin/mosaiko" the folder is "/usr/bin" and "/usr/share/mosaiko" is tried. For
// "/opt/game/Release/mosaiko" the build folder is dropped first, so "/opt/share/mosaiko" is tried
// and "/opt/game" is the fallback.
wxString klProgramDirFromExecutable(const wxString& executablePath,
                                    const std::function<bool(const wxString&)>& dirExists)
{
    wxString dir = DirectoryPart(executablePath);
    if (EndsWithBuildFolder(dir))
        dir = DirectoryPart(dir);
    // An installed layout (and the build tree) keeps the data in ../share/mosaiko beside bin/.
    wxString parent = DirectoryPart(dir);
    // A folder without a separator has an empty parent, which would turn the candidate into
    // "/share/mosaiko" at the root of the file system.
    if (dir.find_first_of("/\\") != wxString::npos) {
        wxString shared = parent + "/share/mosaiko";
        if (dirExists(shared))
            return shared;
    }
    return dir;
}

wxString klJoinProgramPath(const wxString& dir, const wxString& relative)
{
    wxString rel = relative;
    rel.Replace("\\", "/");
    if (dir.empty())
        return rel;
    if (rel.empty())
        return dir;
    bool dirEnds = IsSeparator(dir.Last());
    bool relStarts = rel[0] == '/';
    if (dirEnds && relStarts)
        return dir + rel.Mid(1);
    if (dirEnds || relStarts)
        return dir + rel;
    return dir + "/" + rel;
}

wxString klMakeProgramPath(const wxString& dir, const wxString& relative)
{
    wxString joined = klJoinProgramPath(dir, relative);
    // An exact match needs no folder listing, and an empty dir gives no folder to list.
    if (wxFileName::Exists(joined) || dir.empty())
        return joined;

    // Walks down one component at a time, listing a folder only where the exact name is absent.
    // With "Data/a.PNG" on disk under "/g", "data/A.png" becomes "/g/Data" and then
    // "/g/Data/a.PNG". One component without a match abandons the walk and returns the path as
    // first joined, dropping corrections already made.
    wxString resolved = dir;
    wxStringTokenizer parts(relative, "/\\", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens()) {
        wxString part = parts.GetNextToken();
        wxString next = klJoinProgramPath(resolved, part);
        if (!wxFileName::Exists(next)) {
            wxString match = FindEntryIgnoringCase(resolved, part);
            if (match.empty())
                return joined;
            next = klJoinProgramPath(resolved, match);
        }
        resolved = next;
    }
    // Keep a trailing separator the caller asked for.
    if (!relative.empty() && IsSeparator(relative.Last()))
        resolved += "/";
    return resolved;
}

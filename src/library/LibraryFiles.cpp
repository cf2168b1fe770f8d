/*
 * Gives the library loaders their access to folders and description files. Listing, config reading
 * and path joining work together: names from a listing carry no folder and have to be joined to it
 * before they are opened. Failures come back as false, null or an empty list, and wxWidgets' own
 * log messages are silenced around folder access, so reporting is left to the caller.
 */
#include "library/LibraryFiles.h"

#include <algorithm>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "formats/FileBytes.h"
#include "platform/ConfigStore.h"
#include "platform/Paths.h"

namespace {

// A description file holds a few lines; anything much larger is no description.
constexpr std::size_t kMaxConfigBytes = 1024 * 1024;

} // namespace

wxString klJoinLibraryPath(const wxString& folder, const wxString& name)
{
    // An empty folder yields the bare name, not a path from the root.
    if (folder.empty() || folder.EndsWith("/"))
        return folder + name;
    return folder + "/" + name;
}

bool klCanOpenLibraryFolder(const wxString& folder)
{
    wxLogNull quiet;
    wxDir dir;
    return wxDir::Exists(folder) && dir.Open(folder);
}

wxArrayString klListLibraryFolder(const wxString& folder, int flags, const wxString& pattern)
{
    wxArrayString names;
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, flags); more; more = dir.GetNext(&name)) {
        // wxDIR_FILES alone can also return entries that are not regular files, hence the second
        // test.
        if (!(flags & wxDIR_FILES) || klIsRegularFile(klJoinLibraryPath(folder, name)))
            names.Add(name);
    }
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int c = a.CmpNoCase(b);
        // Names that differ only in case are ordered by an exact comparison, so their order is
        // fixed too.
        return c != 0 ? c < 0 : a.Cmp(b) < 0;
    });
    return names;
}

wxArrayString klSplitLibraryList(const wxString& value)
{
    wxArrayString tokens;
    if (value.empty())
        return tokens;
    wxString token;
    for (wxUniChar c : value) {
        if (c == ',' || c == ':' || c == ';') {
            tokens.Add(token);
            token.clear();
        } else {
            token += c;
        }
    }
    // The last token is added even when empty: "a,b;" gives "a", "b" and "", and "a,,b" keeps its
    // empty middle token.
    tokens.Add(token);
    return tokens;
}

std::unique_ptr<wxFileConfig> klOpenLibraryConfig(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    // The file type is tested before reading, and a file that does not read as Ok within the size
    // limit counts as no description.
    if (!klIsRegularFile(path) || klReadFileBytes(path, kMaxConfigBytes, bytes) != klFileBytesResult::Ok)
        return nullptr;
    auto config = klParseConfigBytes(bytes.data(), bytes.size());
    // Library files are plain text: a "$" in a description is not an environment variable.
    config->SetExpandEnvVars(false);
    return config;
}

wxBitmapType klImageTypeFromName(const wxString& name)
{
    // Only the name is looked at, not the content: "Photo.JPG" gives JPEG whatever the file holds.
    const wxString ext = wxFileName(name).GetExt().Lower();
    if (ext == "jpg" || ext == "jpeg")
        return wxBITMAP_TYPE_JPEG;
    if (ext == "gif")
        return wxBITMAP_TYPE_GIF;
    if (ext == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (ext == "png")
        return wxBITMAP_TYPE_PNG;
    if (ext == "pcx")
        return wxBITMAP_TYPE_PCX;
    if (ext == "tif" || ext == "tiff")
        return wxBITMAP_TYPE_TIFF;
    return wxBITMAP_TYPE_INVALID;
}

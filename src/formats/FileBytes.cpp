/*
 * Loads a file into memory, whole or only its start, through one helper whose wholeOnly flag
 * decides whether a file over the limit is refused or cut. The vector is emptied first, so it
 * holds bytes only when the result is Ok.
 */
#include "formats/FileBytes.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace {

klFileBytesResult ReadFile(const wxString& path, std::size_t maxBytes, bool wholeOnly,
                           std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // wxFile logs its own errors; they are muted until the function returns, leaving the result as
    // the only report.
    wxLogNull quiet;
    if (!wxFileExists(path))
        return klFileBytesResult::CannotOpen;
    wxFile file(path, wxFile::read);
    if (!file.IsOpened())
        return klFileBytesResult::CannotOpen;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return klFileBytesResult::CannotOpen;
    if (std::uint64_t(length) > maxBytes && wholeOnly)
        return klFileBytesResult::TooLarge;
    // A 5000-byte file with a limit of 512 gives 512 bytes here; an empty file gives Ok and no
    // bytes.
    bytes.resize(std::size_t(std::min<std::uint64_t>(std::uint64_t(length), maxBytes)));
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
        bytes.clear();
        return klFileBytesResult::CannotOpen;
    }
    return klFileBytesResult::Ok;
}

} // namespace

klFileBytesResult klReadFileBytes(const wxString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    return ReadFile(path, maxBytes, true, bytes);
}

klFileBytesResult klReadFileStart(const wxString& path, std::size_t count, std::vector<std::uint8_t>& bytes)
{
    return ReadFile(path, count, false, bytes);
}

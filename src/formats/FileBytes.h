#pragma once
// Our readers parse files from memory: the whole file is read first, after its size was checked
// against what the kind of file can reasonably hold.

#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/string.h>

enum class klFileBytesResult
{
    Ok,
    CannotOpen,  ///< missing, a folder, unreadable, or a read error
    TooLarge,    ///< larger than the caller's limit; nothing was read
};

/// Reads the whole file, unless it is larger than maxBytes.
klFileBytesResult klReadFileBytes(const wxString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);
/// Reads at most the first count bytes (fewer when the file is shorter).
klFileBytesResult klReadFileStart(const wxString& path, std::size_t count, std::vector<std::uint8_t>& bytes);

#pragma once
// The settings store: a wxFileConfig on one local file, opened anew for each load or save, and
// the parser of the game's other key=value files (".cnf" and theme files).
//
// These files may have been edited by hand. wx stops with an assertion on a line with an empty
// key and on a group that appears twice, so the text is cleaned before wx sees it: such lines
// are left out like any other bad line, and the entries of a repeated group join its first
// appearance.

#include <cstddef>
#include <memory>
#include <wx/fileconf.h>

/// Opens the store on file, creating its folder first. Values are taken literally (no
/// environment variables expanded), so paths with "$" survive. An unreadable file reads as an
/// empty store.
std::unique_ptr<wxFileConfig> klOpenConfigStore(const wxString& file);
/// Writes a store opened by klOpenConfigStore through a safe save (a new file beside it renamed
/// over it), and only when its text changed since it was read or last written. Nothing is
/// written when it is not flushed. False when the write failed; the old file is then kept.
bool klFlushConfigStore(wxFileConfig& config);

/// Reads the bytes of a key=value file as wxFileConfig does, cleaned as described above.
std::unique_ptr<wxFileConfig> klParseConfigBytes(const void* data, std::size_t size);

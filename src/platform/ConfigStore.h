#pragma once
// The settings store: a wxFileConfig on one local file, opened anew for each load or save.

#include <cstddef>
#include <memory>
#include <wx/fileconf.h>

/// Opens the store on file, creating its folder first. Values are taken literally (no
/// environment variables expanded), so paths with "$" survive.
std::unique_ptr<wxFileConfig> klOpenConfigStore(const wxString& file);
/// Writes the store to disk without wx's log popping up a dialog; false when the write failed.
bool klFlushConfigStore(wxFileConfig& config);

/// Reads the bytes of a key=value file (a ".cnf" or theme file) as wxFileConfig does, except that
/// a line with an empty key is left out like any other bad line: wx would stop on it with an
/// assertion.
std::unique_ptr<wxFileConfig> klParseConfigBytes(const void* data, std::size_t size);

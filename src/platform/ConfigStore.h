#pragma once
// The settings store: a wxFileConfig on one local file, opened anew for each load or save.

#include <memory>
#include <wx/fileconf.h>

/// Opens the store on file, creating its folder first. Values are taken literally (no
/// environment variables expanded), so paths with "$" survive.
std::unique_ptr<wxFileConfig> klOpenConfigStore(const wxString& file);
/// Writes the store to disk without wx's log popping up a dialog; false when the write failed.
bool klFlushConfigStore(wxFileConfig& config);

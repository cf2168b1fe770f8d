#pragma once
// Packing files into a zip archive in-process.

#include <wx/arrstr.h>
#include <wx/string.h>

/// Writes zipPath holding each of files under its name alone (no folders). On failure nothing
/// is left at zipPath and false is returned.
bool klWriteZip(const wxString& zipPath, const wxArrayString& files);

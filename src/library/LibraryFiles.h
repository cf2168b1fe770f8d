#pragma once
// Small helpers the puzzle library shares while reading its folders and ".cnf" files.

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/string.h>

class wxFileConfig;

/// folder + "/" + name, without doubling a separator the folder already ends with.
wxString klJoinLibraryPath(const wxString& folder, const wxString& name);

/// True when the folder exists and can be listed.
bool klCanOpenLibraryFolder(const wxString& folder);

/// The non-hidden entries of a folder (flags: wxDIR_DIRS or wxDIR_FILES, which lists regular files
/// only), sorted by name without regard to case so that the library's order does not depend on
/// the file system.
wxArrayString klListLibraryFolder(const wxString& folder, int flags, const wxString& pattern = wxEmptyString);

/// Splits a list value at ",", ":" and ";". Tokens stay as written (no trimming); an empty value
/// is an empty list.
wxArrayString klSplitLibraryList(const wxString& value);

/// Opens a ".cnf" file (key=value lines without groups) for reading only; null when it cannot be read.
std::unique_ptr<wxFileConfig> klOpenLibraryConfig(const wxString& path);

/// The image type a file name's extension stands for (compared in lower case), or
/// wxBITMAP_TYPE_INVALID when it is not a picture.
wxBitmapType klImageTypeFromName(const wxString& name);

#pragma once
// A path the player types into the browser's location field, made into the full path the tree
// can open: "~" is the home folder, and a relative path starts in the folder the tree shows.

#include <wx/string.h>

/// The full path of typed (surrounding blanks dropped) seen from folder, with home for "~";
/// empty when nothing was typed.
wxString klResolveTypedPath(const wxString& typed, const wxString& folder, const wxString& home);
/// True when path, or a folder on the way to it, is hidden (its name starts with a dot): the
/// tree lists such names only when it shows hidden files.
bool klIsHiddenPath(const wxString& path);

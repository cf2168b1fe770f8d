#pragma once
// Handing addresses, pages and folders to the desktop's own programs.

#include <wx/string.h>

/// Opens a web address in the user's browser.
bool klOpenWebAddress(const wxString& url);
/// Opens a local HTML page (a full path) in the user's browser.
bool klOpenLocalPage(const wxString& path);
/// Shows a folder in the user's file manager.
bool klOpenFolder(const wxString& path);

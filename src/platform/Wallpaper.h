#pragma once
// Setting the desktop wallpaper through the desktop's own tool, with argument vectors only (no
// shell ever sees the picture's path).

#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

/// Commands that belong together (for example the light and dark picture of one desktop).
typedef std::vector<wxArrayString> klCommandGroup;

/// The ways to set picturePath as wallpaper on the desktop named by currentDesktop (the value
/// of XDG_CURRENT_DESKTOP, a list separated by ":"), in the order to try them: a known desktop
/// gets its own tool, an unknown one every tool. Xfce sets one property per monitor and
/// workspace; xfceProperties holds them (from "xfconf-query -l"), empty for the usual default.
std::vector<klCommandGroup> klWallpaperCommands(const wxString& currentDesktop, const wxString& picturePath,
                                                const wxArrayString& xfceProperties);

/// Sets the wallpaper; true when one group of commands was accepted by the desktop's tool.
bool klSetWallpaper(const wxString& picturePath);

#pragma once
// The player's own folders on Linux: configuration, per-user data and pictures, following the XDG
// base directory rules (environment variables, else the usual folders under the home folder).

#include <wx/string.h>

/// $XDG_CONFIG_HOME, else ~/.config.
wxString klGetConfigDir();
/// The game's settings file: <config dir>/mosaiko/settings.conf (the folder is not created here).
wxString klGetSettingsFile();
/// $XDG_DATA_HOME/mosaiko, else ~/.local/share/mosaiko: what the game writes for the player
/// (high scores, wallpaper, reports, image packs, new puzzles). Created when missing.
wxString klGetUserDataDir();
/// Where the copy of the puzzle being played is kept until it ends cleanly:
/// <user data dir>/Recovery (not created here).
wxString klGetRecoveryDir();
/// The user's pictures folder from the XDG user-dirs file, else the home folder.
wxString klGetPicturesDir();
/// Reads XDG_PICTURES_DIR from the text of a user-dirs.dirs file, with $HOME replaced by home.
/// Empty when the file does not name one.
wxString klParsePicturesDir(const wxString& userDirsText, const wxString& home);
/// Creates dir and any missing parents; true when it exists afterwards.
bool klEnsureDir(const wxString& dir);
/// True for a regular file or a link to one. Folders the game lists may hold pipes, sockets or
/// devices under any name; opening one to read could wait forever, so listings skip them.
bool klIsRegularFile(const wxString& path);

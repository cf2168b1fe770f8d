#pragma once
// The player's language. The game's texts and wx's own buttons come from gettext catalogues
// chosen by LANGUAGE, LC_ALL, LC_MESSAGES or LANG, even where the system has no locale of that
// language (a fresh Debian has only C.UTF-8); dates and numbers follow the system locale where
// it exists.

#include <wx/arrstr.h>
#include <wx/string.h>

/// The folder of the catalogues for the data folder programDir: an installed layout (and the
/// build tree) keeps them in "share/locale" beside "share/mosaiko"; any other folder holds its
/// own "locale".
wxString klLocaleDirFromProgramDir(const wxString& programDir);

/// The language LANGUAGE (a list such as "fr_CA:de") asks for among the catalogues available
/// (and English, which needs none): "en", a name from available, or "" when LANGUAGE names none
/// of them and LC_ALL, LC_MESSAGES or LANG decide. As with gettext, an English entry stops the
/// search, so that LANGUAGE=en keeps a German desktop's game English.
wxString klLanguageFromList(const wxString& languageList, const wxArrayString& available);

/// Sets the C library's locale from the environment and loads the game's catalogue from
/// localeDir (then the system's) and wx's own, for the player's language. Loading again (a
/// second game object in one process) replaces what was loaded.
void klUsePlayersLanguage(const wxString& localeDir);

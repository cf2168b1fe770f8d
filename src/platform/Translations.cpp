#include "platform/Translations.h"

#include <set>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace {

const char* const kCatalogue = "mosaiko";

// wx keeps its search prefixes for the whole process; each folder is added once.
void AddLookupFolder(const wxString& localeDir)
{
    static std::set<wxString> added;
    if (added.insert(localeDir).second)
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(localeDir);
}

}  // namespace

wxString klLocaleDirFromProgramDir(const wxString& programDir)
{
    wxString dir = programDir;
    while (dir.EndsWith("/") && dir.length() > 1)
        dir.RemoveLast();
    wxString share;
    if (dir.EndsWith("/share/mosaiko", &share))
        return share + "/share/locale";
    return dir + "/locale";
}

void klUsePlayersLanguage(const wxString& localeDir)
{
    {
        // Without the locale installed the C library stays in "C": dates and numbers keep their
        // plain form, and that is no reason to bother the player.
        wxLogNull quiet;
        wxUILocale::UseDefault();
    }
    AddLookupFolder(localeDir);
    // wx picks the language from LANGUAGE first (a list such as "de:fr"), then from LC_ALL,
    // LC_MESSAGES and LANG, and matches "de_AT" with a "de" catalogue; English needs none.
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    wxLogNull quiet;  // a language without a catalogue simply stays English
    translations->AddStdCatalog();
    translations->AddCatalog(kCatalogue, wxLANGUAGE_ENGLISH_US);
}

#include "platform/Translations.h"

#include <set>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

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

wxString klLanguageFromList(const wxString& languageList, const wxArrayString& available)
{
    for (const wxString& entry : wxSplit(languageList, ':', '\0')) {
        // "de_DE.UTF-8@euro" is "de_DE"; a catalogue may serve the region or the whole language.
        const wxString name = entry.BeforeFirst('.').BeforeFirst('@');
        const wxString language = name.BeforeFirst('_');
        if (language == "en")
            return language;
        for (const wxString& candidate : {name, language})
            if (!candidate.empty() && available.Index(candidate) != wxNOT_FOUND)
                return candidate;
    }
    return wxString();
}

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
    // wx itself reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, and matches "de_AT" with a
    // "de" catalogue; but it would pass over an English LANGUAGE entry to a German LANG.
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    wxString languageList;
    if (wxGetEnv("LANGUAGE", &languageList)) {
        const wxArrayString available = translations->GetAvailableTranslations(kCatalogue);
        const wxString language = klLanguageFromList(languageList, available);
        if (!language.empty())
            translations->SetLanguage(language);
    }
    wxLogNull quiet;  // a language without a catalogue simply stays English
    translations->AddStdCatalog();
    translations->AddCatalog(kCatalogue, wxLANGUAGE_ENGLISH_US);
}

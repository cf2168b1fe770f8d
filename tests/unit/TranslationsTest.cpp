/*
 * Checks the game's German and French texts: where catalogues are looked for, which language a
 * list selects, which strings stay untranslated and how finishing times are worded. Tests that
 * need a catalogue hold a PlayersLanguage for one loop pass. It changes the process-wide LANGUAGE
 * variable and translations object, and its destructor undoes both, so no language carries over
 * into the next pass.
 */
#include <gtest/gtest.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "play/CompletionTexts.h"
#include "platform/Translations.h"

namespace {

// Loads the built catalogues for language as the game's start-up does, and goes back to the
// untranslated texts afterwards.
class PlayersLanguage
{
public:
    explicit PlayersLanguage(const char* language)
    {
        // Whether LANGUAGE existed is kept apart from its value, so a variable that was unset is
        // removed again instead of being left empty.
        m_hadLanguage = wxGetEnv("LANGUAGE", &m_language);
        // The loading call receives only a folder, so the language has to be in the environment
        // before it runs.
        wxSetEnv("LANGUAGE", language);
        klUsePlayersLanguage(klLocaleDirFromProgramDir(MOSAIKO_DATA_DIR));
    }
    ~PlayersLanguage()
    {
        if (m_hadLanguage)
            wxSetEnv("LANGUAGE", m_language);
        else
            wxUnsetEnv("LANGUAGE");
        // wxWidgets deletes the installed translations object here; without one, lookups return
        // the source text.
        wxTranslations::Set(nullptr);
    }

private:
    bool m_hadLanguage;
    wxString m_language;
};

} // namespace

TEST(Translations, CataloguesLieBesideTheDataFolder)
{
    // A folder ending in share/mosaiko, with or without a trailing slash, maps to its sibling
    // locale; the last one gets a locale folder inside itself.
    const struct {
        const char* programDir;
        const char* localeDir;
    } cases[] = {
        {"/usr/share/mosaiko", "/usr/share/locale"},
        {"/opt/games/share/mosaiko/", "/opt/games/share/locale"},
        {"/home/ann/build/share/mosaiko", "/home/ann/build/share/locale"},
        {"/home/ann/Mosaiko", "/home/ann/Mosaiko/locale"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klLocaleDirFromProgramDir(c.programDir), c.localeDir) << c.programDir;
}

// File names and folder names pass through the lookup too; a translation of them would make
// the game look for files that are not there or unpack packs twice.
TEST(Translations, FileNamesStayAsTheyAreInEveryLanguage)
{
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        PlayersLanguage speaking(language);
        // Guards the loop below, whose checks would also pass if no catalogue had been loaded.
        EXPECT_NE(wxGetTranslation("&File"), "&File") << "the catalogue is loaded";
        for (const char* name : {"puzzle", "image", "splash256.jpg", "Image Pack"})
            EXPECT_EQ(wxGetTranslation(name), name);
    }
}

TEST(Translations, FinishingTimesTakeEachLanguagesPluralForms)
{
    // Zero hours are left out but zero seconds are not: 120000 ms reads as 2 minutes and 0
    // seconds.
    const struct {
        const char* language;
        int timerMode, countdown, elapsed;
        const char* message;
    } cases[] = {
        {"de", 1, 0, 3725000, "Sie haben das Puzzle in 1 Stunde, 2 Minuten und 5 Sekunden gelöst."},
        {"de", 1, 0, 61000, "Sie haben das Puzzle in 1 Minute und 1 Sekunde gelöst."},
        {"de", 2, 600000, 120000, "Sie haben die Uhr geschlagen und das Puzzle in 2 Minuten und 0 Sekunden gelöst."},
        {"fr", 1, 0, 7325000, "Vous avez terminé en 2 heures, 2 minutes et 5 secondes."},
        {"fr", 1, 0, 61000, "Vous avez terminé en 1 minute et 1 seconde."},
        // French counts zero as singular.
        {"fr", 2, 600000, 60000, "Vous avez battu la montre et terminé en 1 minute et 0 seconde."},
    };
    for (const auto& c : cases) {
        PlayersLanguage speaking(c.language);
        EXPECT_EQ(klCompletionMessage(c.timerMode, c.countdown, c.elapsed), wxString::FromUTF8(c.message))
            << c.language << " " << c.elapsed;
    }
}

TEST(Translations, LanguageListPicksTheFirstLanguageTheGameSpeaks)
{
    wxArrayString available;
    available.Add("de");
    available.Add("fr");
    // Entries are tried from left to right, ignoring region and encoding: pt_BR:de_AT.UTF-8 passes
    // over pt_BR and gives de. English is accepted although available does not list it.
    const struct {
        const char* list;
        const char* language;
    } cases[] = {
        {"de", "de"},
        {"fr_CA:de", "fr"},
        {"pt_BR:de_AT.UTF-8", "de"},
        {"en:de", "en"},
        {"en_GB", "en"},
        {"pt_BR:it", ""},  // LANG decides
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klLanguageFromList(c.list, available), c.language) << c.list;
}

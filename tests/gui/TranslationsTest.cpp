// The game speaks the player's language from its start-up on. A fresh Debian has no locale but
// C.UTF-8, so the language must come through even then: LANGUAGE picks it first, LANG next.
#include <map>
#include <wx/fileconf.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stockitem.h>

#include "GameTest.h"
#include "app/App.h"
#include "frame/MainFrame.h"

namespace {

/// The mnemonic letters of a menu's items (lower case), and the labels that carry each.
std::map<wxUniChar, wxArrayString> Mnemonics(const wxMenu& menu)
{
    std::map<wxUniChar, wxArrayString> letters;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        const wxString label = item->GetItemLabel().BeforeFirst('\t');
        const size_t amp = label.find('&');
        if (amp != wxString::npos && amp + 1 < label.length())
            letters[wxString(label[amp + 1]).Lower()[0]].Add(label);
    }
    return letters;
}

/// Every menu a player can open: the menu bar's, their sub-menus and the two tray menus.
std::vector<const wxMenu*> AllMenus(klApp& app, wxMenuBar& bar)
{
    std::vector<const wxMenu*> menus;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i)
        menus.push_back(bar.GetMenu(i));
    menus.push_back(app.GetPieceMenu());
    menus.push_back(app.GetBackgroundMenu());
    for (size_t i = 0; i < menus.size(); ++i)
        for (const wxMenuItem* item : menus[i]->GetMenuItems())
            if (item->GetSubMenu())
                menus.push_back(item->GetSubMenu());
    return menus;
}

} // namespace

using Translations = klGameTest;

TEST_F(Translations, MenusAndWxButtonsSpeakThePlayersLanguage)
{
    const struct {
        const char* language;  // LANGUAGE, "" for unset
        const char* lang;      // LANG; only C.UTF-8 exists on the test machine
        const char* fileMenu;
        const char* newItem;
        const char* cancel;  // wx's own stock label, from Debian's wx catalogue
    } cases[] = {
        {"de", "C.UTF-8", "Datei", "Neu...", "Abbrechen"},
        {"fr", "C.UTF-8", "Fichier", "Nouveau...", "Annuler"},
        {"", "de_DE.UTF-8", "Datei", "Neu...", "Abbrechen"},
        {"fr_CA:de", "en_US.UTF-8", "Fichier", "Nouveau...", "Annuler"},
        {"en", "de_DE.UTF-8", "File", "New...", "Cancel"},
        {"", "C.UTF-8", "File", "New...", "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::Format("LANGUAGE=%s LANG=%s", c.language, c.lang));
        SetPlayersLanguage(c.language, c.lang);
        ASSERT_TRUE(StartGame());
        wxMenuBar& bar = *Frame().GetMenuBar();
        EXPECT_EQ(bar.GetMenuLabelText(0), c.fileMenu);
        EXPECT_EQ(bar.FindItem(wxID_NEW)->GetItemLabelText(), c.newItem);
        EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), c.cancel);
        ASSERT_TRUE(StopGame());
    }
}

TEST_F(Translations, EveryMenuKeepsItsMnemonicsApart)
{
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        SetPlayersLanguage(language);
        ASSERT_TRUE(StartGame());
        for (const wxMenu* menu : AllMenus(App(), *Frame().GetMenuBar()))
            for (const auto& [letter, labels] : Mnemonics(*menu))
                EXPECT_EQ(labels.size(), 1u) << "&" << wxString(letter) << " in " << wxJoin(labels, '|');
        ASSERT_TRUE(StopGame());
    }
}

TEST_F(Translations, SettingsFileReadsTheSameInEveryLanguage)
{
    std::map<wxString, wxString> files;
    for (const char* language : {"en", "de", "fr"}) {
        SetPlayersLanguage(language);
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(StopGame());
        wxFFile file(GetSettingsFile());
        ASSERT_TRUE(file.ReadAll(&files[language], wxConvUTF8));
        // Each language starts as a first run.
        for (const char* folder : {"/config", "/data"}) {
            ASSERT_TRUE(wxFileName::Rmdir(m_folder + folder, wxPATH_RMDIR_RECURSIVE));
            ASSERT_TRUE(wxFileName::Mkdir(m_folder + folder));
        }
    }
    EXPECT_NE(files["en"].Find("InitialLayout=Random"), wxNOT_FOUND) << files["en"];
    EXPECT_EQ(files["de"], files["en"]);
    EXPECT_EQ(files["fr"], files["en"]);
}

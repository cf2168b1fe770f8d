/*
 * Tests where the program looks for its settings, its data and the user's pictures. The folders
 * depend on environment variables, which belong to the whole process, so each test sets them
 * through objects that put the old values back, and points them at a temporary folder.
 */
#include <gtest/gtest.h>
#include <wx/utils.h>

#include "TempDir.h"
#include "platform/Paths.h"

namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class EnvOverride
{
public:
    EnvOverride(const wxString& name, const wxString& value) : m_name(name), m_had(wxGetEnv(name, &m_old))
    {
        wxSetEnv(name, value);
    }
    ~EnvOverride()
    {
        // A variable that was unset is removed again, as setting it to an empty string would not
        // be the same.
        if (m_had)
            wxSetEnv(m_name, m_old);
        else
            wxUnsetEnv(m_name);
    }

private:
    wxString m_name;
    wxString m_old;
    // Must stay declared after m_old: members are initialised in this order, and wxGetEnv writes
    // into m_old while m_had is being set.
    bool m_had;
};

}  // namespace

TEST(Paths, PicturesFolderComesFromTheUserDirsFile)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // $HOME is replaced by the folder passed in and a slash at the end is dropped. The home folder
    // itself, a relative path or a missing entry gives an empty result.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
        {"  XDG_PICTURES_DIR=\"$HOME/Bilder\"  \n", "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/data/photos/\"", "/data/photos"},
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"", "/home/ann/New"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", ""},
        {"XDG_PICTURES_DIR=\"relative/path\"", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(klParsePicturesDir(c.text, "/home/ann"), c.expected) << c.text;
}

TEST(Paths, FoldersFollowTheXdgVariablesAndIgnoreRelativeOnes)
{
    klTestTempDir dir;
    {
        EnvOverride config("XDG_CONFIG_HOME", dir / "conf");
        EnvOverride data("XDG_DATA_HOME", dir / "data");
        EXPECT_EQ(klGetConfigDir(), dir / "conf");
        EXPECT_EQ(klGetSettingsFile(), dir / "conf/mosaiko/settings.conf");
        EXPECT_EQ(klGetUserDataDir(), dir / "data/mosaiko");
        // Asking for the data folder also creates it.
        EXPECT_TRUE(wxDirExists(dir / "data/mosaiko"));
    }
    EnvOverride home("HOME", dir.Path());
    EnvOverride config("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(klGetConfigDir(), dir / ".config");
}

TEST(Paths, PicturesFolderFallsBackToHomeWhenMissing)
{
    klTestTempDir dir;
    EnvOverride home("HOME", dir.Path());
    EnvOverride config("XDG_CONFIG_HOME", dir / "conf");
    dir.Write("conf/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
    EXPECT_EQ(klGetPicturesDir(), dir.Path());
    ASSERT_TRUE(klEnsureDir(dir / "Pictures"));
    // Nothing but the folder has changed since the first call, so the answer can't be remembered
    // between calls.
    EXPECT_EQ(klGetPicturesDir(), dir / "Pictures");
}

/*
 * Exercises the settings object against real files: defaults, loading, saving, copying and the
 * naming of new puzzle files. A test usually makes a SettingsFixture, writes a store if it needs
 * one, calls Init to set the default paths, then loads or saves and reads single keys back from
 * disk. Loading also writes: it sets Misc/RunningProgram to 1, and saving sets it back to 0, so
 * the next load can tell whether the last run ended properly. The later tests watch wx assertions,
 * file replacement and a saving process killed midway.
 */
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "TempDir.h"
#include "settings/Settings.h"
#include "platform/MessageBox.h"

namespace {

// The order matters: these are the positions in m_sounds, so index 2 is "Drop Piece" and index 3
// "Connect Piece" throughout the tests.
const char* const kDefaultEvents[] = {"Start Program", "Exit Program", "Drop Piece", "Connect Piece",
                                      "Disconnect Piece", "Finish Puzzle", "Time's Up"};

// A settings object prepared the way the application prepares it, on files inside a temporary
// folder: program data in "program", the player's data in "data", the store in "settings.conf".
struct SettingsFixture {
    klTestTempDir dir;
    wxString configFile = dir / "config/mosaiko/settings.conf";
    wxString sisterIni = dir / "config/glimmerwall.ini";

    // Call this before Load. It places the default paths inside the temporary folder, and values
    // found in the store then replace them.
    void Init(klSettings& settings) { settings.InitDefaultPaths(dir / "program", dir / "data"); }
    // The path repeats the one in configFile, as Write takes it relative to the temporary folder.
    // Change both together, or Load will find no store.
    void WriteStore(const std::string& text) { dir.Write("config/mosaiko/settings.conf", text); }

    std::unique_ptr<wxFileConfig> OpenStore() const
    {
        // A new object for each read parses the file again, so the tests see what is on disk and
        // not values cached from an earlier read.
        return std::make_unique<wxFileConfig>("", "", configFile, "", wxCONFIG_USE_LOCAL_FILE);
    }
    // The fallback of -99 is no value the tests expect, so a missing key cannot pass for a stored
    // 0 or 1.
    long ReadLong(const wxString& key, long fallback = -99) const { return OpenStore()->ReadLong(key, fallback); }
    wxString ReadString(const wxString& key) const { return OpenStore()->Read(key, "<missing>"); }
};

// Every stored member set to something other than its default.
void SetEveryStoredMember(klSettings& s)
{
    // Each value must differ from its default, or a key that is never saved would still compare
    // equal after loading. A new stored member needs a line here and one in ExpectSameStored.
    s.m_themeFilename = "/themes/wood.thi";
    s.m_lastFile = "/puzzles/Sunset.mko";
    s.m_puzzleDir = "/pictures/holiday";
    s.m_myPhotosDir = "/pictures";
    s.m_puzzlePackDir = "/packs";
    s.m_reportDir = "/reports";
    s.m_reportUserName = "Ann Reporter";
    s.m_reportEmail = "ann@example.org";
    s.m_reportVideoCard = "Radeon";
    s.m_askedAboutPackDir = true;
    s.m_userName = "Ann";
    s.m_frameStatus = 3;
    s.m_actionOnCompletion = 4;
    s.m_browserFilterIndex = 2;
    s.m_saveAsJPEG = false;
    s.m_showToolTips = false;
    s.m_acceleratedDrawing = true;
    s.m_pieceSize = "Large";
    s.m_puzzleSize = -1;
    s.m_puzzleSet = "Classic";
    s.m_lastPuzzle = "/pictures/cat.jpg";
    s.m_lastPuzzleEditorDir = "/editor";
    s.m_initialLayout = "Grid";
    s.m_adjustPuzzleSettings = false;
    s.m_loadLastPuzzle = false;
    s.m_showRestartDialog = false;
    s.m_timedPlayMode = "Beat the clock";
    s.m_timedPlayDuration = 25;
    s.m_edgeEffect = "Outline";
    s.m_pieceLook = "Classic";
    s.m_quickDragMode = true;
    s.m_snapDistance = 22;
    s.m_showToolBar = false;
    s.m_windowX = -5;
    s.m_windowY = 44;
    s.m_windowWidth = 1024;
    s.m_windowHeight = 768;
    s.m_showSplashScreen = true;
    s.m_previewSize = 250;
    s.m_previewX = 12;
    s.m_previewY = 13;
    s.m_smallToolbar = true;
    s.m_backgroundStyle = "Color";
    // The blank and the dollar sign are deliberate: wx's config classes can expand environment
    // variables in values they read, and this path must come back with $HOME unexpanded.
    s.m_backgroundBitmap = "/tiles/cork $HOME.jpg";
    s.m_backgroundColour.Set(255, 128, 0);
    s.m_soundsEnabled = false;
    // Needs at least three sounds in the list. Index 2 is "Drop Piece", which the copy test later
    // looks up by that name.
    s.m_sounds[2]->SetFileName("/my sounds/tick.wav");
    s.m_sounds[2]->Enable(false);
}

// Compares what the store keeps; the run state left out of copies is compared only when asked.
void ExpectSameStored(const klSettings& a, const klSettings& b, bool withRunState)
{
    EXPECT_EQ(a.m_themeFilename, b.m_themeFilename);
    EXPECT_EQ(a.m_puzzleDir, b.m_puzzleDir);
    EXPECT_EQ(a.m_myPhotosDir, b.m_myPhotosDir);
    EXPECT_EQ(a.m_puzzlePackDir, b.m_puzzlePackDir);
    EXPECT_EQ(a.m_reportDir, b.m_reportDir);
    EXPECT_EQ(a.m_reportUserName, b.m_reportUserName);
    EXPECT_EQ(a.m_reportEmail, b.m_reportEmail);
    EXPECT_EQ(a.m_reportVideoCard, b.m_reportVideoCard);
    EXPECT_EQ(a.m_askedAboutPackDir, b.m_askedAboutPackDir);
    EXPECT_EQ(a.m_userName, b.m_userName);
    EXPECT_EQ(a.m_actionOnCompletion, b.m_actionOnCompletion);
    EXPECT_EQ(a.m_browserFilterIndex, b.m_browserFilterIndex);
    EXPECT_EQ(a.m_saveAsJPEG, b.m_saveAsJPEG);
    EXPECT_EQ(a.m_showToolTips, b.m_showToolTips);
    EXPECT_EQ(a.m_acceleratedDrawing, b.m_acceleratedDrawing);
    EXPECT_EQ(a.m_pieceSize, b.m_pieceSize);
    EXPECT_EQ(a.m_puzzleSize, b.m_puzzleSize);
    EXPECT_EQ(a.m_puzzleSet, b.m_puzzleSet);
    EXPECT_EQ(a.m_lastPuzzle, b.m_lastPuzzle);
    EXPECT_EQ(a.m_initialLayout, b.m_initialLayout);
    EXPECT_EQ(a.m_adjustPuzzleSettings, b.m_adjustPuzzleSettings);
    EXPECT_EQ(a.m_loadLastPuzzle, b.m_loadLastPuzzle);
    EXPECT_EQ(a.m_showRestartDialog, b.m_showRestartDialog);
    EXPECT_EQ(a.m_timedPlayMode, b.m_timedPlayMode);
    EXPECT_EQ(a.m_timedPlayDuration, b.m_timedPlayDuration);
    EXPECT_EQ(a.m_edgeEffect, b.m_edgeEffect);
    EXPECT_EQ(a.m_pieceLook, b.m_pieceLook);
    EXPECT_EQ(a.m_quickDragMode, b.m_quickDragMode);
    EXPECT_EQ(a.m_snapDistance, b.m_snapDistance);
    EXPECT_EQ(a.m_showToolBar, b.m_showToolBar);
    EXPECT_EQ(a.m_windowX, b.m_windowX);
    EXPECT_EQ(a.m_windowY, b.m_windowY);
    EXPECT_EQ(a.m_windowWidth, b.m_windowWidth);
    EXPECT_EQ(a.m_windowHeight, b.m_windowHeight);
    EXPECT_EQ(a.m_showSplashScreen, b.m_showSplashScreen);
    EXPECT_EQ(a.m_previewSize, b.m_previewSize);
    EXPECT_EQ(a.m_previewX, b.m_previewX);
    EXPECT_EQ(a.m_previewY, b.m_previewY);
    EXPECT_EQ(a.m_smallToolbar, b.m_smallToolbar);
    EXPECT_EQ(a.m_backgroundStyle, b.m_backgroundStyle);
    EXPECT_EQ(a.m_backgroundBitmap, b.m_backgroundBitmap);
    EXPECT_EQ(a.m_backgroundColour, b.m_backgroundColour);
    EXPECT_EQ(a.m_soundsEnabled, b.m_soundsEnabled);
    // The loop indexes both lists by the same number, so unequal lengths must stop here. The
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(a.m_sounds.size(), b.m_sounds.size());
    for (size_t i = 0; i < a.m_sounds.size(); ++i) {
        EXPECT_EQ(a.m_sounds[i]->GetEventName(), b.m_sounds[i]->GetEventName());
        EXPECT_EQ(a.m_sounds[i]->GetFileName(), b.m_sounds[i]->GetFileName());
        EXPECT_EQ(a.m_sounds[i]->IsEnabled(), b.m_sounds[i]->IsEnabled());
    }
    // These three members describe one run and not a preference. Saving and loading keeps them,
    // copying a settings object does not, so callers pass true after a load and false after a
    // copy.
    if (withRunState) {
        EXPECT_EQ(a.m_lastFile, b.m_lastFile);
        EXPECT_EQ(a.m_frameStatus, b.m_frameStatus);
        EXPECT_EQ(a.m_lastPuzzleEditorDir, b.m_lastPuzzleEditorDir);
    }
}

}  // namespace

TEST(Settings, FirstRunKeepsDefaultsAndMarksTheGameRunning)
{
    SettingsFixture f;
    klSettings s;
    f.Init(s);
    ASSERT_TRUE(s.Load(f.configFile, f.sisterIni));

    EXPECT_TRUE(s.m_noStoredWindowPosition);
    // There was no store before, so this also shows that Load itself creates the file and writes
    // the mark to disk.
    EXPECT_EQ(f.ReadLong("Misc/RunningProgram"), 1);
    EXPECT_EQ(s.m_pieceSize, "Regular");
    EXPECT_EQ(s.m_puzzleSize, 40);
    EXPECT_EQ(s.m_puzzleSet, "Normal");
    EXPECT_EQ(s.m_edgeEffect, "Smart Outline");
    EXPECT_EQ(s.m_pieceLook, "Printed");
    EXPECT_EQ(s.m_snapDistance, 10);
    EXPECT_EQ(s.m_timedPlayMode, "No timer");
    EXPECT_TRUE(s.m_loadLastPuzzle);
    EXPECT_FALSE(s.m_showSplashScreen);
    EXPECT_EQ(s.m_windowX, 10);
    EXPECT_EQ(s.m_windowWidth, 620);
    EXPECT_EQ(s.m_frameStatus, 1);
    EXPECT_EQ(s.m_backgroundStyle, "Bitmap");
    EXPECT_EQ(s.m_backgroundColour, wxColour(120, 120, 120));
    EXPECT_EQ(s.m_outlineColour, wxColour(0, 0, 0));
    EXPECT_EQ(s.m_appDisplayName, "Glimmerwall Mosaiko");
    EXPECT_FALSE(s.m_userName.empty());

    // What the game writes goes to the player's data folder; what it reads stays beside the program.
    EXPECT_EQ(s.m_reportDir, f.dir / "data/Reports");
    EXPECT_EQ(s.m_puzzlePackDir, f.dir / "data/Glimmerwall/Images");
    // The puzzle folder and the editor folder both start out equal to the pack folder.
    EXPECT_EQ(s.m_puzzleDir, s.m_puzzlePackDir);
    EXPECT_EQ(s.m_lastPuzzleEditorDir, s.m_puzzlePackDir);
    EXPECT_EQ(s.m_backgroundBitmap, f.dir / "program/Backgrounds/CrackedMarble.jpg");
    ASSERT_EQ(s.m_sounds.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(s.m_sounds[i]->GetEventName(), kDefaultEvents[i]);
        EXPECT_TRUE(s.m_sounds[i]->GetFileName().StartsWith(f.dir / "program/sounds/"));
        EXPECT_TRUE(s.m_sounds[i]->IsEnabled());
    }
    EXPECT_EQ(s.m_sounds[3]->GetFileName(), f.dir / "program/sounds/ding03.wav");
}

TEST(Settings, EveryStoredKeySurvivesASaveAndALoad)
{
    SettingsFixture f;
    klSettings saved;
    f.Init(saved);
    SetEveryStoredMember(saved);
    // An eighth sound, beyond the seven defaults, must be stored and come back as well.
    saved.m_sounds.push_back(std::make_unique<klSound>("Shuffle", "/my sounds/shuffle.wav"));
    ASSERT_TRUE(saved.Save(f.configFile));

    klSettings loaded;
    f.Init(loaded);
    ASSERT_TRUE(loaded.Load(f.configFile, f.sisterIni));
    ExpectSameStored(saved, loaded, true);
    EXPECT_FALSE(loaded.m_noStoredWindowPosition);

    // Names and types as other tools of the game and older stores know them.
    EXPECT_EQ(f.ReadString("Style/BackgroundColour"), "FF8000");
    EXPECT_EQ(f.ReadString("AcceleratedDrawing"), "1");
    EXPECT_EQ(f.ReadString("Puzzle/PuzzleSize"), "-1");
    EXPECT_EQ(f.ReadString("Puzzle/TimedPlayMode"), "Beat the clock");
    // Sound keys count from 1 while m_sounds counts from 0: index 7 is stored as SoundEvent8, and
    // the sound disabled at index 2 as SoundEnabled3.
    EXPECT_EQ(f.ReadString("Sounds/SoundEvent8"), "Shuffle");
    EXPECT_EQ(f.ReadString("Sounds/SoundEnabled3"), "0");
    EXPECT_EQ(f.ReadLong("Misc/RunningProgram"), 1);  // the load marked the game running again
}

TEST(Settings, PlayersFromBeforeThePrintedLookKeepClassicPieces)
{
    // A store written by an earlier run without the key, one with it, and none at all.
    struct Case {
        const char* stored;  // null: no store
        const char* look;
    };
    // What decides is whether a store exists. One without the PieceLook key gives "Classic", no
    // store at all gives the default "Printed", and a stored look is taken as it stands.
    const Case cases[] = {
        {"[Misc]\nRunningProgram=0\n[Puzzle]\nEdgeEffect=Outline\n", "Classic"},
        {"[Misc]\nRunningProgram=0\n[Puzzle]\nPieceLook=Printed\n", "Printed"},
        {"[Misc]\nRunningProgram=0\n[Puzzle]\nPieceLook=Classic\n", "Classic"},
        {nullptr, "Printed"},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        if (c.stored) {
            // Opening a file for writing does not create its folders, so the path to the store has
            // to exist first.
            wxFileName::Mkdir(wxFileName(f.configFile).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            wxFFile file(f.configFile, "w");
            file.Write(c.stored);
        }
        klSettings s;
        f.Init(s);
        ASSERT_TRUE(s.Load(f.configFile, f.sisterIni));
        EXPECT_EQ(s.m_pieceLook, c.look) << (c.stored ? c.stored : "no store");
        // Saved, the choice is kept as it is.
        ASSERT_TRUE(s.Save(f.configFile));
        // Once saved, the key is in the store, so a later load reads the look directly and no
        // longer depends on the rule for a missing key.
        EXPECT_EQ(f.ReadString("Puzzle/PieceLook"), c.look);
    }
}

TEST(Settings, SavingMarksACleanExit)
{
    SettingsFixture f;
    klSettings s;
    f.Init(s);
    s.Load(f.configFile, f.sisterIni);
    // Load has just set the mark to 1; a successful save must turn it into 0.
    ASSERT_TRUE(s.Save(f.configFile));
    EXPECT_EQ(f.ReadLong("Misc/RunningProgram"), 0);
}

TEST(Settings, UncleanExitStopsReopeningTheLastPuzzle)
{
    struct Case {
        const char* store;
        bool expectLoadLast;
    };
    // Only a stored mark of 1 switches reopening off. A store without the mark counts as properly
    // ended, and a stored LoadLastPuzzle=0 stays 0 whatever the mark says.
    const Case cases[] = {
        {"[Misc]\nRunningProgram=1\n[Puzzle]\nLoadLastPuzzle=1\n", false},
        {"[Misc]\nRunningProgram=0\n[Puzzle]\nLoadLastPuzzle=1\n", true},
        {"[Puzzle]\nLoadLastPuzzle=1\n", true},
        {"[Misc]\nRunningProgram=0\n[Puzzle]\nLoadLastPuzzle=0\n", false},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.WriteStore(c.store);
        klSettings s;
        f.Init(s);
        s.Load(f.configFile, f.sisterIni);
        EXPECT_EQ(s.m_loadLastPuzzle, c.expectLoadLast) << c.store;
        EXPECT_EQ(f.ReadLong("Misc/RunningProgram"), 1);

        // The switch stays off across the next clean exit and start.
        s.Save(f.configFile);
        klSettings next;
        f.Init(next);
        // The save has reset the mark to 0, so a switch that is still off here must come from the
        // stored LoadLastPuzzle value and not from the mark.
        next.Load(f.configFile, f.sisterIni);
        EXPECT_EQ(next.m_loadLastPuzzle, c.expectLoadLast) << c.store;
    }
}

TEST(Settings, ColourIsSixHexDigitsInEitherCase)
{
    struct Case {
        const char* text;
        bool ok;
        wxColour expected;
    };
    const wxColour untouched(1, 2, 3);
    // Digits are read in pairs: "0a0B0c" gives 10, 11, 12. The blank, the minus sign and the 0x
    // prefix each stand in a text of six characters that a general number parser could accept, so
    // checking the length alone is not enough.
    const Case cases[] = {
        {"FF8000", true, wxColour(255, 128, 0)}, {"ff8000", true, wxColour(255, 128, 0)},
        {"0a0B0c", true, wxColour(10, 11, 12)},  {"000000", true, wxColour(0, 0, 0)},
        {"", false, untouched},                  {"FF80", false, untouched},
        {"FF80001", false, untouched},           {"GG0000", false, untouched},
        {" F8000", false, untouched},            {"-10000", false, untouched},
        {"0x1234", false, untouched},
    };
    for (const Case& c : cases) {
        wxColour colour = untouched;
        EXPECT_EQ(klSettings::ParseColour(c.text, colour), c.ok) << c.text;
        // A refused text must leave the caller's colour alone. That is how a bad value in the
        // store keeps the default.
        EXPECT_EQ(colour, c.expected) << c.text;
    }
    EXPECT_EQ(klSettings::ColourToString(wxColour(255, 128, 0)), "FF8000");
    // Values below 16 keep their leading zero; without it the text would be shorter than six
    // digits and ParseColour would refuse it.
    EXPECT_EQ(klSettings::ColourToString(wxColour(10, 11, 12)), "0A0B0C");
}

TEST(Settings, BadValuesInTheStoreKeepTheDefaults)
{
    SettingsFixture f;
    // One bad value of each kind: a word for a colour, a word for a number and an empty number.
    // None may end up as 0 or black.
    f.WriteStore("[Style]\nBackgroundColour=purple\n[Puzzle]\nPuzzleSize=big\n[Windows]\nWindowWidth=\n");
    klSettings s;
    f.Init(s);
    s.Load(f.configFile, f.sisterIni);
    EXPECT_EQ(s.m_backgroundColour, wxColour(120, 120, 120));
    EXPECT_EQ(s.m_puzzleSize, 40);
    EXPECT_EQ(s.m_windowWidth, 620);
}

TEST(Settings, StoredSnapDistanceIsHeldToTheChoices)
{
    const struct {
        const char* stored;
        int distance;
    } cases[] = {{"20", 20}, {"5", 5}, {"30", 30}, {"4", 5}, {"31", 30}, {"-3", 5}, {"500", 30}, {"near", 10}};
    for (const auto& c : cases) {
        SettingsFixture f;
        f.WriteStore(std::string("[Puzzle]\nSnapDistance=") + c.stored + "\n");
        klSettings s;
        f.Init(s);
        s.Load(f.configFile, f.sisterIni);
        EXPECT_EQ(s.m_snapDistance, c.distance) << c.stored;
    }
}

TEST(Settings, StoredSoundsMergeByEventNameAndStopAtTheFirstGap)
{
    SettingsFixture f;
    // Entry 1 names an event that exists by default and so changes that sound in place. Entries 2
    // and 3 are new and are appended. Entry 4 is absent, which ends the reading before entry 5.
    f.WriteStore(
        "[Sounds]\n"
        "SoundEvent1=Drop Piece\nSoundFilename1=/s/drop.wav\nSoundEnabled1=0\n"
        "SoundEvent2=Shuffle\nSoundFilename2=/s/shuffle.wav\n"
        "SoundEvent3=start program\nSoundFilename3=/s/lower.wav\n"
        "SoundEvent5=Finish Puzzle\nSoundFilename5=/s/never.wav\n");
    klSettings s;
    f.Init(s);
    s.Load(f.configFile, f.sisterIni);

    // Seven defaults plus the two appended sounds.
    ASSERT_EQ(s.m_sounds.size(), 9u);
    EXPECT_EQ(s.m_sounds[2]->GetEventName(), "Drop Piece");
    EXPECT_EQ(s.m_sounds[2]->GetFileName(), "/s/drop.wav");
    EXPECT_FALSE(s.m_sounds[2]->IsEnabled());
    EXPECT_EQ(s.m_sounds[7]->GetEventName(), "Shuffle");
    EXPECT_EQ(s.m_sounds[7]->GetFileName(), "/s/shuffle.wav");
    // Entry 2 has no SoundEnabled key, and a sound without one is enabled.
    EXPECT_TRUE(s.m_sounds[7]->IsEnabled());
    // Event names are matched exactly: another letter case is another event.
    EXPECT_EQ(s.m_sounds[8]->GetEventName(), "start program");
    EXPECT_EQ(s.m_sounds[0]->GetFileName(), f.dir / "program/sounds/dooropen01.wav");
    // Number 5 comes after the gap at 4.
    EXPECT_EQ(s.FindSound("Finish Puzzle")->GetFileName(), f.dir / "program/sounds/tada02.wav");
    EXPECT_EQ(s.FindSound("Nothing"), nullptr);
}

TEST(Settings, SisterProductNameReplacesTheUserName)
{
    struct Case {
        const char* ini;  // null: no ini file
        const char* expected;
    };
    // Group and key match in any letter case, and blanks and quotes around the value are dropped.
    // A missing file, a missing key or an empty name leaves the user name from the store in place.
    const Case cases[] = {
        {"[General]\nNAME=Ann\n", "Ann"},
        {"[general]\nname = \"Ann Lee\"\n", "Ann Lee"},
        {"[General]\nOTHER=1\n", "Stored"},
        {"[General]\nNAME=\n", "Stored"},
        {nullptr, "Stored"},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.WriteStore("[Misc]\nUserName=Stored\n");
        if (c.ini)
            f.dir.Write("config/glimmerwall.ini", c.ini);
        klSettings s;
        f.Init(s);
        s.Load(f.configFile, f.sisterIni);
        EXPECT_EQ(s.m_userName, c.expected);
    }
}

TEST(Settings, MissingThemeFallsBackToPlainColourWithAMessage)
{
    SettingsFixture f;
    f.WriteStore("[Style]\nBackgroundStyle=Theme\n[Files]\nThemeFilename=/nowhere/wood.thi\n");
    // Must exist before Load, which is where the message is raised.
    klMessageCatcher catcher;
    klSettings s;
    f.Init(s);
    s.Load(f.configFile, f.sisterIni);
    EXPECT_EQ(s.m_backgroundStyle, "Color");
    ASSERT_EQ(catcher.GetMessages().size(), 1u);
    EXPECT_EQ(catcher.GetTexts()[0],
              "Sorry, could not load the theme /nowhere/wood.thi.\nReverting to a plain colour background.");
    EXPECT_EQ(catcher.GetMessages()[0].caption, "Glimmerwall Mosaiko");
}

TEST(Settings, ThemeStyleWithoutAThemeFileFallsBackToPlainColourSilently)
{
    SettingsFixture f;
    f.WriteStore("[Style]\nBackgroundStyle=Theme\n");
    klMessageCatcher catcher;
    klSettings s;
    f.Init(s);
    s.Load(f.configFile, f.sisterIni);
    EXPECT_EQ(s.m_backgroundStyle, "Color");
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message, so the index is valid.
    EXPECT_TRUE(catcher.GetTexts().empty()) << catcher.GetTexts()[0];
}

TEST(Settings, InstalledThemeIsLoadedForTheTraysWhateverTheStyle)
{
    // A theme read only for the "Theme" style would leave the settings dialog nothing to show
    // when the player switches to it.
    for (const char* style : {"Theme", "Color", "Bitmap"}) {
        SCOPED_TRACE(style);
        SettingsFixture f;
        // The data folder macro is a string literal joined into the format at compile time, so %s
        // for the style is the only placeholder. A percent sign in that folder's path would be
        // read as another one.
        f.WriteStore(wxString::Format("[Style]\nBackgroundStyle=%s\n[Files]\nThemeFilename=" MOSAIKO_DATA_DIR
                                      "/Themes/Walnut/Walnut.thi\n",
                                      style)
                         .ToStdString());
        klMessageCatcher catcher;
        klSettings s;
        f.Init(s);
        s.Load(f.configFile, f.sisterIni);
        EXPECT_EQ(s.m_backgroundStyle, style);
        EXPECT_TRUE(s.m_theme.IsUsable());
        EXPECT_TRUE(catcher.GetMessages().empty());
    }
}

TEST(Settings, SaveFailureIsReportedNotSwallowed)
{
    SettingsFixture f;
    // A file with the folder's name makes creating the store impossible for every user, root
    // included, which removing write permission would not.
    f.dir.Write("blocker", "a file where a folder should be");
    klMessageCatcher catcher;
    klSettings s;
    f.Init(s);
    EXPECT_FALSE(s.Save(f.dir / "blocker/settings.conf"));
    ASSERT_EQ(catcher.GetMessages().size(), 1u);
    EXPECT_TRUE(catcher.GetTexts()[0].StartsWith("Sorry, could not save the settings"));
}

TEST(Settings, CopyTakesPreferencesButNotTheRunState)
{
    SettingsFixture f;
    klSettings source;
    f.Init(source);
    SetEveryStoredMember(source);
    source.m_sounds.push_back(std::make_unique<klSound>("Shuffle", "/s/shuffle.wav"));
    // The display name is not a preference: the copy below must keep the standard one.
    source.m_appDisplayName = "Other";

    // A copy made by the constructor has no earlier run state to keep, so those members start at
    // their defaults: empty paths and a frame status of 1.
    klSettings copied(source);
    ExpectSameStored(source, copied, false);
    EXPECT_EQ(copied.m_appDisplayName, "Glimmerwall Mosaiko");
    EXPECT_TRUE(copied.m_lastFile.empty());
    EXPECT_EQ(copied.m_frameStatus, 1);
    EXPECT_TRUE(copied.m_lastPuzzleEditorDir.empty());

    klSettings target;
    f.Init(target);
    target.m_lastFile = "/kept.mko";
    target.m_frameStatus = 2;
    target.m_lastPuzzleEditorDir = "/kept";
    // Putting a sound in front moves "Drop Piece" from index 2 to 3 in the target only. Copying by
    // position would then change the wrong sound, so this shows that events are matched by name.
    target.m_sounds.insert(target.m_sounds.begin(), std::make_unique<klSound>("Only Here", "/s/here.wav"));
    // Assignment differs from the copy constructor here: the target keeps its own last file, frame
    // status and editor folder.
    target = source;
    EXPECT_EQ(target.m_lastFile, "/kept.mko");
    EXPECT_EQ(target.m_frameStatus, 2);
    EXPECT_EQ(target.m_lastPuzzleEditorDir, "/kept");
    // Merged by event name: the target's own sound stays first, the new one is appended.
    ASSERT_EQ(target.m_sounds.size(), 9u);
    EXPECT_EQ(target.m_sounds[0]->GetEventName(), "Only Here");
    EXPECT_EQ(target.FindSound("Drop Piece")->GetFileName(), "/my sounds/tick.wav");
    EXPECT_FALSE(target.FindSound("Drop Piece")->IsEnabled());
    EXPECT_EQ(target.m_sounds[8]->GetFileName(), "/s/shuffle.wav");
}

TEST(Settings, NewPuzzleFileNameSkipsNamesInUse)
{
    SettingsFixture f;
    f.dir.Write("puzzles/Sunset.mko", "x");
    f.dir.Write("puzzles/Sunset1.mko", "x");
    f.dir.Write("data/Beach.mko", "x");
    klSettings s;
    f.Init(s);

    // Only the folder of this path counts; the file itself does not exist. New names are placed
    // beside it.
    s.m_lastFile = f.dir / "puzzles/Older.mko";
    // The plain name is tried first, then 1, 2 and so on: Sunset and Sunset1 exist, so the result
    // is Sunset2.
    EXPECT_EQ(s.MakeNewPuzzleFileName("Sunset"), f.dir / "puzzles/Sunset2.mko");
    // The call stores its result as the last file, so calls that follow stay in the same folder.
    EXPECT_EQ(s.m_lastFile, f.dir / "puzzles/Sunset2.mko");
    EXPECT_EQ(s.MakeNewPuzzleFileName("Dawn"), f.dir / "puzzles/Dawn.mko");
    // A name from a picture never leads out of the folder.
    EXPECT_EQ(s.MakeNewPuzzleFileName("../../etc/Evil"), f.dir / "puzzles/Evil.mko");

    // The very first puzzle goes to the player's data folder.
    s.m_lastFile.clear();
    // With no last file the data folder is used, and Beach.mko is already there, which gives
    // Beach1.
    EXPECT_EQ(s.MakeNewPuzzleFileName("Beach"), f.dir / "data/Beach1.mko");
}

namespace {

// The conditions of the wx assertions a store reached, where a player would see wx's dialog.
class AssertRecorder
{
public:
    // The list is shared by all recorders, so each one empties it at the start, and only one
    // should be alive at a time. The destructor puts back the handler that was set before.
    AssertRecorder() : m_previous(wxSetAssertHandler(Record)) { Conditions().clear(); }
    ~AssertRecorder() { wxSetAssertHandler(m_previous); }
    static std::vector<wxString>& Conditions()
    {
        // The handler is a plain function without an object to write to, so the conditions live in
        // a static list.
        static std::vector<wxString> conditions;
        return conditions;
    }

private:
    static void Record(const wxString&, int, const wxString&, const wxString& condition, const wxString&)
    {
        // Recording and returning lets the code under test run on past the failed check, so one
        // run can collect several conditions.
        Conditions().push_back(condition);
    }
    wxAssertHandler_t m_previous;
};

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // Hidden files are listed too, so a leftover temporary file shows up even if its name begins
    // with a dot.
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

ino_t InodeOf(const wxString& path)
{
    struct stat info {};
    // The inode number tells a replaced file from one left alone, even when the contents are
    // equal. A file that cannot be examined gives 0.
    return ::stat(path.fn_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

TEST(Settings, HandEditedStoreNeverReachesWxChecks)
{
    // Every store carries PuzzleSize=70 and UserName=Ann, often after the odd line, so losing the
    // rest of the file at that line would be noticed. The last case spells groups as paths:
    // [/misc] and [Misc/./] both mean Misc, and [x/../PUZZLE] means Puzzle.
    const struct {
        const char* name;
        const char* store;
    } cases[] = {
        {"a line without a key", "[Puzzle]\n=x\nPuzzleSize=70\n  = blank\n[Misc]\nUserName=Ann\n"},
        {"a key of escapes and blanks", "[Puzzle]\nPuzzleSize=70\n\\ =x\n[Misc]\nUserName=Ann\n"},
        {"lines parted by a lone CR", "[Puzzle]\rPuzzleSize=70\r=x\r[Misc]\rUserName=Ann\r"},
        {"a group written twice", "[Puzzle]\nPuzzleSize=70\n[Misc]\nUserName=Ann\n[Puzzle]\nPuzzleSet=Wavy\n"},
        {"the same group spelt otherwise",
         "[Puzzle]\nPuzzleSize=70\n[/misc]\nUserName=Ann\n[Misc/./]\nActionOnCompletion=3\n[x/../PUZZLE]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f;
        f.WriteStore(c.store);
        // Made afresh for each case, so conditions from one store are not counted against the
        // next. It has to be in place before Load and stay through both saves and loads.
        const AssertRecorder asserts;
        klSettings s;
        f.Init(s);
        ASSERT_TRUE(s.Load(f.configFile, f.sisterIni));
        EXPECT_EQ(s.m_puzzleSize, 70);
        EXPECT_EQ(s.m_userName, "Ann");
        ASSERT_TRUE(s.Save(f.configFile));
        EXPECT_EQ(AssertRecorder::Conditions(), std::vector<wxString>());

        // What was saved is a store wx reads as it is, with the values of every copy of a group.
        klSettings again;
        f.Init(again);
        ASSERT_TRUE(again.Load(f.configFile, f.sisterIni));
        EXPECT_EQ(AssertRecorder::Conditions(), std::vector<wxString>());
        EXPECT_EQ(again.m_puzzleSize, 70);
        // Only the case with the repeated group contains Wavy; the others must give the default
        // set. The same goes for the completion action, where 3 appears in one store and 1 is the
        // default.
        EXPECT_EQ(again.m_puzzleSet, wxString(c.store).Contains("Wavy") ? "Wavy" : "Normal");
        EXPECT_EQ(again.m_actionOnCompletion, wxString(c.store).Contains("Completion=3") ? 3 : 1);
    }
}

TEST(Settings, StoreIsReplacedOnlyWhenSomethingChanged)
{
    SettingsFixture f;
    klSettings s;
    f.Init(s);
    ASSERT_TRUE(s.Save(f.configFile));
    // Read after the first save has created the store, as the reference for both comparisons
    // below.
    const ino_t first = InodeOf(f.configFile);
    ASSERT_NE(first, ino_t(0));
    ASSERT_TRUE(s.Save(f.configFile));
    EXPECT_EQ(InodeOf(f.configFile), first) << "the same settings were written again";

    // A name with line breaks stays one value and adds no keys.
    s.m_userName = "Ann\n[Misc]\nRunningProgram=7\n";
    ASSERT_TRUE(s.Save(f.configFile));
    EXPECT_NE(InodeOf(f.configFile), first);
    // The replacement must leave no temporary file beside the store.
    EXPECT_EQ(FilesIn(wxFileName(f.configFile).GetPath()), std::vector<wxString>{"settings.conf"});
    // If the line breaks were written as they are, the text in the name would add a second
    // RunningProgram key with the value 7.
    EXPECT_EQ(f.ReadLong("Misc/RunningProgram"), 0);
    klSettings loaded;
    f.Init(loaded);
    ASSERT_TRUE(loaded.Load(f.configFile, f.sisterIni));
    EXPECT_EQ(loaded.m_userName, s.m_userName);
    EXPECT_TRUE(loaded.m_loadLastPuzzle);
}

TEST(Settings, SaveKilledAtAnyMomentLeavesAReadableStore)
{
    SettingsFixture f;
    klSettings s;
    f.Init(s);
    SetEveryStoredMember(s);
    const auto start = std::chrono::steady_clock::now();
    // A complete store has to exist before the first kill, so that even a save stopped at its very
    // start leaves something to load. Its duration also sets the range of the kills.
    ASSERT_TRUE(s.Save(f.configFile));
    // Kills land anywhere in the first few saves, whatever the disk's speed.
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // Kills fall between 0 and three times the measured save time. A save of 400 microseconds
    // gives a window of 1200, so the waits run from 0 to 1199; very fast saves still get 100.
    const long window = std::max<long>(100, long(3 * saveTime.count()));
    // The fixed seed repeats the same series of random numbers in each run, though the window and
    // the scheduling still vary.
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop. Only the kill ends it, so it does not run the
        // fixture's destructor, which would remove the folder the parent is still using.
        if (saver == 0) {
            // The game saving again and again, each time with something changed.
            for (int n = 0;; ++n) {
                // An unchanged save would not write, so the number changes on every pass. After
                // the fork this is the child's own copy; the parent's settings keep their values.
                s.m_windowX = n;
                s.Save(f.configFile);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(long(random() % window)));
        kill(saver, SIGKILL);
        // Waiting makes sure the child has ended and can no longer touch the store while the
        // parent reads it. It also keeps dead children from piling up over the 150 rounds.
        waitpid(saver, nullptr, 0);

        klSettings loaded;
        f.Init(loaded);
        ASSERT_TRUE(wxFileName::FileExists(f.configFile)) << "round " << round;
        ASSERT_TRUE(loaded.Load(f.configFile, f.sisterIni)) << "round " << round;
        // The store may hold the parent's value or that of any save the child finished, depending
        // on when the kill came, so this member is left out of the comparison.
        loaded.m_windowX = s.m_windowX;
        loaded.m_loadLastPuzzle = s.m_loadLastPuzzle;  // a kill is an unclean exit
        ExpectSameStored(s, loaded, true);
        // ExpectSameStored only records failures and returns, so the test has to stop itself at
        // the first bad round, before the next save overwrites the store.
        if (HasFailure())
            FAIL() << "round " << round;
        // Brings the store back to the parent's values and resets the running mark that Load has
        // just set, so each round starts from the same state. After the last round it also clears
        // up what the final kill left.
        ASSERT_TRUE(s.Save(f.configFile));
    }
    // The temporary files of the killed saves went with the next save.
    EXPECT_EQ(FilesIn(wxFileName(f.configFile).GetPath()), std::vector<wxString>{"settings.conf"});
}

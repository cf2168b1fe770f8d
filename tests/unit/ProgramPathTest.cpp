/*
 * Checks how the program finds its data: first the base folder is worked out from the path of the
 * executable, then a relative name is joined to it, and last the joined name is matched against
 * the disk without regard to letter case. The first two steps are tested on plain strings, the
 * third on real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <set>

#include "TempDir.h"
#include "platform/ProgramPath.h"

TEST(ProgramPath, ProgramDirectoryFollowsBuildFolderAndInstalledLayoutRules)
{
    struct Case {
        const char* executable;
        std::set<wxString> existing;
        const char* expected;
    };
    // A build folder is dropped only if its whole name matches, in any letter case, so "Releases"
    // and "Debugger" stay. The share folder is looked for beside the resulting folder, not inside
    // it. Both rules can apply in turn: /work/game/Release becomes /work/game, and then
    // /work/share/mosaiko is found next to it.
    const Case cases[] = {
        {"/opt/game/mosaiko", {}, "/opt/game"},
        {"/opt/game/Release/mosaiko", {}, "/opt/game"},
        {"/opt/game/release/mosaiko", {}, "/opt/game"},
        {"/opt/game/MyRelease/mosaiko", {}, "/opt/game"},
        {"/opt/game/DEBUG/mosaiko", {}, "/opt/game"},
        {"/opt/game/DebugStable/mosaiko", {}, "/opt/game"},
        {"/opt/game/ReleaseStable/mosaiko", {}, "/opt/game"},
        {"/opt/game/ReleaseDev/mosaiko", {}, "/opt/game"},
        {"/opt/game/debugdev/mosaiko", {}, "/opt/game"},
        {"/opt/game/Releases/mosaiko", {}, "/opt/game/Releases"},
        {"/opt/game/Debugger/mosaiko", {}, "/opt/game/Debugger"},
        {"/usr/bin/mosaiko", {"/usr/share/mosaiko"}, "/usr/share/mosaiko"},
        {"/usr/bin/mosaiko", {"/usr/bin/share/mosaiko"}, "/usr/bin"},
        {"/work/build/bin/mosaiko", {"/work/build/share/mosaiko"}, "/work/build/share/mosaiko"},
        {"/work/Release/bin/mosaiko", {"/work/Release/share/mosaiko"}, "/work/Release/share/mosaiko"},
        {"/work/game/Release/mosaiko", {"/work/share/mosaiko"}, "/work/share/mosaiko"},
    };
    for (const Case& c : cases) {
        // The set stands in for the disk, so the result does not depend on what is installed on
        // the machine.
        auto exists = [&](const wxString& dir) { return c.existing.count(dir) > 0; };
        EXPECT_EQ(klProgramDirFromExecutable(c.executable, exists), c.expected) << c.executable;
    }
}

TEST(ProgramPath, JoinInsertsExactlyOneSeparatorAndTurnsBackslashesIntoSlashes)
{
    struct Case {
        const char* dir;
        const char* relative;
        const char* expected;
    };
    // An empty relative name adds no separator, so the folder comes back as it was.
    const Case cases[] = {
        {"/p", "Reports", "/p/Reports"},
        {"/p/", "Reports", "/p/Reports"},
        {"/p", "/PuzzleSets", "/p/PuzzleSets"},
        {"/p/", "/PuzzleSets", "/p/PuzzleSets"},
        {"/p", "sounds\\click01.wav", "/p/sounds/click01.wav"},
        {"/p", "\\Tips\\shortcuts.htm", "/p/Tips/shortcuts.htm"},
        {"/p", "Glimmerwall\\Images", "/p/Glimmerwall/Images"},
        {"/p", "", "/p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(klJoinProgramPath(c.dir, c.relative), c.expected) << c.dir << " + " << c.relative;
}

TEST(ProgramPath, LookupFallsBackToNamesInAnotherLetterCase)
{
    klTestTempDir dir;
    dir.Write("backgrounds/default.jpg", "x");
    dir.Write("Backgrounds2/CrackedMarble.jpg", "x");
    dir.Write("sounds/click01.wav", "x");

    struct Case {
        const char* relative;
        const char* expected;  // relative to the folder
    };
    // Each part of the path is matched by itself, folders included, and a closing slash survives.
    // In the missing.jpg case the folder would match in another case, yet no half-corrected path
    // is returned.
    const Case cases[] = {
        {"backgrounds/default.jpg", "backgrounds/default.jpg"},
        {"Backgrounds\\Default.JPG", "backgrounds/default.jpg"},
        {"/BACKGROUNDS2/crackedmarble.jpg", "Backgrounds2/CrackedMarble.jpg"},
        {"Sounds\\Click01.wav", "sounds/click01.wav"},
        {"Sounds/", "sounds/"},
        // Nothing matches: the name comes back as asked, so "does it exist" stays false.
        {"Backgrounds/missing.jpg", "Backgrounds/missing.jpg"},
        {"Nowhere/default.jpg", "Nowhere/default.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(klMakeProgramPath(dir.Path(), c.relative), dir / c.expected) << c.relative;
}

/*
 * Checks which commands klWallpaperCommands builds for each desktop and when klSetWallpaper
 * reports success. The first tests only inspect the command lists. The last one puts a scripted
 * gsettings first on PATH, so it changes environment variables of the whole test process and sets
 * them back at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/utils.h>

#include "TempDir.h"
#include "platform/Wallpaper.h"

namespace {

// Writes each group in brackets and each command as its program, followed by the third word if
// there are more than three. A gsettings call such as "gsettings set org.mate.background KEY
// VALUE" becomes "gsettings org.mate.background;", while a short command shows its program alone.
wxString Programs(const std::vector<klCommandGroup>& groups)
{
    wxString text;
    for (const klCommandGroup& group : groups) {
        text += "[";
        for (const wxArrayString& command : group)
            text += command[0] + (command.size() > 3 ? " " + command[2] : wxString()) + ";";
        text += "]";
    }
    return text;
}

}  // namespace

TEST(Wallpaper, EachDesktopGetsItsOwnTool)
{
    struct Case {
        const char* desktop;
        const char* expected;
    };
    // GNOME's two commands belong to one group, hence one pair of brackets. The desktop may also
    // be one name in a colon-separated list.
    const Case cases[] = {
        {"GNOME", "[gsettings org.gnome.desktop.background;gsettings org.gnome.desktop.background;]"},
        {"ubuntu:GNOME", "[gsettings org.gnome.desktop.background;gsettings org.gnome.desktop.background;]"},
        {"X-Cinnamon", "[gsettings org.cinnamon.desktop.background;]"},
        {"MATE", "[gsettings org.mate.background;]"},
        {"XFCE", "[xfconf-query xfce4-desktop;]"},
        {"KDE", "[plasma-apply-wallpaperimage;]"},
        {"LXQt", "[pcmanfm-qt;]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Programs(klWallpaperCommands(c.desktop, "/p/w.bmp", wxArrayString())), c.expected) << c.desktop;

    // An unknown desktop tries every tool, the plain window managers' last.
    std::vector<klCommandGroup> unknown = klWallpaperCommands("", "/p/w.bmp", wxArrayString());
    ASSERT_EQ(unknown.size(), 8u);
    EXPECT_EQ(unknown.back()[0][0], "feh");
}

TEST(Wallpaper, PicturePathStaysOneArgumentWhateverItHolds)
{
    const wxString path = "/home/ann/My Pictures/it's \"$(rm -rf ~)\"; `x`.bmp";
    for (const klCommandGroup& group : klWallpaperCommands("", path, wxArrayString()))
        for (const wxArrayString& command : group) {
            // The picture comes last, either word for word or as a file URL with its spaces
            // escaped. The empty desktop name brings in the tools of all desktops.
            const wxString& last = command.Last();
            EXPECT_TRUE(last == path || last.StartsWith("file:///home/ann/My%20Pictures/")) << last;
        }
}

TEST(Wallpaper, XfceSetsEveryMonitorsImage)
{
    wxArrayString properties;
    // Only properties ending in last-image get a command, so the second command belongs to
    // properties[2], not to properties[1].
    properties.Add("/backdrop/screen0/monitorHDMI-1/workspace0/last-image");
    properties.Add("/backdrop/screen0/monitorHDMI-1/workspace0/color-style");
    properties.Add("/backdrop/screen0/monitoreDP-1/workspace0/last-image");
    std::vector<klCommandGroup> groups = klWallpaperCommands("XFCE", "/p/w.bmp", properties);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0][4], properties[0]);
    EXPECT_EQ(groups[0][1][4], properties[2]);
    EXPECT_EQ(groups[0][1].Last(), "/p/w.bmp");
}

TEST(Wallpaper, OnlyAValueTheDesktopKeepsCountsAsSet)
{
    // Stand-ins for gsettings: one keeps what it is told in a file, as with a session bus; the
    // other accepts it and forgets it, as the real tool does without one.
    const struct {
        const char* what;
        // On "set", the first script writes the value in quotes to a file named after itself and
        // the key, and otherwise prints that file. The second also exits with 0 on "set" but goes
        // on naming the default picture, so the exit status alone cannot decide the result.
        const char* script;
        bool set;
    } cases[] = {
        {"kept", "#!/bin/sh\n[ \"$1\" = set ] && { printf \"'%s'\\n\" \"$4\" > \"$0.$3\"; exit 0; }\n"
                 "cat \"$0.$3\" 2>/dev/null || echo \"''\"\n",
         true},
        {"forgotten", "#!/bin/sh\n[ \"$1\" = set ] && exit 0\necho \"'file:///usr/share/backgrounds/default.png'\"\n",
         false},
        {"refused", "#!/bin/sh\nexit 1\n", false},
    };
    wxString path, desktop;
    wxGetEnv("PATH", &path);
    wxGetEnv("XDG_CURRENT_DESKTOP", &desktop);
    wxSetEnv("XDG_CURRENT_DESKTOP", "GNOME");
    for (const auto& c : cases) {
        // A new folder for each case, so that a value kept by one script is not found by the next.
        klTestTempDir tools;
        const wxString tool = tools.Write("gsettings", c.script);
        ASSERT_EQ(chmod(tool.fn_str(), 0755), 0);
        // The script's folder comes first to hide a real gsettings; the original PATH stays behind
        // it because the script needs cat.
        wxSetEnv("PATH", tools.Path() + ":" + path);
        EXPECT_EQ(klSetWallpaper(tools / "Harbour at dusk.jpg"), c.set) << c.what;
    }
    wxSetEnv("PATH", path);
    wxSetEnv("XDG_CURRENT_DESKTOP", desktop);
}

/*
 * Changes the desktop background by running other programs. klWallpaperCommands only builds
 * argument lists and starts nothing; klSetWallpaper hands its groups one by one to RunGroup and
 * stops at the first that is accepted. A command is accepted when Execute sees exit code 0 and,
 * for gsettings, IsKept reads the new value back. The calls wait for each program to end, and
 * nothing is remembered from one call to the next.
 */
#include "platform/Wallpaper.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace {

wxArrayString Command(std::initializer_list<wxString> args)
{
    wxArrayString command;
    for (const wxString& arg : args)
        command.Add(arg);
    return command;
}

klCommandGroup Gnome(const wxString& uri)
{
    // Both keys get the same picture, so it shows in the light and the dark style. Where the dark
    // key does not exist its command fails, and the first one still gets the group accepted.
    return {Command({"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri}),
            Command({"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri})};
}

klCommandGroup Cinnamon(const wxString& uri)
{
    return {Command({"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri})};
}

klCommandGroup Mate(const wxString& path)
{
    return {Command({"gsettings", "set", "org.mate.background", "picture-filename", path})};
}

klCommandGroup Xfce(const wxString& path, const wxArrayString& properties)
{
    klCommandGroup group;
    for (const wxString& property : properties)
        if (property.EndsWith("/last-image"))
            group.push_back(Command({"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-s", path}));
    // With no listed property to set, one is created (-n) with its type. This also means the group
    // is never empty, which klSetWallpaper relies on when it looks at group[0][0].
    if (group.empty())
        group.push_back(Command({"xfconf-query", "-c", "xfce4-desktop", "-p",
                                 "/backdrop/screen0/monitor0/workspace0/last-image", "-n", "-t", "string",
                                 "-s", path}));
    return group;
}

klCommandGroup Plasma(const wxString& path)
{
    return {Command({"plasma-apply-wallpaperimage", path})};
}

klCommandGroup LxQt(const wxString& path)
{
    return {Command({"pcmanfm-qt", "--set-wallpaper", path})};
}

klCommandGroup Lxde(const wxString& path)
{
    return {Command({"pcmanfm", "--set-wallpaper", path})};
}

klCommandGroup Feh(const wxString& path)
{
    return {Command({"feh", "--bg-fill", path})};
}

bool IsInPath(const wxString& program)
{
    wxString path;
    if (!wxGetEnv("PATH", &path))
        return false;
    wxStringTokenizer dirs(path, ":");
    while (dirs.HasMoreTokens())
        if (wxFileName::IsFileExecutable(dirs.GetNextToken() + "/" + program))
            return true;
    return false;
}

/// Runs command and waits for it; true when it exited with 0. Its output goes to output when
/// asked for.
bool Execute(const wxArrayString& command, wxString* output = nullptr)
{
    if (!IsInPath(command[0]))
        return false;
    std::vector<const wchar_t*> argv;
    // The loop variable has to stay a reference: argv keeps pointers into the strings of command,
    // and those of a copy would dangle after each round.
    for (const wxString& arg : command)
        argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    wxLogNull quiet;
    // wxEXEC_BLOCK waits without dispatching events, so no event handler runs in between. The
    // result is the exit code, or -1 when the program could not be started.
    if (!output)
        return wxExecute(argv.data(), wxEXEC_BLOCK) == 0;
    wxProcess process;
    process.Redirect();
    if (wxExecute(argv.data(), wxEXEC_BLOCK, &process) != 0)
        return false;
    if (wxInputStream* in = process.GetInputStream()) {
        wxStringOutputStream text(output);
        in->Read(text);
    }
    return true;
}

// Without a session bus gsettings keeps the value in memory, says nothing is wrong and forgets
// it again: what it set counts only when a second run reads it back.
bool IsKept(const wxArrayString& command)
{
    // The value to compare is the fifth argument, after the schema and the key. Commands of other
    // tools are judged by their exit code alone.
    if (command.size() < 5 || command[0] != "gsettings" || command[1] != "set")
        return true;
    wxString stored;
    // The value comes back quoted, in single or double quotes depending on what it holds.
    return Execute(Command({"gsettings", "get", command[2], command[3]}), &stored) && stored.Contains(command[4]);
}

bool Run(const wxArrayString& command)
{
    return Execute(command) && IsKept(command);
}

// Every command runs; the group counts as accepted when one of them was.
bool RunGroup(const klCommandGroup& group)
{
    bool accepted = false;
    // Run stands first on purpose: with accepted in front, the || would skip every command after
    // the first success, and the dark picture would stay the old one.
    for (const wxArrayString& command : group)
        accepted = Run(command) || accepted;
    return accepted;
}

wxArrayString XfceProperties()
{
    wxArrayString lines;
    if (!IsInPath("xfconf-query"))
        return lines;
    wxLogNull quiet;
    wxArrayString errors;
    // A fixed command line with nothing from outside in it.
    if (wxExecute("xfconf-query -c xfce4-desktop -l", lines, errors, wxEXEC_BLOCK) != 0)
        lines.clear();
    // Empty after a failure as well, which makes Xfce fall back to its default property.
    return lines;
}

}  // namespace

std::vector<klCommandGroup> klWallpaperCommands(const wxString& currentDesktop, const wxString& picturePath,
                                                const wxArrayString& xfceProperties)
{
    wxString uri = wxFileName::FileNameToURL(wxFileName(picturePath));
    // The first known name decides and unknown ones are passed over: "ubuntu:GNOME" skips UBUNTU
    // and gives the Gnome group alone. An empty list runs no round and ends with all the tools.
    wxStringTokenizer names(currentDesktop.Upper(), ":");
    while (names.HasMoreTokens()) {
        wxString name = names.GetNextToken();
        if (name == "X-CINNAMON" || name == "CINNAMON")
            return {Cinnamon(uri)};
        if (name == "MATE")
            return {Mate(picturePath)};
        if (name == "XFCE")
            return {Xfce(picturePath, xfceProperties)};
        if (name == "KDE")
            return {Plasma(picturePath)};
        if (name == "LXQT")
            return {LxQt(picturePath)};
        if (name == "LXDE")
            return {Lxde(picturePath)};
        if (name == "GNOME" || name == "UNITY" || name == "BUDGIE" || name == "PANTHEON")
            return {Gnome(uri)};
    }
    return {Gnome(uri), Cinnamon(uri), Mate(picturePath), Xfce(picturePath, xfceProperties),
            Plasma(picturePath), LxQt(picturePath), Lxde(picturePath), Feh(picturePath)};
}

bool klSetWallpaper(const wxString& picturePath)
{
    wxString desktop;
    wxGetEnv("XDG_CURRENT_DESKTOP", &desktop);
    // This first list, built without properties, only shows which tools are in play. If
    // xfconf-query is among them, for XFCE or an unknown desktop, the list is built again with the
    // real properties.
    std::vector<klCommandGroup> groups = klWallpaperCommands(desktop, picturePath, wxArrayString());
    // Only ask Xfce for its monitors when Xfce's tool is among the ones to try.
    auto isXfce = [](const klCommandGroup& group) { return group[0][0] == "xfconf-query"; };
    if (std::any_of(groups.begin(), groups.end(), isXfce))
        groups = klWallpaperCommands(desktop, picturePath, XfceProperties());
    for (const klCommandGroup& group : groups)
        if (RunGroup(group))
            return true;
    return false;
}

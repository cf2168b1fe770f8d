#include "platform/Paths.h"

#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace {

// An XDG base directory: the variable when it holds an absolute path (relative ones are to be
// ignored), else the fallback under the home folder.
wxString BaseDir(const char* variable, const wxString& fallbackUnderHome)
{
    wxString value;
    if (wxGetEnv(variable, &value) && value.StartsWith("/"))
        return value;
    return wxGetHomeDir() + "/" + fallbackUnderHome;
}

}  // namespace

wxString klGetConfigDir()
{
    return BaseDir("XDG_CONFIG_HOME", ".config");
}

wxString klGetSettingsFile()
{
    return klGetConfigDir() + "/mosaiko/settings.conf";
}

wxString klGetUserDataDir()
{
    wxString dir = BaseDir("XDG_DATA_HOME", ".local/share") + "/mosaiko";
    klEnsureDir(dir);
    return dir;
}

wxString klGetRecoveryDir()
{
    return klGetUserDataDir() + "/Recovery";
}

wxString klParsePicturesDir(const wxString& userDirsText, const wxString& home)
{
    wxStringTokenizer lines(userDirsText, "\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken().Trim(false).Trim();
        wxString value;
        if (!line.StartsWith("XDG_PICTURES_DIR=", &value))
            continue;
        if (value.length() >= 2 && value[0] == '"' && value.Last() == '"')
            value = value.Mid(1, value.length() - 2);
        // The file allows only "$HOME/..." or an absolute path.
        if (value.StartsWith("$HOME"))
            value = home + value.Mid(5);
        if (!value.StartsWith("/"))
            return wxString();
        while (value.length() > 1 && value.EndsWith("/"))
            value.RemoveLast();
        // A pictures "folder" that is the home folder itself means the user disabled it.
        return value == home ? wxString() : value;
    }
    return wxString();
}

wxString klGetPicturesDir()
{
    wxString home = wxGetHomeDir();
    wxString path = klGetConfigDir() + "/user-dirs.dirs";
    wxString text;
    wxLogNull quiet;
    wxFile file;
    if (wxFileName::FileExists(path) && file.Open(path) && file.ReadAll(&text)) {
        wxString pictures = klParsePicturesDir(text, home);
        if (!pictures.empty() && wxFileName::DirExists(pictures))
            return pictures;
    }
    return home;
}

bool klEnsureDir(const wxString& dir)
{
    if (wxFileName::DirExists(dir))
        return true;
    wxLogNull quiet;  // the caller tells the player what could not be created
    return wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

bool klIsRegularFile(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode);
}

#include "platform/SisterIni.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include "platform/Paths.h"

namespace {

// The sister product's file is small; anything bigger is not it.
const wxFileOffset kMaxIniSize = 1024 * 1024;

wxString Unquote(const wxString& value)
{
    if (value.length() >= 2 && value[0] == '"' && value.Last() == '"')
        return value.Mid(1, value.length() - 2);
    return value;
}

}  // namespace

wxString klGetSisterIniFile()
{
    return klGetConfigDir() + "/glimmerwall.ini";
}

bool klReadIniString(const wxString& file, const wxString& section, const wxString& key, wxString& value)
{
    value.clear();
    wxLogNull quiet;
    wxFile in;
    wxString text;
    if (!wxFileName::FileExists(file) || !in.Open(file) || in.Length() > kMaxIniSize)
        return false;
    // Written as UTF-8 here, in a Windows code page by older versions of the sister product.
    if (!in.ReadAll(&text, wxConvUTF8) && (in.Seek(0) != 0 || !in.ReadAll(&text, wxConvISO8859_1)))
        return false;

    bool inSection = false;
    wxStringTokenizer lines(text, "\r\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken().Trim(false).Trim();
        if (line.StartsWith("[")) {
            inSection = line.EndsWith("]") && line.Mid(1, line.length() - 2).Trim(false).Trim().CmpNoCase(section) == 0;
            continue;
        }
        if (!inSection || line.StartsWith(";"))
            continue;
        wxString name = line.BeforeFirst('=');
        if (name.length() == line.length())
            continue;
        if (name.Trim().CmpNoCase(key) == 0) {
            value = Unquote(line.AfterFirst('=').Trim(false));
            return true;
        }
    }
    return true;
}

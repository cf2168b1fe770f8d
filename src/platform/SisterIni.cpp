#include "platform/SisterIni.h"

#include <string>
#include <wx/file.h>
#include <wx/strconv.h>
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
    if (!wxFileName::FileExists(file) || !in.Open(file) || in.Length() < 0 || in.Length() > kMaxIniSize)
        return false;
    std::string bytes(static_cast<size_t>(in.Length()), '\0');
    if (in.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        return false;
    // Written as UTF-8 here, in the Windows code page by older versions of the sister product.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxCSConv(wxFONTENCODING_CP1252), bytes.size());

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

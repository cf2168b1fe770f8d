/*
 * Reads and writes single keys of a small ini file line by line, and holds nothing between calls:
 * each one loads the file again. Both directions take the raw bytes from ReadIniBytes and turn
 * them into text with klDecodeSisterText. Reading stops at the first matching key, while writing
 * edits the array of lines and saves it as UTF-8 through klSaveFileSafely. The tests for section
 * and key lines expect a line the caller has already trimmed.
 */
#include "platform/SisterIni.h"

#include <string>
#include <wx/file.h>
#include <wx/strconv.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include "formats/SafeFileOutputStream.h"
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

bool IsSectionLine(const wxString& line, const wxString& section)
{
    return line.StartsWith("[") && line.EndsWith("]") &&
           line.Mid(1, line.length() - 2).Trim(false).Trim().CmpNoCase(section) == 0;
}

bool IsKeyLine(const wxString& line, const wxString& key)
{
    wxString name = line.BeforeFirst('=');
    // BeforeFirst returns the whole line when there is no '=', so equal lengths mean no key. This
    // is tested before Trim shortens name in place.
    return name.length() != line.length() && !line.StartsWith(";") && name.Trim().Trim(false).CmpNoCase(key) == 0;
}

bool ReadIniBytes(const wxString& file, std::string& bytes)
{
    wxLogNull quiet;
    wxFile in;
    if (!wxFileName::FileExists(file) || !in.Open(file) || in.Length() < 0 || in.Length() > kMaxIniSize)
        return false;
    bytes.assign(static_cast<size_t>(in.Length()), '\0');
    return in.Read(bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

bool ReadIniText(const wxString& file, wxString& text)
{
    std::string bytes;
    if (!ReadIniBytes(file, bytes))
        return false;
    text = klDecodeSisterText(bytes);
    return true;
}

}  // namespace

wxString klDecodeSisterText(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, such as a lone 0xE9,
    // which the code page then reads as an accented e.
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxCSConv(wxFONTENCODING_CP1252), bytes.size());
    return text;
}

wxString klGetSisterIniFile()
{
    return klGetConfigDir() + "/glimmerwall.ini";
}

bool klReadIniString(const wxString& file, const wxString& section, const wxString& key, wxString& value)
{
    value.clear();
    wxString text;
    if (!ReadIniText(file, text))
        return false;

    bool inSection = false;
    wxStringTokenizer lines(text, "\r\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken().Trim(false).Trim();
        if (line.StartsWith("[")) {
            inSection = IsSectionLine(line, section);
            continue;
        }
        if (inSection && IsKeyLine(line, key)) {
            // Quotes go last, so blanks inside them survive: Name = "Ann " gives Ann with its
            // final blank.
            value = Unquote(line.AfterFirst('=').Trim(false));
            return true;
        }
    }
    return true;
}

bool klWriteIniString(const wxString& file, const wxString& section, const wxString& key, const wxString& value)
{
    wxLogNull quiet;
    // A file that is there but cannot be read is not replaced by one holding only this key.
    std::string before;
    if (wxFileName::Exists(file) && !ReadIniBytes(file, before))
        return false;
    // The '\0' turns off wxSplit's escape character, so backslashes in folder names stay as they
    // are.
    wxArrayString lines = wxSplit(klDecodeSisterText(before), '\n', '\0');
    if (!lines.empty() && lines.Last().empty())
        lines.RemoveAt(lines.size() - 1);

    const wxString entry = key + "=" + klIniValue(value);
    size_t insertAt = wxString::npos;  // after the last entry of the section, once it is found
    bool inSection = false;
    bool replaced = false;
    for (size_t i = 0; i < lines.size() && !replaced; ++i) {
        const wxString line = wxString(lines[i]).Trim(false).Trim();
        if (line.StartsWith("[")) {
            // Only the first section of that name is entered; insertAt then follows its last
            // non-empty line. With [A], x=1, a blank line and [B], a new key goes in at index 2,
            // ahead of the blank.
            inSection = insertAt == wxString::npos && IsSectionLine(line, section);
            if (inSection)
                insertAt = i + 1;
        } else if (inSection && IsKeyLine(line, key)) {
            lines[i] = entry;
            replaced = true;
        } else if (inSection && !line.empty()) {
            insertAt = i + 1;
        }
    }
    if (!replaced && insertAt != wxString::npos) {
        lines.Insert(entry, insertAt);
    } else if (!replaced) {
        if (!lines.empty() && !lines.Last().Strip(wxString::both).empty())
            lines.Add(wxString());
        lines.Add("[" + section + "]");
        lines.Add(entry);
    }

    const std::string joined = (wxJoin(lines, '\n', '\0') + "\n").ToStdString(wxConvUTF8);
    // A code page file with an accented letter differs here even when the key is unchanged, and so
    // is saved as UTF-8.
    if (joined == before)
        return true;
    return klSaveFileSafely(file, [&joined](wxOutputStream& out) { return out.WriteAll(joined.data(), joined.size()); });
}

wxString klIniValue(const wxString& text)
{
    wxString value;
    for (wxUniChar c : text) {
        // Everything below the blank goes, tabs too: a tab between a and b leaves ab.
        if (c >= ' ')
            value += c;
    }
    return value;
}

#include "packs/PackNames.h"

#include <wx/intl.h>

namespace {

bool IsOnlyDotsAndBlanks(const wxString& name)
{
    for (wxUniChar c : name) {
        if (c != '.' && c != ' ')
            return false;
    }
    return true;
}

/// The number the last three characters start with; 0 when they start with no digit.
long SeriesNumber(const wxString& baseName)
{
    const wxString last = baseName.length() > 3 ? baseName.Right(3) : baseName;
    long number = 0;
    for (wxUniChar c : last) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

wxString klCleanPackFileName(const wxString& name)
{
    wxString cleaned;
    for (wxUniChar c : name) {
        if (c != '/' && c != '\\' && c >= ' ' && c != 0x7F)
            cleaned += c;
    }
    // Removing one ".." may join two dots into a new one ("....").
    while (cleaned.Replace("..", wxString()) > 0) {
    }
    return cleaned;
}

wxString klPackPictureFileName(const wxString& pictureName, int id)
{
    wxString name = klCleanPackFileName(pictureName);
    // A name that starts with a dot would make a hidden file, which no browser lists.
    while (!name.empty() && (name[0] == '.' || name[0] == ' '))
        name.erase(0, 1);
    // Not translated: the name must stay the same to find the full-size picture again.
    return name.empty() ? wxString::Format("Picture %d", id) : name;
}

wxString klExtractionFolderName(const wxString& packName, const wxString& dataFileBaseName)
{
    wxString name = klCleanPackFileName(packName);
    const long number = SeriesNumber(dataFileBaseName);
    if (number > 1)
        name << " " << number;
    name.Replace(":", "-");
    name.Replace(";", "-");
    name.Replace("?", wxString());
    name.Replace("'", wxString());
    // "." or nothing would name the pack folder itself.
    if (IsOnlyDotsAndBlanks(name))
        // TRANSLATORS: the name of a folder the game unpacks into and finds again at the next
        // start; keep the translation identical, or the folder changes with the language.
        name = _("Image Pack");
    return name;
}

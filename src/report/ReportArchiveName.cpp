#include "report/ReportArchiveName.h"

#include <wx/filefn.h>

namespace {

// Besides the separators of a name, what no file name on any of the player's disks can hold.
const wxString kRemoved = " ,;:/\\\"*?<>|";

// Even in four-byte characters, leaves room for the rest of the zip's name within 255 bytes.
constexpr size_t kMaxUserPartLength = 40;

}  // namespace

wxString klReportUserPart(const wxString& userName)
{
    wxString part;
    for (wxUniChar c : userName) {
        if (c.GetValue() < 0x20 || c.GetValue() == 0x7F || kRemoved.Find(c) != wxNOT_FOUND)
            continue;
        part += c;
    }
    part.Truncate(kMaxUserPartLength);
    return part.empty() ? wxString("unknown-user") : part;
}

wxString klFirstFreeReportZip(const wxString& folder, const wxString& userPart, const wxString& date)
{
    for (int n = 1;; ++n) {
        const wxString path = wxString::Format("%s/mosaiko-%s-%s-%d.zip", folder, userPart, date, n);
        if (!wxFileExists(path) && !wxDirExists(path))
            return path;
    }
}

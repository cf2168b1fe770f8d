#include "platform/ZipWriter.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

bool AddFile(wxZipOutputStream& zip, const wxString& path)
{
    wxFFileInputStream in(path);
    if (!in.IsOk())
        return false;
    if (!zip.PutNextEntry(wxFileName(path).GetFullName(), wxFileName(path).GetModificationTime()))
        return false;
    zip.Write(in);
    return in.GetLastError() == wxSTREAM_EOF && zip.IsOk();
}

bool WriteArchive(const wxString& zipPath, const wxArrayString& files)
{
    wxFFileOutputStream out(zipPath);
    if (!out.IsOk())
        return false;
    wxZipOutputStream zip(out);
    for (const wxString& file : files)
        if (!AddFile(zip, file))
            return false;
    return zip.Close() && out.Close();
}

}  // namespace

bool klWriteZip(const wxString& zipPath, const wxArrayString& files)
{
    wxLogNull quiet;  // the caller reports a failure in the game's own words
    if (WriteArchive(zipPath, files))
        return true;
    wxRemoveFile(zipPath);
    return false;
}

#include "platform/ZipWriter.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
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

bool WriteArchive(wxOutputStream& out, const wxArrayString& files)
{
    wxZipOutputStream zip(out);
    for (const wxString& file : files)
        if (!AddFile(zip, file))
            return false;
    return zip.Close();
}

bool WriteFile(const wxString& path, const wxMemoryOutputStream& archive)
{
    const wxStreamBuffer* buffer = archive.GetOutputStreamBuffer();
    const size_t size = archive.GetLength();
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(buffer->GetBufferStart(), size) == size && file.Close();
}

}  // namespace

bool klWriteZip(const wxString& zipPath, const wxArrayString& files)
{
    wxLogNull quiet;  // the caller reports a failure in the game's own words
    // The archive is made in memory and then written in one go: wx's zip stream crashes as it goes
    // when the file under it failed (a full disk). What is packed here is a few megabytes.
    wxMemoryOutputStream archive;
    if (!WriteArchive(archive, files))
        return false;
    if (WriteFile(zipPath, archive))
        return true;
    wxRemoveFile(zipPath);
    return false;
}

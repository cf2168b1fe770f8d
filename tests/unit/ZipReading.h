#pragma once
// Reads a zip back through wx's reader, for tests of what the game wrote into one.

#include <map>
#include <memory>
#include <string>
#include <wx/string.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

/// The files of the zip by name (as stored, folders included), with their bytes.
inline std::map<wxString, std::string> ReadZip(const wxString& path)
{
    std::map<wxString, std::string> entries;
    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        std::string content;
        char buffer[4096];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            content.append(buffer, zip.LastRead());
        entries[entry->GetName()] = content;
    }
    return entries;
}

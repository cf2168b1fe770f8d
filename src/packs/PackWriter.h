#pragma once
// Makes an image pack from a folder of photos, so that players can bring their own pictures in
// as packs: the data file holds each photo as a JPEG with a thumbnail made from it, the index
// beside it names the pictures.

#include <cstdint>
#include <map>
#include <wx/string.h>

struct klPackWriterOptions
{
    /// The pack's name, which names its thumbnail folder; the photo folder's name when empty.
    wxString packName;
    std::uint32_t key = 1;            ///< scrambles both files; a data file needs 1 or more
    std::uint16_t sequenceNumber = 1;  ///< the series number Glimmerwall shows
    std::uint16_t version = 512;       ///< 256 writes the older layout
    /// Per photo file name (without folder): the picture's name (the file's base name when
    /// missing or empty) and description (none when missing).
    std::map<wxString, std::pair<wxString, wxString>> captions;
};

/// Writes dataFile (".gwj") and its index (".gwi") beside it from every picture file of folder,
/// in name order. False with error set (in the game's words) when a photo cannot be read, two
/// pictures would have the same name, or a file cannot be written; neither file is left then.
bool klWritePack(const wxString& folder, const wxString& dataFile, const klPackWriterOptions& options,
                 wxString& error);

/// Reads the captions file of the pack command: one line per photo, "FILE<TAB>NAME<TAB>DESCRIPTION"
/// (the description may be left out); blank lines and lines starting with "#" are skipped.
bool klReadPackCaptions(const wxString& path, std::map<wxString, std::pair<wxString, wxString>>& captions,
                        wxString& error);

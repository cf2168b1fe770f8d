#pragma once
// Image packs are the picture collections of the sister product Glimmerwall: pairs of an index
// file (".gwi") and a data file (".gwj"). The game does not browse packs; it unpacks every
// pack's thumbnails into a folder of plain JPEG files beside the pack, with a "gwdata.ini" that
// leads back to the pack, and fetches a full-size picture from the pack when a thumbnail is
// chosen for a new puzzle. At start-up it also decides whether to share the image-pack folder
// with an installed Glimmerwall.

#include <wx/object.h>
#include <wx/string.h>

class klSettings;
struct klPackIndex;

class klImagePackManager : public wxObject
{
public:
    /// The manager keeps its choices in settings, which must outlive it.
    explicit klImagePackManager(klSettings& settings) : m_settings(settings) {}

    /// Shares Glimmerwall's image-pack folder (asking first, once, unless this is the first run)
    /// or records the game's own folder for Glimmerwall; makes sure the pack folder exists.
    bool ChoosePackFolder(bool firstRun);
    /// Copies every "*.gw*" file of from into to, overwriting; true when every file copied.
    bool CopyPacks(const wxString& from, const wxString& to);
    /// Unpacks the thumbnails of every pack in folder that has no extraction folder yet, with a
    /// progress window. True when the folder could be read and every such pack was unpacked; a
    /// pack that fails leaves no folder behind.
    bool ExtractNewPacks(const wxString& folder);
    /// Writes "gwdata.ini" and one JPEG thumbnail per picture of a pack into folder.
    bool ExtractPack(const wxString& dataFile, const wxString& folder);
    /// The folder a pack's thumbnails go to, a direct sub-folder of the pack's own folder; ""
    /// when the pack's index cannot be read.
    wxString GetExtractionFolder(const wxString& dataFile);
    /// When chosen is a thumbnail unpacked from a pack, writes its full-size picture to a new
    /// temporary file, which the caller deletes, and returns true with its path in picture.
    bool ResolvePackPicture(const wxString& chosen, wxString& picture);

private:
    void SharePackFolder(const wxString& folder);
    void KeepOwnPackFolder(const wxString& sisterFolder);
    void RecordPackFolderForSister();

    klSettings& m_settings;

    wxDECLARE_CLASS(klImagePackManager);
};

/*
 * Turns a folder of photos into an image pack, a data file with an index beside it. klWritePack
 * takes the photos in sorted order and, for each, hands the full-size and thumbnail JPEG bytes to
 * the data writer and adds an entry with the same id to the index held in memory. Only after the
 * last photo is the index written and the data file committed, so a photo that fails leaves the
 * files on disk untouched. klReadPackCaptions fills the kind of map that klWritePack looks photos
 * up in, by file name with extension.
 */
#include "packs/PackWriter.h"

#include <algorithm>
#include <set>
#include <vector>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/textfile.h>
#include <wx/wfstream.h>

#include "formats/FileBytes.h"
#include "formats/PackDataFile.h"
#include "formats/PackIndex.h"
#include "formats/SafeFileOutputStream.h"
#include "model/ImageData.h"

namespace {

const wxSize kThumbnailBox(160, 120);
constexpr int kJpegQuality = 90;
constexpr std::size_t kMaxPhotoBytes = 256u * 1024 * 1024;
// Stands both in the index's source list and in each picture's entry, which ties the pictures to
// that source.
const char* const kSourceCode = "OWN1";

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Works on a copy because SetOption changes the image; an empty result means the encoding failed.
std::vector<std::uint8_t> JpegBytes(const wxImage& image)
{
    wxImage copy(image);
    copy.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
    wxMemoryOutputStream out;
    if (!copy.SaveFile(out, wxBITMAP_TYPE_JPEG))
        return {};
    std::vector<std::uint8_t> bytes(out.GetSize());
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxImage Thumbnail(const wxImage& photo)
{
    // The 1.0 keeps small photos from being enlarged. A 1000x100 photo gets min(1, 0.16, 1.2) =
    // 0.16 and becomes 160x16.
    const double scale = std::min({1.0, double(kThumbnailBox.x) / photo.GetWidth(),
                                   double(kThumbnailBox.y) / photo.GetHeight()});
    // Rounding can reach 0 on a very thin photo: 4000x10 at 0.04 gives int(0.9) = 0, which max
    // lifts to 1.
    return photo.Scale(std::max(1, int(photo.GetWidth() * scale + 0.5)),
                       std::max(1, int(photo.GetHeight() * scale + 0.5)), wxIMAGE_QUALITY_HIGH);
}

/// The photo's bytes as the full-size JPEG of a pack: a JPEG as it is, anything else encoded.
bool ReadPhoto(const wxString& path, wxImage& image, std::vector<std::uint8_t>& full)
{
    wxLogNull quiet;
    const int type = klImageData::TypeFromPath(path);
    if (klReadFileBytes(path, kMaxPhotoBytes, full) != klFileBytesResult::Ok)
        return false;
    wxMemoryInputStream in(full.data(), full.size());
    if (!image.LoadFile(in, wxBitmapType(type)) || !image.IsOk())
        return false;
    // A JPEG keeps its own bytes, so it loses no quality to a second encoding. The stream reads
    // straight from full, which may therefore be replaced only once the image is loaded.
    if (type != klImageData::kJpeg)
        full = JpegBytes(image);
    return !full.empty();
}

std::vector<wxString> PhotosIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir;
    wxString name;
    if (wxDir::Exists(folder) && dir.Open(folder)) {
        for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES); more; more = dir.GetNext(&name)) {
            if (klImageData::TypeFromPath(name) != klImageData::kNone)
                names.push_back(name);
        }
    }
    // Directory order is not defined, and ids follow this list; sorting gives the same folder the
    // same ids each time.
    std::sort(names.begin(), names.end());
    return names;
}

klPackIndex MakeIndex(const wxString& packName, const klPackWriterOptions& options)
{
    klPackIndex index;
    index.version = options.version;
    index.oldestVersion = klPackIndex::kOldestKnownVersion;
    // Key and version must be the ones klPackDataWriter is given, as index and data file are read
    // together.
    index.key = options.key;
    index.id = "MKO1";
    index.packNumber = 1;
    index.name = Utf8(packName);
    index.seriesNumber = 1;
    index.sequenceNumber = options.sequenceNumber;
    klPackSourceEntry source;
    source.code = kSourceCode;
    source.texts[0] = "Mosaiko";
    index.sources.push_back(source);
    return index;
}

bool Fail(wxString& error, const wxString& message)
{
    error = message;
    return false;
}

} // namespace

bool klWritePack(const wxString& folder, const wxString& dataFile, const klPackWriterOptions& options,
                 wxString& error)
{
    const std::vector<wxString> photos = PhotosIn(folder);
    if (photos.empty())
        return Fail(error, wxString::Format("Sorry, there are no pictures in %s.", folder));
    // Ids are 16 bits wide and start at 1, so a 65536th picture would wrap to 0.
    if (photos.size() > 0xFFFF)
        return Fail(error, "Sorry, a pack holds at most 65535 pictures.");
    const wxString packName =
        options.packName.empty() ? wxFileName::DirName(folder).GetDirs().Last() : options.packName;
    klPackIndex index = MakeIndex(packName, options);
    wxFileName indexName(dataFile);
    indexName.SetExt("gwi");

    wxLogNull quiet;
    // Writes to a temporary file; dataFile is replaced only by Commit, and an early return
    // discards what was written.
    wxTempFileOutputStream dataOut(dataFile);
    if (!dataOut.IsOk())
        return Fail(error, wxString::Format("Sorry, cannot write %s.", dataFile));
    klPackDataWriter data(dataOut, options.key, options.version);
    std::set<wxString> names;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const auto caption = options.captions.find(photos[i]);
        klPackImageEntry picture;
        picture.id = std::uint16_t(i + 1);
        const wxString name = caption != options.captions.end() && !caption->second.first.empty()
                                  ? caption->second.first
                                  : wxFileName(photos[i]).GetName();
        // Thumbnails are unpacked under their picture's name and ResolvePackPicture takes the
        // first match, so names must differ. Without captions, a.jpg and a.png clash as "a".
        if (!names.insert(name).second)
            return Fail(error, wxString::Format("Sorry, two pictures are named %s.", name));
        picture.name = Utf8(name);
        if (caption != options.captions.end())
            picture.description = Utf8(caption->second.second);
        picture.sourceCode = kSourceCode;

        wxImage image;
        std::vector<std::uint8_t> full;
        const wxString path = folder + wxFILE_SEP_PATH + photos[i];
        if (!ReadPhoto(path, image, full))
            return Fail(error, wxString::Format("Sorry, could not load the picture %s.", path));
        picture.values[0] = std::uint32_t(image.GetWidth());
        picture.values[1] = std::uint32_t(image.GetHeight());
        data.AddPicture(picture.id, full, JpegBytes(Thumbnail(image)));
        index.pictures.push_back(std::move(picture));
    }

    const bool indexWritten = klSaveFileSafely(indexName.GetFullPath(), [&index](wxOutputStream& out) {
        return klWritePackIndex(index, out);
    });
    // The order counts: Commit runs only when Finish and the index have succeeded.
    if (!data.Finish() || !indexWritten || !dataOut.Commit()) {
        wxRemoveFile(indexName.GetFullPath());
        return Fail(error, wxString::Format("Sorry, cannot write %s.", dataFile));
    }
    return true;
}

// Adds to what captions already holds; a later line for the same file name replaces the earlier
// one.
bool klReadPackCaptions(const wxString& path, std::map<wxString, std::pair<wxString, wxString>>& captions,
                        wxString& error)
{
    wxLogNull quiet;
    wxTextFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxConvUTF8))
        return Fail(error, wxString::Format("Sorry, cannot read %s.", path));
    for (std::size_t i = 0; i < file.GetLineCount(); ++i) {
        const wxString& line = file[i];
        if (line.Strip(wxString::both).empty() || line.StartsWith("#"))
            continue;
        // The '\0' turns off wxSplit's backslash escapes. Fields are file name, picture name and
        // description; missing ones become empty, and an empty picture name makes klWritePack fall
        // back on the file's name.
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        captions[fields[0]] = {fields.size() > 1 ? fields[1] : wxString(), fields.size() > 2 ? fields[2] : wxString()};
    }
    return true;
}

/*
 * Makes packs from folders of generated photos and reads them back through the index and data file
 * readers. The first test follows two photos through captions, naming, order, thumbnails and
 * storage; the second makes writing fail in several ways and checks the message and that the
 * output folder holds no files. Photos and output have separate temporary folders, so what the
 * writer leaves behind can't be confused with its input.
 */
#include "TempDir.h"
#include "formats/FileBytes.h"
#include "formats/PackDataFile.h"
#include "formats/PackIndex.h"
#include "packs/PackWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

namespace {

// wxImage saves only types whose handler has been added, so those for PNG and JPEG must be in
// place before these tests run. A failed save ends just this helper, and the test goes on.
void WritePhoto(const wxString& path, wxBitmapType type, int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 40, 40);
    ASSERT_TRUE(image.SaveFile(path, type)) << path;
}

wxImage Decode(const std::vector<std::uint8_t>& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    // The type is fixed, so bytes in another format don't load.
    image.LoadFile(in, wxBITMAP_TYPE_JPEG);
    return image;
}

} // namespace

TEST(PackWriter, PhotosBecomePicturesWithThumbnailsNamesAndDescriptions)
{
    klTestTempDir photos, out;
    // Written before a_tall.jpg and also listed first in the captions, yet expected second in the
    // pack: pictures are ordered by file name.
    WritePhoto(photos / "b_wide.png", wxBITMAP_TYPE_PNG, 800, 200);
    WritePhoto(photos / "a_tall.jpg", wxBITMAP_TYPE_JPEG, 90, 300);
    // A file that is no photo must be passed over; the pack is expected to have two pictures.
    ASSERT_TRUE(wxFile(photos / "notes.txt", wxFile::write).Write("not a photo"));
    // Fields are separated by tabs. The comment and the blank line are skipped, and the empty name
    // of a_tall.jpg leaves the picture named after its file, without the extension.
    const wxString captionsFile = photos.Write("captions.txt", "# photo, name, description\n"
                                                               "b_wide.png\tPanorama\tA wide view\n\n"
                                                               "a_tall.jpg\t\tNo name given\n");
    klPackWriterOptions options;
    wxString error;
    ASSERT_TRUE(klReadPackCaptions(captionsFile, options.captions, error)) << error;
    options.key = 31337;
    options.sequenceNumber = 4;
    // Only the data file is named; the index appears beside it with the extension gwi.
    ASSERT_TRUE(klWritePack(photos.Path(), out / "mine004.gwj", options, error)) << error;

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(klReadFileBytes(out / "mine004.gwi", 1 << 20, bytes), klFileBytesResult::Ok);
    klPackIndex index;
    ASSERT_TRUE(klReadPackIndex(bytes.data(), bytes.size(), index));
    EXPECT_EQ(index.name, wxFileName::DirName(photos.Path()).GetDirs().Last().ToStdString())
        << "named after the folder by default";
    EXPECT_EQ(index.key, 31337u);
    EXPECT_EQ(index.sequenceNumber, 4);
    ASSERT_EQ(index.pictures.size(), 2u);
    EXPECT_EQ(index.pictures[0].name, "a_tall");
    EXPECT_EQ(index.pictures[0].description, "No name given");
    EXPECT_EQ(index.pictures[1].name, "Panorama");
    EXPECT_EQ(index.pictures[1].description, "A wide view");

    wxFileInputStream in(out / "mine004.gwj");
    klPackDataFile data(in);
    ASSERT_TRUE(data.ReadHeader());
    const struct
    {
        // Thumbnails keep the proportions: 90 x 300 is scaled by 120 / 300 to 36 x 120, and 800 x
        // 200 by 160 / 800 to 160 x 40.
        wxSize full, thumbnail;
    } sizes[] = {{{90, 300}, {36, 120}}, {{800, 200}, {160, 40}}};
    for (std::size_t i = 0; i < 2; ++i) {
        std::vector<std::uint8_t> full, thumbnail;
        ASSERT_TRUE(data.ReadPicture(index.pictures[i].id, klPackPicturePart::FullSize, full, 1 << 24));
        ASSERT_TRUE(data.ReadPicture(index.pictures[i].id, klPackPicturePart::Thumbnail, thumbnail, 1 << 24));
        EXPECT_EQ(Decode(full).GetSize(), sizes[i].full) << "a JPEG, whatever the photo was";
        EXPECT_EQ(Decode(thumbnail).GetSize(), sizes[i].thumbnail);
    }
    std::vector<std::uint8_t> original;
    ASSERT_EQ(klReadFileBytes(photos / "a_tall.jpg", 1 << 24, original), klFileBytesResult::Ok);
    std::vector<std::uint8_t> stored;
    ASSERT_TRUE(data.ReadPicture(index.pictures[0].id, klPackPicturePart::FullSize, stored, 1 << 24));
    // Equal bytes, not just equal size, show that the photo wasn't encoded again.
    EXPECT_EQ(stored, original) << "a JPEG photo is kept as it is";
}

TEST(PackWriter, FailedPackLeavesNoFilesBehind)
{
    const struct
    {
        const char* what;
        std::function<void(const klTestTempDir&)> photos;
        const char* error;
    } cases[] = {
        {"no photos", [](const klTestTempDir&) {}, "Sorry, there are no pictures in "},
        {"a photo that does not decode",
         [](const klTestTempDir& d) {
             WritePhoto(d / "good.png", wxBITMAP_TYPE_PNG, 20, 20);
             d.Write("broken.jpg", "not a jpeg");
         },
         "Sorry, could not load the picture "},
        {"two photos of one name",
         [](const klTestTempDir& d) {
             // Without their extensions both files would give the picture name sea.
             WritePhoto(d / "sea.png", wxBITMAP_TYPE_PNG, 20, 20);
             WritePhoto(d / "sea.jpg", wxBITMAP_TYPE_JPEG, 20, 20);
         },
         "Sorry, two pictures are named sea."},
    };
    for (const auto& c : cases) {
        klTestTempDir photos, out;
        c.photos(photos);
        wxString error;
        EXPECT_FALSE(klWritePack(photos.Path(), out / "p001.gwj", klPackWriterOptions(), error)) << c.what;
        // Compares only the beginning, as some messages go on with text that depends on the
        // temporary folder.
        EXPECT_TRUE(error.StartsWith(c.error)) << c.what << ": " << error;
        EXPECT_FALSE(wxDir(out.Path()).HasFiles()) << c.what;
    }
}

/*
 * Builds template files field by field in memory and checks what the reader accepts, refuses and
 * ignores. TemplateBytes makes a file of a chosen version, kind and picture, which the tests then
 * alter with a changed byte, a cut end or an added tail. The bytes go straight to Read, or through
 * WriteFile into a temporary folder where Load and GetTemplateType open them by path.
 */
#include "SamplePuzzleFile.h"
#include "TempDir.h"

#include "formats/BinaryWriter.h"
#include "formats/TemplateFile.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

namespace {

std::vector<std::uint8_t> TemplateBytes(double version, std::int32_t kind, const std::vector<std::uint8_t>& picture)
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    writer.WriteString("PUZZLE TEMPLATE");
    writer.WriteDouble(version);
    writer.WriteInt32(kind);
    writer.WriteInt32(15);
    writer.WriteInt32(std::int32_t(picture.size()));
    writer.WriteBytes(picture);
    return sample::BytesOf(out);
}

std::vector<std::uint8_t> Appended(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& tail)
{
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// ASSERT macros return from the function they stand in, which is why this one returns void. A
// failure here ends the helper, not the test that called it.
void WriteFile(const wxString& path, const std::vector<std::uint8_t>& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

} // namespace

TEST(TemplateFile, GridTemplateLoadsWhateverItsVersion)
{
    const std::vector<std::uint8_t> png = sample::Png(16, 9);
    for (double version : {1.03, 0.0, 7.5}) {
        const std::vector<std::uint8_t> bytes = TemplateBytes(version, 1, png);
        ASSERT_EQ(bytes.size(), 41 + png.size()) << "the picture starts at offset 41";
        klTemplateFile file;
        ASSERT_EQ(file.Read(bytes), klTemplateFileError::None) << version;
        EXPECT_EQ(file.kind, 1);
        EXPECT_EQ(file.picture.type, 15);
        EXPECT_EQ(file.picture.bytes, png);
    }
}

TEST(TemplateFile, RejectsWhatIsNotAGridTemplate)
{
    const std::vector<std::uint8_t> png = sample::Png(16, 9);
    std::vector<std::uint8_t> longMagic = TemplateBytes(1.03, 1, png);
    // The file begins with the length of the magic text, so the text itself stays right and just
    // its stated length is wrong.
    longMagic[0] = 16;
    const std::vector<std::uint8_t> good = TemplateBytes(1.03, 1, png);
    std::vector<std::uint8_t> hugePicture = TemplateBytes(1.03, 1, png);
    // The picture starts at offset 41, so byte 40 ends its length field. The lowest byte comes
    // first, which makes this the highest one: the stated length becomes more than two thousand
    // million bytes.
    hugePicture[40] = 0x7F;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        klTemplateFileError error;
    } cases[] = {
        {"a picture file", png, klTemplateFileError::NotTemplate},
        {"first length not 15", longMagic, klTemplateFileError::NotTemplate},
        {"kind 2", TemplateBytes(1.03, 2, png), klTemplateFileError::UnknownKind},
        {"empty picture", TemplateBytes(1.03, 1, {}), klTemplateFileError::Damaged},
        {"huge picture length", hugePicture, klTemplateFileError::Damaged},
        {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 25),
         klTemplateFileError::Damaged},
        {"cut inside the picture", std::vector<std::uint8_t>(good.begin(), good.end() - 2),
         klTemplateFileError::Damaged},
        {"cut inside the picture, then padded", Appended(std::vector<std::uint8_t>(good.begin(), good.end() - 2), {0}),
         klTemplateFileError::Damaged},
    };
    // In the padded case two bytes go and one comes back, so the picture is still one byte short
    // of its stated length and the reader has to notice by counting.
    for (const auto& c : cases) {
        klTemplateFile file;
        EXPECT_EQ(file.Read(c.bytes), c.error) << c.name;
        // A refused file leaves no part of its picture behind, even where the header and nearly
        // the whole picture could be read.
        EXPECT_TRUE(file.picture.bytes.empty()) << c.name;
    }
}

TEST(TemplateFile, BytesAfterThePictureAreIgnored)
{
    const std::vector<std::uint8_t> png = sample::Png(16, 9);
    const std::vector<std::uint8_t> good = TemplateBytes(1.03, 1, png);
    const struct {
        const char* name;
        std::vector<std::uint8_t> tail;
    } cases[] = {
        {"one byte", {0}},
        {"a length that promises more", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"a second picture block", Appended({15, 0, 0, 0, 4, 0, 0, 0}, png)},
    };
    // The stated length alone decides where the picture ends. The third tail even starts with a
    // type and a length like a picture of its own, and the first picture still counts.
    for (const auto& c : cases) {
        klTemplateFile file;
        ASSERT_EQ(file.Read(Appended(good, c.tail)), klTemplateFileError::None) << c.name;
        EXPECT_EQ(file.kind, 1) << c.name;
        EXPECT_EQ(file.picture.type, 15) << c.name;
        EXPECT_EQ(file.picture.bytes, png) << c.name;
    }
}

TEST(TemplateFile, TypeOfAFileOnDisk)
{
    klTestTempDir folder;
    const std::vector<std::uint8_t> png = sample::Png(16, 9);
    WriteFile(folder / "grid.klt", TemplateBytes(1.03, 1, png));
    WriteFile(folder / "other.klt", TemplateBytes(1.03, 2, png));
    WriteFile(folder / "photo.klt", png);

    // GetTemplateType reports the kind without judging it: 2 comes back for a file that Load
    // refuses below. 0 stands both for a file that is no template and for one that is not there.
    EXPECT_EQ(klTemplateFile::GetTemplateType(folder / "grid.klt"), 1);
    EXPECT_EQ(klTemplateFile::GetTemplateType(folder / "other.klt"), 2);
    EXPECT_EQ(klTemplateFile::GetTemplateType(folder / "photo.klt"), 0);
    EXPECT_EQ(klTemplateFile::GetTemplateType(folder / "missing.klt"), 0);

    klTemplateFile file;
    EXPECT_EQ(file.Load(folder / "grid.klt"), klTemplateFileError::None);
    EXPECT_EQ(file.picture.bytes, png);
    EXPECT_EQ(file.Load(folder / "other.klt"), klTemplateFileError::UnknownKind);
    EXPECT_EQ(file.Load(folder / "missing.klt"), klTemplateFileError::CannotOpen);
}

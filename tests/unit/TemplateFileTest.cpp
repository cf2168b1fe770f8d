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
    longMagic[0] = 16;
    std::vector<std::uint8_t> trailing = TemplateBytes(1.03, 1, png);
    trailing.push_back(0);
    std::vector<std::uint8_t> hugePicture = TemplateBytes(1.03, 1, png);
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
        {"cut inside the header", std::vector<std::uint8_t>(trailing.begin(), trailing.begin() + 25),
         klTemplateFileError::Damaged},
        {"cut inside the picture", std::vector<std::uint8_t>(trailing.begin(), trailing.end() - 2),
         klTemplateFileError::Damaged},
        {"trailing garbage", trailing, klTemplateFileError::Damaged},
    };
    for (const auto& c : cases) {
        klTemplateFile file;
        EXPECT_EQ(file.Read(c.bytes), c.error) << c.name;
        EXPECT_TRUE(file.picture.bytes.empty()) << c.name;
    }
}

TEST(TemplateFile, TypeOfAFileOnDisk)
{
    klTestTempDir folder;
    const std::vector<std::uint8_t> png = sample::Png(16, 9);
    WriteFile(folder / "grid.klt", TemplateBytes(1.03, 1, png));
    WriteFile(folder / "other.klt", TemplateBytes(1.03, 2, png));
    WriteFile(folder / "photo.klt", png);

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

// Pictures made to hang or exhaust a decoder, opened the way a file manager opens them: through
// the thumbnailer, which runs on every file a folder shows. Each is refused or drawn, in little
// memory, with at most the one line on stderr the thumbnailer promises.
#include "ChildProcess.h"
#include "CraftedPictures.h"
#include "PuzzleFixture.h"
#include "SamplePuzzleFile.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/image.h>

namespace {

/// A CMYK JPEG of flat colour, as print programs write it.
std::vector<std::uint8_t> CmykJpeg(int width, int height, const std::uint8_t (&cmyk)[4])
{
    return crafted::LibjpegJpeg(width, height, 4, JCS_CMYK, [&cmyk](std::size_t i, unsigned) { return cmyk[i % 4]; });
}

std::vector<wxString> LinesOf(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    const wxArrayString lines = wxSplit(text.Trim(), '\n', '\0');
    return std::vector<wxString>(lines.begin(), lines.end());
}

} // namespace

TEST(HostilePictures, ThumbnailerRefusesOrDrawsEachInLittleMemoryWithOneLineAtMost)
{
    // Well under what the bombs below asked for (gigabytes), with room for the sanitizers.
    constexpr std::size_t kLittleMemory = std::size_t(512) << 20;
    // Red, as print programs store it: inks inverted, no cyan and no black.
    const std::uint8_t red[4] = {255, 0, 0, 255};
    const struct {
        const char* name;
        std::vector<std::uint8_t> picture;
        int type;
        bool drawn;
    } cases[] = {
        {"progressive JPEG of ten scans", crafted::ProgressiveJpeg(1024, 1024, 10), 17, true},
        {"progressive JPEG repeating its scans", crafted::ProgressiveJpeg(1024, 1024, 600), 17, false},
        {"progressive JPEG passing over 16 megapixels 200 times", crafted::ProgressiveJpeg(4096, 4096, 200), 17, false},
        {"CMYK JPEG", CmykJpeg(64, 48, red), 17, true},
        {"GIF frame of 400 megapixels on a screen of one", crafted::GifWithFrame(1, 1, 20000, 20000), 13, false},
        {"PCX lines shorter than its width", crafted::Pcx(4000, 4000, 10), 21, false},
        {"PCX lines as long as its width", crafted::Pcx(400, 300, 400), 21, true},
    };
    fixture::TempFolder temp;
    const std::string cli = MOSAIKO_BIN_DIR "/mosaiko-cli";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = temp.File("picture.klt"), thumbnail = temp.File("thumbnail.png");
        const wxString errors = temp.File("errors.txt");
        fixture::WriteAll(file, sample::TemplateBytes(c.picture, c.type));
        if (wxFileExists(thumbnail))
            wxRemoveFile(thumbnail);
        std::size_t maxResident = 0;
        const int status = RunMeasured({cli, "thumbnail", file.ToStdString(), thumbnail.ToStdString(), "128"},
                                       maxResident, errors.ToStdString());
        EXPECT_EQ(status == 0, c.drawn) << "status " << status;
        EXPECT_LT(maxResident, kLittleMemory);
        const std::vector<wxString> lines = LinesOf(errors);
        EXPECT_EQ(lines.size(), c.drawn ? 0u : 1u) << (lines.empty() ? wxString() : lines[0]);
        EXPECT_EQ(wxFileExists(thumbnail), c.drawn);
    }

    // The CMYK picture shows its colour.
    fixture::WriteAll(temp.File("cmyk.klt"), sample::TemplateBytes(CmykJpeg(64, 48, red), 17));
    std::size_t maxResident = 0;
    ASSERT_EQ(RunMeasured({cli, "thumbnail", temp.File("cmyk.klt").ToStdString(), temp.File("cmyk.png").ToStdString(),
                           "64"},
                          maxResident),
              0);
    const wxImage shown(temp.File("cmyk.png"));
    ASSERT_TRUE(shown.IsOk());
    EXPECT_GT(shown.GetRed(32, 24), 240);
    EXPECT_LT(shown.GetGreen(32, 24), 16);
    EXPECT_LT(shown.GetBlue(32, 24), 16);
}

// Unpacking an image pack of a thousand pictures: the thumbnails and gwdata.ini written from a
// 40 MB data file read in pieces, next to a plain copy of the thumbnails' bytes as the
// reference.

#include "BenchReport.h"
#include "formats/PackDataFile.h"
#include "formats/PackIndex.h"
#include "formats/SafeFileOutputStream.h"
#include "settings/Settings.h"
#include "packs/ImagePackManager.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>

namespace {

constexpr int kPictures = 1000;
constexpr std::size_t kFullBytes = 32 * 1024;
constexpr std::size_t kThumbnailBytes = 8 * 1024;

/// Writes a pack of kPictures pictures into a fresh temporary folder; returns its data file.
wxString MakeLargePack()
{
    const wxString folder = wxFileName::CreateTempFileName("packbench");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    const wxString dataFile = folder + "/large001.gwj";
    klPackIndex index;
    index.key = 77;
    index.name = "Large";
    index.sources.push_back({"BNCH", 1, {}});
    {
        wxFileOutputStream out(dataFile);
        klPackDataWriter writer(out, 77);
        for (int i = 1; i <= kPictures; ++i) {
            writer.AddPicture(std::uint16_t(i), std::vector<std::uint8_t>(kFullBytes, std::uint8_t(i)),
                              std::vector<std::uint8_t>(kThumbnailBytes, std::uint8_t(i * 7)));
            klPackImageEntry picture;
            picture.id = std::uint16_t(i);
            picture.name = "Picture " + std::to_string(i);
            picture.description = "Description of picture " + std::to_string(i);
            picture.sourceCode = "BNCH";
            index.pictures.push_back(picture);
        }
        writer.Finish();
    }
    klSaveFileSafely(folder + "/large001.gwi", [&index](wxOutputStream& out) { return klWritePackIndex(index, out); });
    return dataFile;
}

void BM_UnpackThousandPictures(benchmark::State& state)
{
    const wxString dataFile = MakeLargePack();
    const wxString target = wxFileName(dataFile).GetPath() + "/Large";
    klSettings settings;
    klImagePackManager packs(settings);
    for (auto _ : state) {
        wxFileName::Mkdir(target);
        if (!packs.ExtractPack(dataFile, target))
            state.SkipWithError("the pack did not unpack");
        state.PauseTiming();
        wxFileName::Rmdir(target, wxPATH_RMDIR_RECURSIVE);
        state.ResumeTiming();
    }
    wxFileName::Rmdir(wxFileName(dataFile).GetPath(), wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(BM_UnpackThousandPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    klBench::AddRatio("unpack-pack", "BM_UnpackThousandPictures", kPictures * kThumbnailBytes / 4);
    return klBench::Main(argc, argv);
}

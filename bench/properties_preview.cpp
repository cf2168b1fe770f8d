// The puzzle properties preview of a 4000 x 3000 photo. Opening decodes the picture once, at the
// size the preview can show at most; every later choice only rescales that copy and paints. Both
// are reported against decoding the photo at full size, which an open or a repaint would cost if
// the preview worked from the file's own pixels.

#include "BenchReport.h"

#include <wx/image.h>
#include <wx/init.h>

#include "../tests/unit/PuzzleFixture.h"
#include "dialogs/PuzzlePreview.h"
#include "play/TrayBackground.h"

namespace {

const wxSize kDisplay(1920, 1080);

/// A 4000 x 3000 JPEG with detail in every block, as a photo has.
struct Photo
{
    fixture::TempFolder temp;
    wxString path = temp.File("photo.jpg");
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, 60);

    Photo()
    {
        wxImage image(4000, 3000);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < 3000; ++y)
            for (int x = 0; x < 4000; ++x, rgb += 3) {
                rgb[0] = (x * 7 + y) & 0xFF;
                rgb[1] = (x ^ y) & 0xFF;
                rgb[2] = (y * 3) & 0xFF;
            }
        image.SaveFile(path, wxBITMAP_TYPE_JPEG);
    }
};

/// Made once for the whole run: encoding the photo takes longer than anything measured here.
const Photo& ThePhoto()
{
    static const Photo photo;
    return photo;
}

void DecodeFullSize(benchmark::State& state)
{
    const Photo& photo = ThePhoto();
    for (auto _ : state) {
        wxImage image(photo.path, wxBITMAP_TYPE_JPEG);
        benchmark::DoNotOptimize(image.GetData());
    }
}

void OpenPreview(benchmark::State& state)
{
    const Photo& photo = ThePhoto();
    for (auto _ : state) {
        klPuzzlePreviewPicture picture;
        if (!picture.Load(photo.path, double(klPuzzlePreview::kWidth) / kDisplay.x, kDisplay, "Mosaiko"))
            state.SkipWithError("the photo did not decode");
        benchmark::DoNotOptimize(picture.GetDecodedSize());
    }
}

void ChangeAndRepaint(benchmark::State& state)
{
    const Photo& photo = ThePhoto();
    klPuzzlePreview preview(kDisplay);
    if (!preview.LoadBackdrop(wxString(MOSAIKO_DATA_DIR) + "/preview.png"))
        std::fprintf(stderr, "No installed preview.png: the preview draws at the display's own scale.\n");
    if (!preview.LoadPicture(photo.path, "Mosaiko")) {
        state.SkipWithError("the photo did not decode");
        return;
    }
    const klTrayBackground background;
    klRasterImage panel(klPuzzlePreview::kWidth, klPuzzlePreview::kHeight);
    // Alternate between two puzzle sizes, so that every choice rescales the picture.
    int percent = 40;
    for (auto _ : state) {
        percent = percent == 40 ? 70 : 40;
        preview.SetPuzzle(percent, photo.edges.get());
        preview.Draw(panel, background);
        benchmark::DoNotOptimize(panel.Data());
    }
}

} // namespace

BENCHMARK(DecodeFullSize)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeAndRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddFraction("preview-open", "OpenPreview", "full-decode", "DecodeFullSize");
    klBench::AddFraction("preview-change", "ChangeAndRepaint", "full-decode", "DecodeFullSize");
    return klBench::Main(argc, argv);
}

// The file manager's thumbnail of a saved puzzle: a sample photo scaled to 3000 x 2000 (kept as
// JPEG, as the game keeps photos), cut with the installed "Large" piece size into 925 pieces
// outlined, read from its file and drawn as a 256-pixel and as a 1024-pixel PNG written to a
// file, against a copy of the photo's pixels.

#include "BenchReport.h"

#include <wx/dir.h>
#include <wx/image.h>
#include <wx/init.h>

#include "../tests/unit/PuzzleFixture.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "model/PuzzleIO.h"
#include "model/Thumbnail.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kWidth = 3000, kHeight = 2000;

/// A photo of the installed samples scaled to the benchmark's size, or the picture fixture when
/// none is installed: what a camera's JPEG holds, not a gradient that compresses to nothing.
wxString WritePhoto(const fixture::TempFolder& temp)
{
    wxString sample;
    wxImage photo;
    if (wxDir samples(wxString(MOSAIKO_DATA_DIR) + "/Samples");
        samples.IsOpened() && samples.GetFirst(&sample, "*.jpg", wxDIR_FILES))
        photo.LoadFile(samples.GetName() + "/" + sample, wxBITMAP_TYPE_JPEG);
    if (!photo.IsOk()) {
        std::fprintf(stderr, "No installed sample photo: the picture fixture stands in.\n");
        photo.LoadFile(fixture::WritePicture(temp, kWidth, kHeight), wxBITMAP_TYPE_BMP);
    }
    photo.Rescale(kWidth, kHeight, wxIMAGE_QUALITY_BICUBIC);
    photo.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    const wxString path = temp.File("photo.jpg");
    photo.SaveFile(path, wxBITMAP_TYPE_JPEG);
    return path;
}

/// The photo cut at its own size with the installed "Large" edge set, saved as a puzzle file.
wxString WritePuzzle(const fixture::TempFolder& temp, int& pieces)
{
    klMessageCatcher quiet;
    klPuzzleSets library;
    klEdgeSet* edges = nullptr;
    if (library.Load(wxString(MOSAIKO_DATA_DIR) + "/PuzzleSets"))
        for (int i = 0; i < library.GetCount() && !edges; ++i)
            edges = library.GetPuzzleSet(i)->FindEdgeSet("Large");
    if (!edges)
        return wxString();
    klCutOptions options = fixture::Options(edges);
    options.saveAsJpeg = true;
    klRandom random(1);
    klPuzzleGrid puzzle(random);
    if (!puzzle.Create(WritePhoto(temp), -1, -1, wxDefaultSize, klEDGE_OUTLINE, klCREATE_SETTINGS_EDGE_SET,
                       options))
        return wxString();
    klTrayOrders trays;
    for (const auto& piece : puzzle.GetPieces())
        trays.tray1.push_back(piece.get());
    const wxString path = temp.File("large.mko");
    pieces = puzzle.GetPieceCount();
    return klSavePuzzleFile(path, puzzle, trays) ? path : wxString();
}

void Thumbnail(benchmark::State& state, int size)
{
    fixture::TempFolder temp;
    int pieces = 0;
    const wxString puzzle = WritePuzzle(temp, pieces);
    if (puzzle.empty()) {
        state.SkipWithError("no puzzle to draw: is the \"Large\" piece size installed?");
        return;
    }
    const wxString output = temp.File("thumbnail.png");
    for (auto _ : state) {
        wxString error;
        if (!klSaveThumbnail(puzzle, output, size, error)) {
            state.SkipWithError(error.utf8_str());
            return;
        }
    }
    state.counters["pieces"] = pieces;
}

} // namespace

BENCHMARK_CAPTURE(Thumbnail, 256, 256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Thumbnail, 1024, 1024)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddRatio("thumbnail-256", "Thumbnail/256", (long long)kWidth * kHeight);
    klBench::AddRatio("thumbnail-1024", "Thumbnail/1024", (long long)kWidth * kHeight);
    return klBench::Main(argc, argv);
}

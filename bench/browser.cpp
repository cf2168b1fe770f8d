// Browsing a folder of camera photos: the preview of a 4000 x 3000 JPEG made from a cold cache
// (decoded at a reduced size and scaled to the 196 x 196 picture area) against a plain decode of
// the same file at full size, and a cached preview, whose cost is its time-stamp check, against
// the cold one. Drawing the preview into the window is left out: it needs a display, and it is
// the same small copy in both cases.

#include "BenchReport.h"

#include "../tests/unit/PuzzleFixture.h"
#include "browser/FileBrowserCache.h"
#include "browser/FileBrowserCacheItemImage.h"
#include "browser/FileBrowserPluginImage.h"

#include <wx/image.h>
#include <wx/init.h>

namespace {

const wxSize kPhotoSize(4000, 3000);
const wxSize kPictureArea(196, 196);

// A photo-like picture: smooth light with fine noise, so the JPEG is as large as a camera's.
wxString WritePhoto(const fixture::TempFolder& temp)
{
    wxImage photo(kPhotoSize);
    unsigned char* data = photo.GetData();
    std::uint32_t noise = 12345;
    for (int y = 0; y < kPhotoSize.y; ++y)
        for (int x = 0; x < kPhotoSize.x; ++x, data += 3) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 28);
            data[0] = static_cast<unsigned char>(x * 200 / kPhotoSize.x + grain);
            data[1] = static_cast<unsigned char>(y * 200 / kPhotoSize.y + grain);
            data[2] = static_cast<unsigned char>(128 + grain);
        }
    photo.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    const wxString path = temp.File("IMG_0001.JPG");
    photo.SaveFile(path, wxBITMAP_TYPE_JPEG);
    return path;
}

const wxString& Photo()
{
    static fixture::TempFolder temp;
    static const wxString path = WritePhoto(temp);
    return path;
}

void FullDecode(benchmark::State& state)
{
    for (auto _ : state) {
        wxImage picture(Photo(), wxBITMAP_TYPE_JPEG);
        benchmark::DoNotOptimize(picture.GetData());
    }
}
BENCHMARK(FullDecode)->Unit(benchmark::kMillisecond);

void PreviewCold(benchmark::State& state)
{
    for (auto _ : state) {
        wxImage picture;
        bool fromCache = true;
        if (!wxFileBrowserPluginImage::GetPreviewPicture(Photo(), kPictureArea, nullptr, picture, fromCache) ||
            fromCache || picture.GetSize() != wxSize(196, 147))
            state.SkipWithError("the cold preview was not made from the file");
        benchmark::DoNotOptimize(picture.GetData());
    }
}
BENCHMARK(PreviewCold)->Unit(benchmark::kMillisecond);

void PreviewCached(benchmark::State& state)
{
    wxFileBrowserCache cache;
    auto* item = new wxFileBrowserCacheItemImage(Photo());
    wxImage picture;
    bool fromCache = false;
    wxFileBrowserPluginImage::GetPreviewPicture(Photo(), kPictureArea, nullptr, picture, fromCache);
    item->SetImage(picture, kPictureArea);
    item->UpdateTimeStamp();
    cache.Add(item);
    for (auto _ : state) {
        wxImage cached;
        if (!wxFileBrowserPluginImage::GetPreviewPicture(Photo(), kPictureArea, cache.Find(Photo()), cached,
                                                         fromCache) ||
            !fromCache)
            state.SkipWithError("the preview did not come from the cache");
        benchmark::DoNotOptimize(cached.GetData());
    }
}
BENCHMARK(PreviewCached)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    wxImage::AddHandler(new wxJPEGHandler);
    klBench::AddFraction("preview-cold", "PreviewCold", "full-decode", "FullDecode");
    klBench::AddFraction("preview-cached", "PreviewCached", "preview-cold", "PreviewCold");
    return klBench::Main(argc, argv);
}

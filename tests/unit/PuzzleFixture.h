#pragma once
// Small puzzles for the model's tests: an edge set drawn here (a square tab on every side), a
// plain picture, and a recorder that keeps pending copies the way the undo machinery does.

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include "formats/BinaryWriter.h"

#include "library/EdgeSet.h"
#include "model/PieceRecorder.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "model/Random.h"

namespace fixture {

/// A fresh folder that is removed again with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        m_path = wxFileName::CreateTempFileName("mosaiko-model");
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }
    const wxString& GetPath() const { return m_path; }

private:
    wxString m_path;
};

/// The stroke of a horizontal edge t wide and h high: along the middle row with a square tab of
/// height depth pointing up (up true) or down, one pixel wide and 4-connected.
inline wxImage HorizontalStroke(int t, int h, int depth, bool up)
{
    wxImage image(t, h);
    image.SetRGB(wxRect(0, 0, t, h), 255, 255, 255);
    const int m = h / 2, a = t / 3, b = t - t / 3, tip = up ? m - depth : m + depth;
    auto dot = [&](int x, int y) { image.SetRGB(x, y, 0, 0, 0); };
    for (int x = 0; x < t; ++x)
        if (x <= a || x >= b)
            dot(x, m);
    for (int y = std::min(m, tip); y <= std::max(m, tip); ++y) {
        dot(a, y);
        dot(b, y);
    }
    for (int x = a; x <= b; ++x)
        dot(x, tip);
    return image;
}

/// A loadable edge-set folder with `count` horizontal and vertical edges of cell size t; the
/// first `toothed` of each list are toothed (of the horizontal list only, unless verticalToothed).
inline void WriteEdgeSet(const wxString& folder, int t, int count, int toothed = 0, bool verticalToothed = true)
{
    wxString toothedNames;
    const int h = t / 2 & ~1;
    for (int i = 0; i < count; ++i) {
        const wxImage hor = HorizontalStroke(t, h, h / 2 - 1 - i % 2, i % 2 == 0);
        const wxString horName = wxString::Format("hor%02d.png", i), verName = wxString::Format("ver%02d.png", i);
        hor.SaveFile(folder + "/" + horName, wxBITMAP_TYPE_PNG);
        hor.Rotate90(false).SaveFile(folder + "/" + verName, wxBITMAP_TYPE_PNG);
        if (i < toothed)
            toothedNames += horName + ";" + (verticalToothed ? verName + ";" : wxString());
    }
    wxFFile cnf(folder + "/edges.cnf", "w");
    cnf.Write(wxString::Format("name=Test\nsize=Regular\nwidth=%d\nheight=%d\ntoothed=%s\n", t, t, toothedNames));
}

inline std::unique_ptr<klEdgeSet> MakeEdgeSet(const TempFolder& temp, int t, int count = 3, int toothed = 0)
{
    const wxString folder = temp.File(wxString::Format("edges%d", t));
    wxFileName::Mkdir(folder);
    WriteEdgeSet(folder, t, count, toothed);
    auto edgeSet = std::make_unique<klEdgeSet>(folder);
    edgeSet->Load();
    return edgeSet;
}

/// A picture whose every pixel has its own colour, so misplaced pixels show.
inline wxString WritePicture(const TempFolder& temp, int width, int height)
{
    wxImage image(width, height);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, rgb += 3) {
            rgb[0] = x & 0xFF;
            rgb[1] = y & 0xFF;
            rgb[2] = (x >> 8) * 16 + (y >> 8);
        }
    }
    const wxString path = temp.File(wxString::Format("picture%dx%d.bmp", width, height));
    image.SaveFile(path, wxBITMAP_TYPE_BMP);
    return path;
}

/// Options for cutting in a test: no progress display, a tray of the given size.
inline klCutOptions Options(klEdgeSet* edgeSet, wxSize tray = wxSize(1920, 1080))
{
    klCutOptions options;
    options.edgeSet = edgeSet;
    options.displaySize = wxSize(1920, 1080);
    options.traySize = tray;
    options.caption = "Mosaiko";
    options.supportAddress = "support@example.org";
    options.saveAsJpeg = false;
    return options;
}

/// Cuts the picture at its own size with the edge set, without laying the pieces out.
inline bool Cut(klPuzzleGrid& puzzle, const wxString& picture, klEdgeSet* edgeSet)
{
    return puzzle.Create(picture, -1, -1, wxDefaultSize, 4, klCREATE_SETTINGS_EDGE_SET, Options(edgeSet));
}

inline std::vector<std::uint8_t> ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    std::vector<std::uint8_t> bytes(std::size_t(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

inline void WriteAll(const wxString& path, const std::vector<std::uint8_t>& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

inline bool SamePixels(const klRasterImage& a, const klRasterImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    return std::equal(a.Data(), a.Data() + std::size_t(a.GetWidth()) * a.GetHeight(), b.Data());
}

/// A puzzle template of that kind holding the picture bytes as a BMP, as WritePicture makes them.
inline wxString WriteTemplate(const TempFolder& temp, const wxString& name, std::int32_t kind,
                              const std::vector<std::uint8_t>& picture)
{
    const wxString path = temp.File(name);
    wxFileOutputStream out(path);
    klBinaryWriter writer(out);
    writer.WriteString("PUZZLE TEMPLATE");
    writer.WriteDouble(7.5);  // any version
    writer.WriteInt32(kind);
    writer.WriteInt32(1);  // BMP
    writer.WriteInt32(std::int32_t(picture.size()));
    writer.WriteBytes(picture);
    return path;
}

/// Pending copies in two parallel lists, made on first need: what the undo machinery keeps.
class Recorder : public klPieceRecorder
{
public:
    klPuzzlePiece* FindCopy(const klPuzzlePiece* live) const override
    {
        for (std::size_t i = 0; i < m_live.size(); ++i)
            if (m_live[i] == live)
                return m_copies[i].get();
        return nullptr;
    }
    klPuzzlePiece* GetCopy(klPuzzlePiece* live) override
    {
        if (klPuzzlePiece* copy = FindCopy(live))
            return copy;
        m_live.push_back(live);
        m_copies.push_back(std::make_unique<klPuzzlePiece>(*live));
        return m_copies.back().get();
    }
    std::size_t GetCount() const { return m_live.size(); }
    klPuzzlePiece* GetLive(std::size_t i) const { return m_live[i]; }

private:
    std::vector<klPuzzlePiece*> m_live;
    std::vector<std::unique_ptr<klPuzzlePiece>> m_copies;
};

} // namespace fixture

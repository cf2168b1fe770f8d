/*
 * Generates the edge images of a puzzle set and writes them, with their configuration text, into
 * one folder per size. klWritePuzzleSet hands each size to WriteEdgeSet, which seeds a random
 * source, has DrawEdges collect strokes that pass the checks, then names and saves them. The first
 * failure ends the work with false and leaves the files written so far. puzzleset.cnf comes last,
 * because its list of folders is gathered while the sizes are written.
 */
#include "LibraryWriter.h"

#include "EdgeShapes.h"
#include "StrokeRaster.h"
#include "library/Edge.h"
#include "library/EdgeSetCheck.h"

#include <cstdio>
#include <functional>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace {

// Walks over the size of a alone, so both masks must have the same size, as strokes drawn for one
// cell size do.
bool SameMask(const klRasterMask& a, const klRasterMask& b)
{
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.Get(x, y) != b.Get(x, y))
                return false;
    return true;
}

// The seed depends on nothing but the text and the cell size, so adding or reordering sets leaves
// the random sequence of the others unchanged.
std::uint64_t Seed(const std::string& text, int cell)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h ^ std::uint64_t(cell) * 0x9E3779B97F4A7C15ull;
}

// Draws count distinct strokes for one direction, each sound on its own.
bool DrawEdges(klEdgeRandom& random, int cell, bool horizontal, int count,
               const std::function<klEdgeCurve(klEdgeRandom&)>& shape, std::vector<klRasterMask>& out)
{
    // out may already hold the plain edges when the toothed ones are drawn. Strokes before first
    // neither count towards count nor are compared for repeats.
    const std::size_t first = out.size();
    for (int attempt = 0; int(out.size() - first) < count; ++attempt) {
        // Bounds the search when the checks reject nearly everything: 16 edges get 3201 tries. A
        // count of 0 never enters the loop and succeeds, as for a set without toothed edges.
        if (attempt > 200 * count)
            return false;
        const klEdgeCurve curve = shape(random);
        if (!klCurveFitsCell(curve, cell))
            continue;
        klRasterMask stroke = klRasterizeHorizontal(curve, cell);
        if (!horizontal)
            stroke = klTranspose(stroke);
        // An empty result means that no problem was found. The check runs after the transpose, so
        // it sees the stroke in the direction it will be saved in.
        if (!klCheckEdgeStroke(klEdge("", stroke, klEdge::kPlain, horizontal), cell).empty())
            continue;
        bool repeated = false;
        for (std::size_t i = first; i < out.size() && !repeated; ++i)
            repeated = SameMask(out[i], stroke);
        if (!repeated)
            out.push_back(std::move(stroke));
    }
    return true;
}

bool WriteText(const wxString& path, const std::string& text)
{
    wxFFile file(path, "wb");
    // Close is part of the test because buffered data may fail to reach the disk only then. Binary
    // mode keeps each line end a single \n on Windows too.
    return file.IsOpened() && file.Write(text.data(), text.size()) == text.size() && file.Close();
}

bool SaveStroke(const wxString& path, const klRasterMask& stroke)
{
    wxImage image = klEdge::ImageFromStrokes(stroke);
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

bool WriteEdgeSet(const wxString& folder, const klSetSpec& set, const klSizeSpec& size)
{
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    // One source serves both directions and both kinds of edge, so changing plainEdges also
    // changes the toothed and vertical shapes drawn after them.
    klEdgeRandom random(Seed(set.folder + "/" + size.folder, size.cell));
    const auto plain = set.family == klSetSpec::kClassic   ? klClassicKnob
                       : set.family == klSetSpec::kOrganic ? klOrganicKnob
                                                           : klAngularKnob;
    auto toothed = [&size](klEdgeRandom& r) { return klToothedEdge(r, size.cell); };

    std::string toothedNames;
    for (const bool horizontal : {true, false}) {
        std::vector<klRasterMask> strokes;
        if (!DrawEdges(random, size.cell, horizontal, set.plainEdges, plain, strokes) ||
            !DrawEdges(random, size.cell, horizontal, set.toothedEdges, toothed, strokes)) {
            std::fprintf(stderr, "edgegen: no sound shapes for %s/%s\n", set.folder.c_str(), size.folder.c_str());
            return false;
        }
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            // Plain strokes come first in the list. With 12 plain and 8 toothed edges, index 11
            // becomes hor12.png and index 12 hortooth01.png.
            const bool isToothed = int(i) >= set.plainEdges;
            const int number = isToothed ? int(i) - set.plainEdges + 1 : int(i) + 1;
            char name[32];
            std::snprintf(name, sizeof name, "%s%s%02d.png", horizontal ? "hor" : "ver", isToothed ? "tooth" : "", number);
            if (!SaveStroke(folder + "/" + name, strokes[i]))
                return false;
            // Gathers the names of both directions, separated by commas; the folder list in
            // puzzleset.cnf uses semicolons.
            if (isToothed)
                toothedNames += (toothedNames.empty() ? "" : ",") + std::string(name);
        }
    }
    const std::string cnf = "name=" + size.size + "\nsize=" + size.size + "\nwidth=" + std::to_string(size.cell) +
                            "\nheight=" + std::to_string(size.cell) + "\ntoothed=" + toothedNames + "\n";
    return WriteText(folder + "/edges.cnf", cnf);
}

} // namespace

bool klWritePuzzleSet(const std::string& root, const klSetSpec& set, const std::vector<klSizeSpec>& sizes)
{
    const wxString folder = wxString::FromUTF8(root) + "/" + wxString::FromUTF8(set.folder);
    std::string directories;
    for (const klSizeSpec& size : sizes) {
        if (!WriteEdgeSet(folder + "/" + wxString::FromUTF8(size.folder), set, size))
            return false;
        directories += (directories.empty() ? "" : ";") + size.folder;
    }
    const std::string cnf = "name=" + set.name + "\ndescription=" + set.description + "\ndirectories=" + directories + "\n";
    return WriteText(folder + "/puzzleset.cnf", cnf);
}

// Draws the puzzle sets the game ships into the folder given on the command line (the build's
// "PuzzleSets"), then loads them back as the game does and checks every set and size: an edge set
// whose pieces would not close or tile is never installed.
//
//   mosaiko_edgegen <PuzzleSets folder> [<preview folder>]
//
// With a preview folder it also saves one picture per puzzle set of a small puzzle cut with its
// "Regular" pieces (the pictures in docs/ come from there).

#include "LibraryWriter.h"
#include "Preview.h"
#include "library/EdgeSet.h"
#include "library/EdgeSetCheck.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

const std::vector<klSizeSpec> kSizes = {
    {"small", "Small", 40},
    {"regular", "Regular", 60},
    {"large", "Large", 80},
    {"huge", "Huge", 100},
};

const std::vector<klSetSpec> kSets = {
    {"Normal", "Normal", "Classic jigsaw pieces with round knobs.", klSetSpec::kClassic, 16, 0},
    {"Wavy", "Wavy", "Pieces with wavy sides and lumpy, leaning knobs.", klSetSpec::kOrganic, 16, 0},
    {"Crystal", "Crystal", "Pieces with straight, kinked sides and knobs cut like gems.", klSetSpec::kAngular, 16, 0},
    {"Toothed", "Toothed", "Round knobs and rows of teeth: every piece has at least one toothed side.",
     klSetSpec::kClassic, 12, 8},
};

bool CheckLibrary(const wxString& root, const wxString& previews)
{
    klMessageCatcher catcher;
    klPuzzleSets library;
    bool ok = library.Load(root) && library.GetCount() == int(kSets.size());
    for (const wxString& text : catcher.GetTexts()) {
        std::fprintf(stderr, "edgegen: %s\n", text.utf8_str().data());
        ok = false;
    }
    for (int i = 0; i < library.GetCount(); ++i) {
        const klPuzzleSet* set = library.GetPuzzleSet(i);
        for (int k = 0; k < set->GetEdgeSetCount(); ++k) {
            const klEdgeSet* edgeSet = set->GetEdgeSet(k);
            for (const wxString& problem : klCheckEdgeSet(*edgeSet)) {
                std::fprintf(stderr, "edgegen: %s/%s: %s\n", set->GetName().utf8_str().data(),
                             edgeSet->GetSize().utf8_str().data(), problem.utf8_str().data());
                ok = false;
            }
        }
        const klEdgeSet* regular = set->FindEdgeSet("Regular");
        if (!previews.empty() && regular && !klWritePreview(*regular, 4, 6, previews + "/" + set->GetName() + ".png")) {
            std::fprintf(stderr, "edgegen: could not write the preview of %s\n", set->GetName().utf8_str().data());
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: mosaiko_edgegen <PuzzleSets folder> [<preview folder>]\n");
        return 2;
    }
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();

    const wxString root = wxString::FromUTF8(argv[1]);
    if (wxFileName::DirExists(root))
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    for (const klSetSpec& set : kSets)
        if (!klWritePuzzleSet(argv[1], set, kSizes))
            return 1;
    return CheckLibrary(root, argc == 3 ? wxString::FromUTF8(argv[2]) : wxString()) ? 0 : 1;
}

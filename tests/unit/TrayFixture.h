#pragma once
// A small laid-out puzzle for the drawing and tray tests.

#include "PuzzleFixture.h"
#include "play/Tray.h"

#include <gtest/gtest.h>

namespace {

constexpr int kT = 16;
const klPixel kTrayColour = klRgb(0, 90, 200);
const klPixel kOutline = klRgb(0, 0, 0);

// A grid whose mask a test may change, to put mask pixels where a rule needs them.
class OpenGrid : public klPuzzleGrid
{
public:
    using klPuzzleGrid::klPuzzleGrid;
    klBitMask& Mask() { return m_mask; }
};

// A 3 x 2 puzzle of 16-pixel cells laid out on a 120 x 80 tray: pieces 0 and 1 connected and
// exactly placed, piece 2 selected, piece 3 hidden, piece 5 overlapping piece 4.
struct SmallTray {
    static constexpr int kWidth = 120, kHeight = 80;
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, kT);
    klRandom random{7};
    OpenGrid puzzle{random};
    klPieceList pieces;

    SmallTray()
    {
        EXPECT_TRUE(fixture::Cut(puzzle, fixture::WritePicture(temp, 3 * kT, 2 * kT), edges.get()));
        const wxPoint positions[] = {{10, 10}, {10 + kT, 10}, {70, 12}, {12, 50}, {44, 48}, {58, 52}};
        for (int id = 0; id < 6; ++id) {
            klPuzzlePiece* piece = puzzle.GetPiece(id);
            piece->SetPosition(positions[id]);
            pieces.push_back(piece);
        }
        pieces[0]->SetConnected(1, true);
        pieces[1]->SetConnected(3, true);
        pieces[2]->SetSelected(true);
        pieces[3]->SetVisible(false);
    }
};

} // namespace

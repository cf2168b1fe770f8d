#pragma once
// What a recovery copy of the open puzzle needs, taken on the game's thread so that the copy can
// be written away from it. The header and the piece records change during play and are copied;
// the picture and edge-set blocks never change after the cut, so they are encoded once per
// puzzle and shared by every snapshot.

#include <cstdint>
#include <memory>
#include <vector>

#include "formats/PuzzleFile.h"
#include "formats/RecoveryNote.h"

class klPuzzleGrid;
struct klTrayOrders;

/// A puzzle's picture and edge-set blocks as the puzzle file stores them.
typedef std::shared_ptr<const std::vector<std::uint8_t>> klEncodedBlocks;

struct klRecoverySnapshot
{
    klPuzzleHeader header;
    klEncodedBlocks blocks;
    std::vector<klPieceRecord> pieces;
    klRecoveryNote note;
};

/// Fills snapshot with the puzzle as its trays hold it now (note untouched). blocks are the
/// puzzle's: encoded on the first call (when null) and shared from then on. False when the
/// orders do not hold every piece once or the edge set cannot be stored.
bool klTakeRecoverySnapshot(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klEncodedBlocks& blocks,
                            klRecoverySnapshot& snapshot);

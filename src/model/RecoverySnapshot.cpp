/*
 * Assembles a recovery snapshot from fresh and shared parts. Header and piece records are taken
 * anew on each call. The picture and edge-set bytes are encoded while the caller's pointer is
 * null, then reused, so each puzzle needs its own pointer.
 */
#include "model/RecoverySnapshot.h"

#include "library/EdgeSet.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzleIO.h"

namespace {

klEncodedBlocks EncodeBlocks(const klPuzzleGrid& puzzle)
{
    klPuzzleFile file;
    file.picture = puzzle.GetPictureData().ToBlock();
    if (!puzzle.GetEdgeSet() || !puzzle.GetEdgeSet()->ToBlock(file.edges))
        return nullptr;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(file.EncodeBlocks());
    // Null leaves the caller's pointer empty, so the next call encodes again.
    return bytes->empty() ? nullptr : bytes;
}

} // namespace

bool klTakeRecoverySnapshot(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klEncodedBlocks& blocks,
                            klRecoverySnapshot& snapshot)
{
    klPuzzleFile state;
    if (!klPuzzleStateToFile(puzzle, trays, state))
        return false;
    if (!blocks)
        blocks = EncodeBlocks(puzzle);
    if (!blocks)
        return false;
    snapshot.header = state.header;
    snapshot.pieces = std::move(state.pieces);
    snapshot.blocks = blocks;
    return true;
}

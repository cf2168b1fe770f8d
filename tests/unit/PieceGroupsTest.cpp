/*
 * Checks how klPieceGroups gathers the connected pieces of a tray and which group it names as the
 * largest. TrayGame assembles groups on a grid of 4 x 3 pieces, and Ids turns the result into
 * plain piece numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrayHostFixture.h"
#include "play/PieceGroups.h"

using fixture::TrayGame;

namespace {

// Nested sets make the comparison independent of the order of groups and of pieces within them.
std::set<std::set<int>> Ids(const klPieceGroups& groups)
{
    std::set<std::set<int>> ids;
    for (const klPieceList& group : groups.GetGroups()) {
        std::set<int> members;
        for (const klPuzzlePiece* piece : group)
            members.insert(piece->GetId());
        // The set drops repeats, so a smaller size betrays a piece listed twice.
        EXPECT_EQ(members.size(), group.size()) << "a piece twice in one group";
        ids.insert(members);
    }
    return ids;
}

} // namespace

TEST(PieceGroups, CollectsEveryConnectedGroupOnceAndSkipsLockedOnesWhenAsked)
{
    TrayGame game(4, 3);
    game.Assemble({0, 1, 4, 5}, {0, 0});
    game.Assemble({2, 3}, {100, 0});
    game.Assemble({10, 11}, {200, 0});
    game.Piece(10)->SetLocked(true);
    game.Piece(11)->SetLocked(true);

    const klPieceGroups all(game.puzzle, game.Tray(0).GetPieces(), false, game.random);
    EXPECT_EQ(Ids(all), (std::set<std::set<int>>{{0, 1, 4, 5}, {2, 3}, {10, 11}}));
    const klPieceGroups unlocked(game.puzzle, game.Tray(0).GetPieces(), true, game.random);
    EXPECT_EQ(Ids(unlocked), (std::set<std::set<int>>{{0, 1, 4, 5}, {2, 3}}));
    // Without groups the index is -1, which must not reach the cast below.
    ASSERT_GE(unlocked.GetLargest(), 0);
    EXPECT_EQ(unlocked.GetGroups()[std::size_t(unlocked.GetLargest())].size(), 4u);
}

TEST(PieceGroups, LargestIsTheFirstOfTheGreatestAndNoneWithoutGroups)
{
    TrayGame game(4, 3);
    EXPECT_EQ(klPieceGroups(game.puzzle, game.Tray(0).GetPieces(), true, game.random).GetLargest(), -1);

    game.Assemble({0, 1}, {0, 0});
    game.Assemble({2, 3}, {100, 0});
    const klPieceGroups groups(game.puzzle, game.Tray(0).GetPieces(), true, game.random);
    // Both groups have two pieces, and the tie goes to the first.
    EXPECT_EQ(groups.GetLargest(), 0);
}

/*
 * Drives klAutocomplete by hand, without a timer: a Flight starts it, one call of Step is one
 * tick, and Finish yields an undoable command and reports whether the puzzle was completed. The
 * undo tests take a snapshot of the game before they build the Flight, because building it already
 * starts the run, then submit the command and undo it to compare. Pieces are placed by formula or
 * assembled beforehand, so targets, queue lengths and tick counts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "CommandHostFixture.h"
#include "TrayHostFixture.h"
#include "play/Autocomplete.h"
#include "play/PieceChange.h"
#include "play/PuzzleCommand.h"

using fixture::PieceState;
using fixture::States;
using fixture::TrayGame;

namespace {

/// Autocomplete on tray 0 of the game, submitting into its command processor.
struct Flight {
    klAutocomplete autocomplete;

    // The callback holds a reference to the game, so the game must be declared before the Flight
    // and outlive it.
    Flight(TrayGame& game, wxSize area)
        : autocomplete(game.puzzle, &game.host, game.host.Canvas(0),
                       [&game](klPuzzleCommand* command) { game.processor.Submit(command); })
    {
        autocomplete.Start(area, game.random);
    }
    /// Ticks until autocomplete asks to stop or the limit is reached; the number of ticks.
    int Ticks(int limit)
    {
        // The tick on which Step returns false is counted as well, so a puzzle already in place
        // would give 1. A result equal to the limit does not tell whether the run ended.
        int ticks = 0;
        while (ticks < limit) {
            ++ticks;
            if (!autocomplete.Step())
                break;
        }
        return ticks;
    }
};

const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

} // namespace

TEST(Autocomplete, TargetsCentreThePictureWithAnAllowanceOrUseTheCorner)
{
    // The 64 x 48 picture: margin = (area - size) / 2 - 15, never negative.
    const struct {
        // For 200 x 150 the margin is (200 - 64) / 2 - 15 = 53 and (150 - 48) / 2 - 15 = 36. A
        // 30-pixel width would give a negative margin and is held at 0, while the height of 500
        // still gives 226 - 15 = 211.
        wxSize area;
        wxPoint margin;
    } cases[] = {{{200, 150}, {53, 36}}, {{64, 48}, {0, 0}}, {{100, 48}, {3, 0}}, {{30, 500}, {0, 211}}};
    for (const auto& c : cases) {
        TrayGame game(4, 3);
        Flight run(game, c.area);
        EXPECT_EQ(run.autocomplete.GetTarget(*game.Piece(5)), game.Piece(5)->GetBitmapHome() + c.margin)
            << c.area.x << "x" << c.area.y;
    }
}

TEST(Autocomplete, APuzzleAlreadyInPlaceEndsOnTheFirstTick)
{
    TrayGame game(4, 3);
    // {53, 36} is the margin for a 200 x 150 area, so the pieces already lie on their targets and
    // nothing is queued.
    game.Assemble(kAll, {53, 36});
    Flight run(game, {200, 150});
    EXPECT_TRUE(run.autocomplete.GetQueue().empty());
    EXPECT_FALSE(run.autocomplete.Step());

    // Starts as the opposite of the expected answer, so the check below fails if Finish does not
    // write it.
    bool completed = false;
    ASSERT_TRUE(game.processor.Submit(run.autocomplete.Finish(completed)));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(game.puzzle.IsCompleted());
    EXPECT_FALSE(run.autocomplete.IsRunning());
}

TEST(Autocomplete, APieceFliesTwentyFivePixelsATickThenArrivesAndConnects)
{
    TrayGame game(4, 3);
    game.Assemble({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {53, 36});
    klPuzzlePiece* piece = game.Piece(0);
    const wxPoint home = wxPoint(53, 36) + piece->GetHomePosition();
    // 60 pixels is not a multiple of 25, so the last step has to be cut short: 60, 35, 10, 0.
    piece->SetPosition(home + wxPoint(60, 0));
    Flight run(game, {200, 150});
    EXPECT_EQ(run.autocomplete.GetQueue().size(), 3u) << "piece 0 and its two neighbours, still unconnected";

    // The neighbours lie in place and take one tick each; piece 0 takes three.
    std::vector<wxPoint> seen;
    bool more = true;
    int ticks = 0;
    // Only changes of position are recorded, so the ticks spent on the neighbours add to the count
    // but not to the path. The limit of 10 ends the loop if Step never returns false.
    for (wxPoint last = piece->GetPosition(); more && ticks < 10; ++ticks) {
        more = run.autocomplete.Step();
        if (piece->GetPosition() != last)
            seen.push_back(last = piece->GetPosition());
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(seen, (std::vector<wxPoint>{home + wxPoint(35, 0), home + wxPoint(10, 0), home}));
    // Piece 0 is the top left corner of a grid four wide, so its neighbours are 1 and 4. The link
    // is kept on both pieces, which is why the facing sides, 3 of piece 1 and 0 of piece 4, are
    // checked too.
    EXPECT_TRUE(piece->IsConnected(1));
    EXPECT_TRUE(piece->IsConnected(2));
    EXPECT_TRUE(game.Piece(1)->IsConnected(3));
    EXPECT_TRUE(game.Piece(4)->IsConnected(0));
}

TEST(Autocomplete, PiecesLyingInPlaceUnconnectedGetConnected)
{
    TrayGame game(4, 3);
    game.Assemble(kAll, {53, 36});
    game.Piece(5)->DisconnectAll(game.puzzle);
    Flight run(game, {200, 150});
    EXPECT_EQ(run.autocomplete.GetQueue().size(), 5u) << "piece 5 and its four neighbours";
    EXPECT_EQ(run.Ticks(10), 5);
    bool completed = false;
    // The caller owns the command that Finish returns. It is deleted here instead of submitted, so
    // IsComplete below shows that the ticks themselves made the connections.
    delete run.autocomplete.Finish(completed);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(game.puzzle.IsComplete());
}

TEST(Autocomplete, StoppedHalfWayAndUndonePutsEveryPieceBack)
{
    TrayGame game(4, 3);
    for (const auto& piece : game.puzzle.GetPieces())
        piece->SetPosition(wxPoint(150 - 11 * piece->GetId(), 7 * piece->GetId()));
    game.Assemble({4, 5}, {300, 20});
    game.MoveToTray1(9);
    game.MoveToTray1(10);
    game.Piece(10)->SetLocked(true);
    // Must come before the Flight, whose constructor starts the run.
    const auto before = States(game);

    Flight run(game, {200, 150});
    // All 25 ticks are used up, and IsRunning confirms that the run was really interrupted.
    EXPECT_EQ(run.Ticks(25), 25);
    ASSERT_TRUE(run.autocomplete.IsRunning());
    bool completed = true;
    ASSERT_TRUE(game.processor.Submit(run.autocomplete.Finish(completed)));
    EXPECT_FALSE(completed);
    EXPECT_NE(States(game), before);
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Autocomplete");

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    EXPECT_EQ(game.Tray(0).GetPieces().size() + game.Tray(1).GetPieces().size(), 12u);
}

TEST(Autocomplete, AFullRunCompletesThePuzzleAndUndoTakesItBack)
{
    TrayGame game(4, 3);
    for (const auto& piece : game.puzzle.GetPieces())
        piece->SetPosition(wxPoint(13 * piece->GetId(), 150 - 9 * piece->GetId()));
    // This connected group starts outside the 200 x 150 area and has to be brought in.
    game.Assemble({2, 3, 6}, {-40, 400});
    game.MoveToTray1(7);
    game.MoveToTray1(11);
    game.Piece(11)->SetLocked(true);
    const auto before = States(game);

    Flight run(game, {200, 150});
    // Strictly less than the limit means that Step itself ended the run.
    EXPECT_LT(run.Ticks(1000), 1000);
    bool completed = false;
    ASSERT_TRUE(game.processor.Submit(run.autocomplete.Finish(completed)));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(game.puzzle.IsComplete());
    EXPECT_TRUE(game.puzzle.IsCompleted());
    EXPECT_TRUE(game.Tray(1).GetPieces().empty()) << "pieces of the other tray, even locked ones, come over";
    for (const auto& piece : game.puzzle.GetPieces())
        EXPECT_EQ(piece->GetBitmapPos(), run.autocomplete.GetTarget(*piece)) << piece->GetId();

    const auto* command = static_cast<const klPuzzleCommand*>(game.processor.GetCurrentCommand());
    // The last two records are the completed flag and the sounds, which leaves 12 before them, as
    // many as the puzzle has pieces.
    ASSERT_EQ(command->GetRecordCount(), 14u);
    EXPECT_EQ(command->GetRecord(12).GetKind(), klCHANGE_COMPLETED);
    EXPECT_EQ(command->GetRecord(13).GetKind(), klCHANGE_SOUNDS);

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    EXPECT_FALSE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.sounds.back(), "Disconnect Piece");
}

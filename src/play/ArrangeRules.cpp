/*
 * Builds rearrangements of one tray's pieces. ChangeZOrder, FindLostPieces and AutoArrange leave
 * the pieces alone: they put a new stacking order or moved copies into a command for the caller to
 * submit. ShowHiddenPieces, RaiseOnTray and Restart change the game directly. AutoArrange combines
 * the parts: it centres the largest group, then AutoLayout runs a cursor over the area in rows and
 * checks each candidate against the cells placed before it.
 */
#include "play/ArrangeRules.h"

#include <algorithm>
#include <memory>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "model/RandomInsertion.h"
#include "play/CommandHost.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PieceGroups.h"
#include "play/PuzzleCommand.h"

namespace {

bool Contains(const klPieceList& list, const klPuzzlePiece* piece)
{
    return std::find(list.begin(), list.end(), piece) != list.end();
}

/// A group to lay out with the union of its cell rectangles where it lies now.
struct Group {
    klPieceList pieces;
    wxRect bounds;

    // The loop reads the member because list has been moved from. The bounds start empty, so the
    // first cell replaces them and later cells widen them.
    explicit Group(klPieceList list) : pieces(std::move(list))
    {
        for (const klPuzzlePiece* piece : pieces) {
            const wxRect cell = piece->GetRect(true);
            bounds = bounds.IsEmpty() ? cell : bounds.Union(cell);
        }
    }
};

/// The automatic layout: pieces and groups go in rows from the top-left corner of the area,
/// each where nothing placed so far lies; when the area is full, the rows start again at the top
/// shifted 5 pixels down and right, and from then on may overlap what lies there.
class AutoLayout
{
public:
    AutoLayout(const klRect& area, const wxSize& cell, klPieceCopies& copies)
        : m_area(area), m_cell(cell), m_spacing(cell.x / 3), m_x(area.x + m_spacing), m_y(area.y + m_spacing),
          m_copies(copies)
    {
    }

    /// Moves the group's copies so that its cell bounds start at target; they count as placed.
    void Place(const Group& group, const wxPoint& target)
    {
        // One delta for the whole group keeps its pieces in place relative to each other: bounds
        // starting at (300, 200) and a target of (20, 20) shift each copy by (-280, -180).
        const wxPoint delta = target - group.bounds.GetTopLeft();
        for (klPuzzlePiece* piece : group.pieces) {
            klPuzzlePiece* copy = m_copies.GetCopy(piece);
            copy->SetPosition(copy->GetPosition() + delta);
            m_placed.push_back(copy->GetRect(true));
        }
    }

    // Each pass tries the groups first, and a single piece only when no group fits at the cursor.
    // After 101 passes in a row that place nothing the loop gives up, and what remains keeps its
    // position.
    void Run(std::vector<Group> groups, klPieceList singles)
    {
        int failures = 0;
        while ((!groups.empty() || !singles.empty()) && failures <= 100) {
            const bool placed = PlaceAGroup(groups) || PlaceASingle(singles);
            NextRowWhenFull();
            failures = placed ? 0 : failures + 1;
        }
    }

private:
    wxPoint Cursor() const { return wxPoint(m_x + m_shift, m_y + m_shift); }

    // Tests only against cells already placed; the borders of the area are left to
    // NextRowWhenFull.
    bool Fits(const wxRect& rect) const
    {
        return m_overlap || std::none_of(m_placed.begin(), m_placed.end(),
                                         [&](const wxRect& placed) { return placed.Intersects(rect); });
    }

    // Takes the first group in the list that fits here, so one that is too large for this gap is
    // passed over and tried again at later places.
    bool PlaceAGroup(std::vector<Group>& groups)
    {
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            if (!Fits(wxRect(Cursor(), it->bounds.GetSize())))
                continue;
            Place(*it, Cursor());
            m_x += m_spacing + it->bounds.width;
            groups.erase(it);
            return true;
        }
        return false;
    }

    // The cursor moves on even when the front piece does not fit; that is how a row gets past a
    // group lying in its way.
    bool PlaceASingle(klPieceList& singles)
    {
        if (singles.empty())
            return false;
        const bool fits = Fits(wxRect(Cursor(), singles.front()->GetCellSize()));
        if (fits) {
            Place(Group({singles.front()}), Cursor());
            singles.erase(singles.begin());
        }
        m_x += m_spacing + m_cell.x;
        return fits;
    }

    // A row is one cell plus the spacing high, however tall its groups are; until overlapping is
    // allowed, Fits keeps later rows off a taller group. Cells 60 pixels wide give a spacing of
    // 20, so single pieces in an area starting at x 0 go to 20, 100, 180 and so on.
    void NextRowWhenFull()
    {
        if (m_x + m_cell.x + m_spacing < m_area.GetRight())
            return;
        m_x = m_area.x + m_spacing;
        m_y += m_spacing + m_cell.y;
        if (m_y > m_area.GetBottom()) {
            m_shift += 5;
            m_x = m_area.x + m_spacing;
            m_y = m_area.y + m_spacing;
            m_overlap = true;
        }
    }

    klRect m_area;
    wxSize m_cell;
    // Must stay declared before m_x and m_y: members are initialised in declaration order, and
    // both start from it.
    int m_spacing;
    int m_x, m_y;
    int m_shift = 0;
    bool m_overlap = false;
    klPieceCopies& m_copies;
    std::vector<wxRect> m_placed;
};

} // namespace

klArrangeRules::klArrangeRules(klTray& tray, klCommandHost* host, const wxSize& clientSize, klRandom& random)
    : m_tray(tray), m_host(host), m_puzzle(*tray.GetPuzzle()), m_client(clientSize), m_random(random)
{
}

// The list must hold pieces of this tray, each once, because it goes into the new order as it
// stands. Its own order counts: with A B C D from bottom to top, bringing C, A to the front gives
// B D C A, and sending them to the back gives C A B D.
klPuzzleCommand* klArrangeRules::ChangeZOrder(const klPieceList& list, bool toFront) const
{
    klPieceList order;
    if (!toFront)
        order = list;
    for (klPuzzlePiece* piece : m_tray.GetPieces())
        if (!Contains(list, piece))
            order.push_back(piece);
    if (toFront)
        order.insert(order.end(), list.begin(), list.end());
    if (list.empty() || order == m_tray.GetPieces())
        return nullptr;
    auto* command = new klPuzzleCommand(klPuzzleCommand::kZOrderType, toFront ? _("Bring to front") : _("Send to back"),
                                        m_host);
    command->SetStoredOrder(order);
    command->SetAffectedPieces(list);
    return command;
}

klPieceList klArrangeRules::Singletons() const
{
    klPieceList singles;
    for (klPuzzlePiece* piece : m_tray.GetPieces())
        if (!piece->IsConnected())
            singles.push_back(piece);
    // Locked and hidden pieces are still in the list; AutoArrange drops the locked ones itself.
    return klShuffleByInsertion(singles, m_random);
}

// The shuffle also restacks the single pieces among themselves, so this can yield a command even
// when they are all on top already.
klPuzzleCommand* klArrangeRules::BringSingletonsToFront() const
{
    return ChangeZOrder(Singletons(), true);
}

// Sets the flag on the pieces themselves and builds no command, so there is no undo step for it.
klPieceList klArrangeRules::ShowHiddenPieces()
{
    klPieceList hidden;
    for (klPuzzlePiece* piece : m_tray.GetPieces()) {
        if (!piece->IsVisible()) {
            piece->SetVisible(true);
            hidden.push_back(piece);
        }
    }
    return hidden;
}

// One pixel inside is enough to be kept: a cell 60 wide at x -60 ends at 0 and is lost, while at x
// -59 it is not, provided it also reaches into the window vertically.
bool klArrangeRules::IsLost(const klPuzzlePiece& piece) const
{
    const wxRect cell = piece.GetRect(true);
    return !(cell.x + cell.width > 0 && cell.x < m_client.x && cell.y + cell.height > 0 && cell.y < m_client.y);
}

klPuzzleCommand* klArrangeRules::FindLostPieces() const
{
    const klPieceList& pieces = m_tray.GetPieces();
    if (pieces.empty())
        return nullptr;
    const int d = pieces.front()->GetCellSize().x / 3;
    wxPoint cursor(d, d);
    klPieceCopies copies;
    for (klPuzzlePiece* piece : pieces) {
        if (piece->IsConnected() || !IsLost(*piece))
            continue;
        copies.GetCopy(piece)->SetPosition(cursor);
        const wxSize cell = piece->GetCellSize();
        cursor.x += cell.x + d;
        // The test looks at where the next cell would start, so the last one in a row may stick
        // out on the right. With 60-pixel cells and a window 200 wide, cells start at 20, 100 and
        // 180; 260 is too far and begins a new row.
        if (cursor.x > m_client.x) {
            cursor.x = d;
            cursor.y += d + cell.y;
        }
    }
    if (copies.GetCount() == 0)
        return nullptr;
    auto* command = new klPuzzleCommand(_("Move Piece"), m_host);
    command->AddCopies(copies, klCHANGE_PIECE);
    return command;
}

klArrangement klArrangeRules::AutoArrange() const
{
    klArrangement result;
    const klPieceList& pieces = m_tray.GetPieces();
    if (pieces.empty())
        return result;
    const klPieceGroups groups(m_puzzle, pieces, true, m_random);
    klPieceCopies copies;
    // A theme's frame is no place for pieces: they are laid out inside it.
    const klRect area = m_tray.GetBackground().GetPlayArea(klRect(0, 0, m_client.x, m_client.y));
    AutoLayout layout(area, pieces.front()->GetCellSize(), copies);

    std::vector<Group> others;
    for (const klPieceList& group : groups.GetGroups())
        others.emplace_back(group);
    const int largest = groups.GetLargest();
    if (largest >= 0) {
        // Copied, not referenced, because the erase below shifts the elements after it.
        const Group biggest = others[std::size_t(largest)];
        others.erase(others.begin() + largest);
        // Placed before the rows run, so that they flow around it. A group 300 wide in an area 800
        // wide gets 250 pixels on its left; one larger than the area starts at the area's top-left
        // corner.
        layout.Place(biggest, wxPoint(area.x + std::max(0, (area.width - biggest.bounds.width) / 2),
                                      area.y + std::max(0, (area.height - biggest.bounds.height) / 2)));
        result.sendToBack = ChangeZOrder(biggest.pieces, false);
    }

    klPieceList singles = Singletons();
    singles.erase(std::remove_if(singles.begin(), singles.end(), [](const klPuzzlePiece* p) { return p->IsLocked(); }),
                  singles.end());
    layout.Run(std::move(others), std::move(singles));

    if (copies.GetCount() > 0) {
        result.arrange = new klPuzzleCommand(_("Auto Arrange"), m_host);
        result.arrange->AddCopies(copies, klCHANGE_PIECE);
    }
    return result;
}

// Pieces are numbered row by row: in a grid of 4 columns and 3 rows the corners are 0, 3, 11 and
// 8, clockwise from the top left. Borders run left to right or top to bottom. The pieces may lie
// on either tray, and a grid with a single row or column names its corners twice.
klPieceList klArrangeRules::EdgePieces(int kind) const
{
    klPieceList list;
    if (m_puzzle.GetKind() != klPuzzle::kGridKind)
        return list;
    const int columns = m_puzzle.GetColumns(), rows = m_puzzle.GetRows();
    auto add = [&](int column, int row) {
        if (klPuzzlePiece* piece = m_puzzle.GetPiece(column + row * columns))
            list.push_back(piece);
    };
    switch (kind) {
    case kEdgeTop:
    case kEdgeBottom:
        for (int column = 0; column < columns; ++column)
            add(column, kind == kEdgeTop ? 0 : rows - 1);
        break;
    case kEdgeRight:
    case kEdgeLeft:
        for (int row = 0; row < rows; ++row)
            add(kind == kEdgeLeft ? 0 : columns - 1, row);
        break;
    case kCorners:
        add(0, 0);
        add(columns - 1, 0);
        add(columns - 1, rows - 1);
        add(0, rows - 1);
        break;
    default:
        break;
    }
    return list;
}

klPieceList klArrangeRules::AdjacentPieces(const klPuzzlePiece& piece) const
{
    klPieceList list;
    for (int side = 0; side < piece.GetNeighbourCount(); ++side) {
        klPuzzlePiece* neighbour = piece.GetNeighbour(m_puzzle, side);
        if (neighbour && neighbour->GetTray() == m_tray.GetOwner())
            list.push_back(neighbour);
    }
    return list;
}

// Filters out pieces on the other tray and repeated ones, so a list from EdgePieces can be passed
// as it is and the new order still holds each tray piece once.
void klArrangeRules::RaiseOnTray(const klPieceList& list)
{
    klPieceList order;
    klPieceList raised;
    for (klPuzzlePiece* piece : list)
        if (piece->GetTray() == m_tray.GetOwner() && !Contains(raised, piece))
            raised.push_back(piece);
    for (klPuzzlePiece* piece : m_tray.GetPieces())
        if (!Contains(raised, piece))
            order.push_back(piece);
    order.insert(order.end(), raised.begin(), raised.end());
    m_tray.SetZOrder(order);
}

// Needs a host, unlike the methods that only pass it on to a command.
klPuzzleCommand* klArrangeRules::Restart(int edgeEffect, bool randomLayout)
{
    m_puzzle.SetEdgeEffect(edgeEffect);
    const bool wasCompleted = m_puzzle.IsCompleted();
    m_puzzle.SetCompleted(false);

    auto* command = new klPuzzleCommand(_("Restart"), m_host, nullptr, true);
    // The copies must be taken before any piece is moved or disconnected, since they are the state
    // Undo returns to. All pieces of the puzzle are recorded, whichever tray they lie on.
    for (const auto& piece : m_puzzle.GetPieces())
        command->Add(new klPieceChange(klCHANGE_PIECE, piece.get(), std::make_unique<klPuzzlePiece>(*piece)));
    command->Add(klPieceChange::Completed(wasCompleted));
    command->Add(klPieceChange::RestartTimer());

    klPuzzleCanvas* here = m_tray.GetOwner();
    for (const auto& piece : m_puzzle.GetPieces()) {
        if (piece->GetTray() != here && !piece->IsLocked()) {
            // The host finds the tray through the piece, so the piece has to leave the old one
            // before SetTray and join the new one after it.
            m_host->TakeOffTray(piece.get());
            piece->SetTray(here);
            m_host->PutOnTray(piece.get());
        }
        piece->DisconnectAll(m_puzzle);
    }
    m_puzzle.LayOut(m_client, randomLayout);
    m_puzzle.SetTimerMode(m_puzzle.GetInitialTimerMode());
    m_puzzle.SetTimeUp(false);
    m_host->Modify();
    return command;
}

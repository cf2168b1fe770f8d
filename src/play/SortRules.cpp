#include "play/SortRules.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include <wx/intl.h>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "model/TableSize.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PuzzleCommand.h"

namespace {

int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// The largest cell of the puzzle: cells differ by a pixel where the picture does not divide
/// evenly, and a slot must hold every one.
wxSize LargestCell(const klPuzzle& puzzle)
{
    wxSize cell(1, 1);
    for (const auto& piece : puzzle.GetPieces()) {
        cell.x = std::max(cell.x, piece->GetCellSize().x);
        cell.y = std::max(cell.y, piece->GetCellSize().y);
    }
    return cell;
}

/// Slots over a table where the grid layout puts its cells, each free or taken. Slot (c, r) holds
/// a cell at Origin (c, r); its footprint reaches half the gap around that cell, and the
/// footprints of all slots tile the table. A slot is taken when something that stays reaches into its footprint, so whatever
/// is put on a free slot keeps half the spacing from it.
class SlotLattice
{
public:
    SlotLattice(const wxSize& table, const wxSize& cell)
        : m_gap(std::max(1, klLayoutGap(cell.x))), m_pitch(cell.x + m_gap, cell.y + m_gap),
          m_columns(std::max(1, klLayoutSlots(table, cell).x)), m_rows(std::max(1, klLayoutSlots(table, cell).y)),
          m_taken(std::size_t(m_columns) * std::size_t(m_rows), false)
    {
    }

    wxPoint Origin(int column, int row) const
    {
        return {klTABLE_MARGIN + column * m_pitch.x, klTABLE_MARGIN + row * m_pitch.y};
    }
    /// The slot whose cell lies nearest a cell at point.
    wxPoint Nearest(const wxPoint& point) const
    {
        return {std::clamp(FloorDiv(point.x - klTABLE_MARGIN + m_pitch.x / 2, m_pitch.x), 0, m_columns - 1),
                std::clamp(FloorDiv(point.y - klTABLE_MARGIN + m_pitch.y / 2, m_pitch.y), 0, m_rows - 1)};
    }
    /// How many slots across and down a rectangle of size needs.
    wxSize Span(const wxSize& size) const
    {
        return {(size.x + m_gap + m_pitch.x - 1) / m_pitch.x, (size.y + m_gap + m_pitch.y - 1) / m_pitch.y};
    }

    /// Takes every slot rect reaches into.
    void Take(const wxRect& rect)
    {
        const int offset = klTABLE_MARGIN - m_gap / 2;
        const int c0 = std::max(0, FloorDiv(rect.x - offset, m_pitch.x));
        const int c1 = std::min(m_columns - 1, FloorDiv(rect.x + rect.width - 1 - offset, m_pitch.x));
        const int r0 = std::max(0, FloorDiv(rect.y - offset, m_pitch.y));
        const int r1 = std::min(m_rows - 1, FloorDiv(rect.y + rect.height - 1 - offset, m_pitch.y));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                m_taken[Index(c, r)] = true;
    }
    void TakeBlock(const wxPoint& slot, const wxSize& span)
    {
        for (int r = slot.y; r < slot.y + span.y; ++r)
            for (int c = slot.x; c < slot.x + span.x; ++c)
                m_taken[Index(c, r)] = true;
    }
    bool IsFree(const wxPoint& slot, const wxSize& span) const
    {
        if (slot.x < 0 || slot.y < 0 || slot.x + span.x > m_columns || slot.y + span.y > m_rows)
            return false;
        for (int r = slot.y; r < slot.y + span.y; ++r)
            for (int c = slot.x; c < slot.x + span.x; ++c)
                if (m_taken[Index(c, r)])
                    return false;
        return true;
    }

    /// The free block of span nearest to start, searched ring by ring around it; false when the
    /// table has none. Slots are only ever taken, so the rings a search found full stay full:
    /// the next search from the same start begins where this one found room, which keeps
    /// spreading a pile of n pieces from costing n times the pile's area.
    bool FindNearest(const wxPoint& start, const wxSize& span, wxPoint& found)
    {
        const int reach = std::max(m_columns, m_rows);
        const long long key = (static_cast<long long>(start.y) << 40) ^ (static_cast<long long>(start.x) << 20) ^
                              (static_cast<long long>(span.x) << 10) ^ span.y;
        int& firstRing = m_firstRing[key];
        for (int ring = firstRing; ring <= reach; ++ring) {
            firstRing = ring;
            long best = -1;
            auto consider = [&](int c, int r) {
                const long d = long(c - start.x) * (c - start.x) + long(r - start.y) * (r - start.y);
                if ((best < 0 || d < best) && IsFree({c, r}, span)) {
                    best = d;
                    found = {c, r};
                }
            };
            for (int dc = -ring; dc <= ring; ++dc) {
                consider(start.x + dc, start.y - ring);
                if (ring > 0)
                    consider(start.x + dc, start.y + ring);
            }
            for (int dr = -ring + 1; dr <= ring - 1; ++dr) {
                consider(start.x - ring, start.y + dr);
                consider(start.x + ring, start.y + dr);
            }
            if (best >= 0)
                return true;
        }
        return false;
    }

    /// The first free slot at or after slot in reading order; false past the last row.
    bool NextFree(wxPoint& slot) const
    {
        for (; slot.y < m_rows; ++slot.y, slot.x = 0)
            for (; slot.x < m_columns; ++slot.x)
                if (!m_taken[Index(slot.x, slot.y)])
                    return true;
        return false;
    }

private:
    std::size_t Index(int column, int row) const { return std::size_t(row) * std::size_t(m_columns) + std::size_t(column); }

    int m_gap;
    wxSize m_pitch;
    int m_columns, m_rows;
    std::vector<bool> m_taken;
    std::unordered_map<long long, int> m_firstRing;
};

/// Rectangles kept so far, filed in square buckets so that asking whether a new one meets any of
/// them looks only near it.
class RectIndex
{
public:
    explicit RectIndex(int bucket) : m_bucket(std::max(1, bucket)) {}

    bool Meets(const wxRect& rect) const
    {
        bool meets = false;
        ForBuckets(rect, [&](long long key) {
            const auto it = m_buckets.find(key);
            if (it != m_buckets.end())
                for (const wxRect& kept : it->second)
                    meets = meets || kept.Intersects(rect);
        });
        return meets;
    }
    void Add(const wxRect& rect)
    {
        ForBuckets(rect, [&](long long key) { m_buckets[key].push_back(rect); });
    }

private:
    template <typename F>
    void ForBuckets(const wxRect& rect, F f) const
    {
        for (int by = FloorDiv(rect.y, m_bucket); by <= FloorDiv(rect.y + rect.height - 1, m_bucket); ++by)
            for (int bx = FloorDiv(rect.x, m_bucket); bx <= FloorDiv(rect.x + rect.width - 1, m_bucket); ++bx)
                f((static_cast<long long>(by) << 32) ^ static_cast<unsigned int>(bx));
    }

    int m_bucket;
    std::unordered_map<long long, std::vector<wxRect>> m_buckets;
};

wxRect CellBounds(const klPieceList& pieces)
{
    wxRect bounds;
    for (const klPuzzlePiece* piece : pieces)
        bounds = bounds.IsEmpty() ? piece->GetRect(true) : bounds.Union(piece->GetRect(true));
    return bounds;
}

bool Inside(const wxRect& rect, const wxSize& table)
{
    return rect.x >= 0 && rect.y >= 0 && rect.GetRight() < table.x && rect.GetBottom() < table.y;
}

/// What Spread Out lays out: the items (groups, topmost first) among the pieces of a tray, over
/// a table.
struct Spread {
    const klPieceList& order;
    const std::unordered_set<const klPuzzlePiece*>& moving;
    const std::vector<klPieceList>& items;
    wxSize table;
    wxSize cell;

    /// With keepClear, an item inside the table clear of everything kept so far stays; every
    /// other goes to the free slot nearest to it, clear of the pieces that do not move. The
    /// moves go to copies; false when some item found no room and stayed where it was.
    bool LayOut(bool keepClear, klPieceCopies& copies) const
    {
        SlotLattice lattice(table, cell);
        RectIndex kept(cell.x * 2);
        for (const klPuzzlePiece* piece : order) {
            if (!moving.count(piece)) {
                lattice.Take(piece->GetRect(true));
                kept.Add(piece->GetRect(true));
            }
        }
        std::vector<std::size_t> toMove;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const wxRect bounds = CellBounds(items[i]);
            if (keepClear && Inside(bounds, table) && !kept.Meets(bounds)) {
                kept.Add(bounds);
                lattice.Take(bounds);
            } else {
                toMove.push_back(i);
            }
        }
        bool placedAll = true;
        for (std::size_t i : toMove) {
            const wxRect bounds = CellBounds(items[i]);
            const wxSize span = lattice.Span(bounds.GetSize());
            wxPoint slot;
            if (!lattice.FindNearest(lattice.Nearest(bounds.GetTopLeft()), span, slot)) {
                placedAll = false;
                continue;
            }
            lattice.TakeBlock(slot, span);
            const wxPoint delta = lattice.Origin(slot.x, slot.y) - bounds.GetTopLeft();
            for (klPuzzlePiece* piece : items[i]) {
                klPuzzlePiece* copy = copies.GetCopy(piece);
                copy->SetPosition(copy->GetPosition() + delta);
            }
        }
        return placedAll;
    }
};

} // namespace

klSortRules::klSortRules(klTray& tray, klCommandHost* host)
    : m_tray(tray), m_host(host), m_puzzle(*tray.GetPuzzle())
{
}

klSortRules::EdgeRows klSortRules::FreeEdgePieces() const
{
    EdgeRows rows;
    std::unordered_set<const klPuzzlePiece*> listed;
    auto add = [&](klPuzzlePiece* piece) {
        if (piece && piece->GetTray() == m_tray.GetOwner() && !piece->IsConnected() && !piece->IsLocked() &&
            listed.insert(piece).second)
            rows.pieces.push_back(piece);
    };
    auto startRow = [&] {
        if (rows.rowStarts.empty() || rows.rowStarts.back() != rows.pieces.size())
            rows.rowStarts.push_back(rows.pieces.size());
    };

    if (m_puzzle.GetKind() != klPuzzle::kGridKind) {
        startRow();
        for (const auto& piece : m_puzzle.GetPieces())
            for (int side = 0; side < piece->GetNeighbourCount(); ++side)
                if (piece->GetNeighbourId(side) < 0)
                    add(piece.get());
        return rows;
    }
    const int columns = m_puzzle.GetColumns(), last = m_puzzle.GetRows() - 1;
    auto at = [&](int column, int row) { return m_puzzle.GetPiece(column + row * columns); };
    const struct {
        int column0, row0, dColumn, dRow, count;
    } lines[] = {
        {0, 0, 0, 0, 1}, {columns - 1, 0, 0, 0, 1}, {columns - 1, last, 0, 0, 1}, {0, last, 0, 0, 1},
        {0, 0, 1, 0, columns}, {columns - 1, 0, 0, 1, last + 1}, {0, last, 1, 0, columns}, {0, 0, 0, 1, last + 1},
    };
    for (std::size_t line = 0; line < std::size(lines); ++line) {
        if (line == 0 || line >= 4)
            startRow();
        for (int i = 0; i < lines[line].count; ++i)
            add(at(lines[line].column0 + i * lines[line].dColumn, lines[line].row0 + i * lines[line].dRow));
    }
    if (!rows.rowStarts.empty() && rows.rowStarts.back() == rows.pieces.size())
        rows.rowStarts.pop_back();
    return rows;
}

klPuzzleCommand* klSortRules::GatherEdgePieces(klTray& target, const wxSize& targetTable)
{
    const EdgeRows rows = FreeEdgePieces();
    if (rows.pieces.empty())
        return nullptr;
    const std::unordered_set<const klPuzzlePiece*> gathered(rows.pieces.begin(), rows.pieces.end());
    SlotLattice lattice(targetTable, LargestCell(m_puzzle));
    for (const klPuzzlePiece* piece : target.GetPieces())
        if (!gathered.count(piece))
            lattice.Take(piece->GetRect(true));

    const bool transfer = &target != &m_tray;
    klPieceCopies copies;
    wxPoint slot(0, 0);
    std::size_t nextRow = 0;
    for (std::size_t i = 0; i < rows.pieces.size(); ++i) {
        klPuzzlePiece* piece = rows.pieces[i];
        if (nextRow < rows.rowStarts.size() && rows.rowStarts[nextRow] == i) {
            if (slot.x > 0)
                slot = {0, slot.y + 1};
            ++nextRow;
        }
        klPuzzlePiece* copy = copies.GetCopy(piece);
        if (lattice.NextFree(slot)) {
            copy->SetPosition(lattice.Origin(slot.x, slot.y));
            lattice.TakeBlock(slot, {1, 1});
            ++slot.x;
        }
        if (transfer) {
            m_tray.SetSelected(piece, false);
            copy->SetTray(target.GetOwner());
        }
    }
    auto* command = new klPuzzleCommand(_("Gather Edge Pieces"), m_host);
    command->AddCopies(copies, transfer ? klCHANGE_TRANSFER : klCHANGE_PIECE);
    return command;
}

klPuzzleCommand* klSortRules::SpreadOut(const klPieceList& pieces, const wxSize& table) const
{
    const klPieceList& order = m_tray.GetPieces();
    std::unordered_set<const klPuzzlePiece*> moving;
    for (klPuzzlePiece* piece : pieces.empty() ? order : pieces) {
        if (piece->GetTray() != m_tray.GetOwner() || piece->IsLocked() || moving.count(piece))
            continue;
        klPieceList group;
        m_puzzle.CollectGroup(piece, group);
        moving.insert(group.begin(), group.end());
    }

    // The items to lay out, topmost first: the one a player sees on a pile stays.
    std::vector<klPieceList> items;
    std::unordered_set<const klPuzzlePiece*> listed;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!moving.count(*it) || listed.count(*it))
            continue;
        klPieceList group;
        m_puzzle.CollectGroup(*it, group);
        listed.insert(group.begin(), group.end());
        items.push_back(std::move(group));
    }

    // Pieces that lie clear of the others stay where they are; on a crowded table the places
    // they keep off the lattice may leave too few for the rest, and then every item is laid on
    // the lattice, where each takes no more room than it needs.
    const Spread spread{order, moving, items, table, LargestCell(m_puzzle)};
    klPieceCopies keepingClear, onLattice;
    klPieceCopies& copies = spread.LayOut(true, keepingClear) || !spread.LayOut(false, onLattice) ? keepingClear : onLattice;
    if (copies.GetCount() == 0)
        return nullptr;
    auto* command = new klPuzzleCommand(_("Spread Out"), m_host);
    command->AddCopies(copies, klCHANGE_PIECE);
    return command;
}

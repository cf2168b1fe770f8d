/*
 * Keeps one piece's state and works out its place, its sides and its links to other pieces.
 * Neighbours are held as ids and looked up through the puzzle when needed. A connection is a flag
 * on both pieces, so the disconnecting methods clear the two ends together. The recorded variants
 * send the changes to neighbours, or to the whole group, through copies obtained from a recorder.
 */
#include "model/PuzzlePiece.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "formats/PieceRecord.h"
#include "model/PieceRecorder.h"
#include "model/Puzzle.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzlePiece, wxObject);

klPuzzlePiece::klPuzzlePiece(int rightEdge, int bottomEdge) : m_rightEdge(rightEdge), m_bottomEdge(bottomEdge)
{
}

klPuzzlePiece::klPuzzlePiece(const klPuzzlePiece& other) : wxObject()
{
    *this = other;
}

// Copies field by field and leaves the wxObject base alone. A field added to the class must be
// added here too, since the copy constructor also relies on this.
klPuzzlePiece& klPuzzlePiece::operator=(const klPuzzlePiece& other)
{
    if (this == &other)
        return *this;
    m_id = other.m_id;
    m_position = other.m_position;
    m_maskOrigin = other.m_maskOrigin;
    m_homePosition = other.m_homePosition;
    m_cellSize = other.m_cellSize;
    m_bitmapHome = other.m_bitmapHome;
    m_bitmapSize = other.m_bitmapSize;
    m_rightEdge = other.m_rightEdge;
    m_bottomEdge = other.m_bottomEdge;
    m_visible = other.m_visible;
    m_selected = other.m_selected;
    m_mark = other.m_mark;
    m_tray = other.m_tray;
    m_neighbourCount = other.m_neighbourCount;
    std::copy(std::begin(other.m_connected), std::end(other.m_connected), m_connected);
    std::copy(std::begin(other.m_neighbourIds), std::end(other.m_neighbourIds), m_neighbourIds);
    m_locked = other.m_locked;
    return *this;
}

void klPuzzlePiece::SetNeighbourCount(int count)
{
    m_neighbourCount = std::clamp(count, 0, kMaxSides);
}

int klPuzzlePiece::GetNeighbourId(int side) const
{
    return IsSide(side) ? m_neighbourIds[side] : -1;
}

void klPuzzlePiece::SetNeighbourId(int side, int id)
{
    if (IsSide(side))
        m_neighbourIds[side] = id;
}

bool klPuzzlePiece::IsConnected(int side) const
{
    // A side out of range counts as unconnected, so the -1 that IndexOfNeighbour gives for no
    // match can be passed in.
    return IsSide(side) && m_connected[side];
}

void klPuzzlePiece::SetConnected(int side, bool connected)
{
    // Ignoring a side out of range keeps an IndexOfNeighbour result of -1 from writing before the
    // start of the array.
    if (IsSide(side))
        m_connected[side] = connected;
}

wxRect klPuzzlePiece::GetRect(bool cell) const
{
    // The bitmap rectangle is moved by its home offset: with home (40, 40), bitmap home (20, 20)
    // and position (100, 100) it starts at (80, 80).
    return cell ? wxRect(m_position, m_cellSize) : wxRect(GetBitmapPos(), m_bitmapSize);
}

wxRect klPuzzlePiece::GetRect(const wxPoint& position, bool cell) const
{
    return wxRect(position, cell ? m_cellSize : m_bitmapSize);
}

bool klPuzzlePiece::Intersects(const wxRect& rect, bool cell) const
{
    // Inclusive edges on both sides, so rectangles that merely touch at their last pixel
    // row or column count as overlapping.
    const wxRect mine = GetRect(cell);
    // A rectangle at x 0 with width 10 ends at pixel 9, so one starting at 9 overlaps it and one
    // starting at 10 does not.
    const bool xOverlap = mine.x <= rect.x + rect.width - 1 && rect.x <= mine.x + mine.width - 1;
    const bool yOverlap = mine.y <= rect.y + rect.height - 1 && rect.y <= mine.y + mine.height - 1;
    return xOverlap && yOverlap;
}

klPuzzlePiece* klPuzzlePiece::GetNeighbour(const klPuzzle& puzzle, int side) const
{
    const int id = GetNeighbourId(side);
    return id == -1 ? nullptr : puzzle.GetPiece(id);
}

int klPuzzlePiece::IndexOfNeighbour(const klPuzzlePiece& other) const
{
    for (int side = 0; side < m_neighbourCount; ++side)
        if (m_neighbourIds[side] == other.m_id)
            return side;
    return -1;
}

bool klPuzzlePiece::IsConnected() const
{
    return std::any_of(m_connected, m_connected + m_neighbourCount, [](bool c) { return c; });
}

bool klPuzzlePiece::IsExactlyPlaced(const klPuzzle& puzzle, int side, const klPuzzlePiece* other) const
{
    if (!other)
        other = GetNeighbour(puzzle, side);
    if (!other || other->m_tray != m_tray)
        return false;
    // Only the offset between the two pieces counts: the pair may lie anywhere on the tray, but a
    // single pixel off on either axis fails.
    return other->m_position - m_position == other->m_homePosition - m_homePosition;
}

bool klPuzzlePiece::CanSnap(const klPuzzlePiece& other, int& mySide, int& otherSide, int tolerance) const
{
    if (other.m_tray != m_tray)
        return false;
    const wxPoint homeOffset = other.m_homePosition - m_homePosition;
    const wxPoint trayOffset = other.m_position - m_position;
    // The limit itself is excluded. With a home offset of (40, 0) and tolerance 10, a tray offset
    // of (49, -3) differs by 9 and 3 and passes, while (50, 0) differs by 10 and fails.
    if (std::abs(homeOffset.x - trayOffset.x) >= tolerance || std::abs(homeOffset.y - trayOffset.y) >= tolerance)
        return false;
    for (int side = 0; side < m_neighbourCount; ++side) {
        if (m_neighbourIds[side] != other.m_id)
            continue;
        // Both outputs are set before the flags are tested, so they may have changed even when the
        // result is false; use them only after true.
        mySide = side;
        otherSide = other.IndexOfNeighbour(*this);
        if (!m_connected[side] && !other.IsConnected(otherSide))
            return true;
    }
    return false;
}

void klPuzzlePiece::DisconnectAll(const klPuzzle& puzzle)
{
    for (int side = 0; side < m_neighbourCount; ++side) {
        if (!m_connected[side])
            continue;
        m_connected[side] = false;
        // The neighbour's facing side is found by searching its ids, as side numbers differ
        // between the two pieces.
        if (klPuzzlePiece* neighbour = GetNeighbour(puzzle, side))
            neighbour->SetConnected(neighbour->IndexOfNeighbour(*this), false);
    }
}

void klPuzzlePiece::DisconnectAllRecorded(const klPuzzle& puzzle, klPieceRecorder& recorder)
{
    for (int side = 0; side < m_neighbourCount; ++side) {
        if (!m_connected[side])
            continue;
        m_connected[side] = false;
        if (klPuzzlePiece* neighbour = GetNeighbour(puzzle, side)) {
            // The flag is cleared in the recorder's copy, not in the neighbour the puzzle
            // returned. The search for the facing side compares ids, not addresses, so it works
            // although this piece is a copy as well.
            klPuzzlePiece* copy = recorder.GetCopy(neighbour);
            copy->SetConnected(copy->IndexOfNeighbour(*this), false);
        }
    }
}

void klPuzzlePiece::SetLockedRecorded(const klPuzzle& puzzle, bool locked, klPieceRecorder& recorder)
{
    if (m_locked == locked)
        return;
    std::vector<klPuzzlePiece*> group;
    // The group is collected in full before the first copy is requested, and each member gets the
    // new state whatever its own was.
    puzzle.CollectGroup(this, group);
    for (klPuzzlePiece* member : group)
        recorder.GetCopy(member)->SetLocked(locked);
}

// Visibility, selection, mark and lock are not written, which is why a loaded piece has the
// defaults for them.
klPieceRecord klPuzzlePiece::ToRecord(const klPuzzleCanvas* tray1) const
{
    klPieceRecord record;
    record.id = m_id;
    record.maskX = m_maskOrigin.x;
    record.maskY = m_maskOrigin.y;
    record.x = m_position.x;
    record.y = m_position.y;
    record.homeX = m_homePosition.x;
    record.homeY = m_homePosition.y;
    record.cellW = m_cellSize.x;
    record.cellH = m_cellSize.y;
    record.bitmapHomeX = m_bitmapHome.x;
    record.bitmapHomeY = m_bitmapHome.y;
    record.bitmapW = m_bitmapSize.x;
    record.bitmapH = m_bitmapSize.y;
    record.tray = m_tray == tray1 ? 1 : 2;
    record.neighbours.assign(m_neighbourIds, m_neighbourIds + m_neighbourCount);
    record.connected.assign(m_connected, m_connected + m_neighbourCount);
    record.rightEdge = m_rightEdge;
    record.bottomEdge = m_bottomEdge;
    return record;
}

void klPuzzlePiece::FromRecord(const klPieceRecord& record, klPuzzleCanvas* tray1, klPuzzleCanvas* tray2)
{
    *this = klPuzzlePiece(record.rightEdge, record.bottomEdge);
    m_id = record.id;
    m_maskOrigin = wxPoint(record.maskX, record.maskY);
    m_position = wxPoint(record.x, record.y);
    m_homePosition = wxPoint(record.homeX, record.homeY);
    m_cellSize = wxSize(record.cellW, record.cellH);
    m_bitmapHome = wxPoint(record.bitmapHomeX, record.bitmapHomeY);
    m_bitmapSize = wxSize(record.bitmapW, record.bitmapH);
    m_tray = record.tray == 1 ? tray1 : tray2;
    // The record reader allows at most kMaxSides sides; anything beyond would not fit.
    const std::size_t sides = std::min({record.neighbours.size(), record.connected.size(), std::size_t(kMaxSides)});
    // The shorter list decides: four ids with three flags give three sides, so each side kept has
    // both values.
    SetNeighbourCount(int(sides));
    for (std::size_t side = 0; side < sides; ++side) {
        m_neighbourIds[side] = record.neighbours[side];
        m_connected[side] = record.connected[side];
    }
}

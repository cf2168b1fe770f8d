/*
 * Keeps a tray's drawing order and selection as lists of plain pointers, which do not own the
 * pieces, and draws the tray into the backing image. The order of m_pieces decides depth:
 * UpdateBacking hands it to the puzzle to draw over the background, while PieceAt and PiecesAt
 * search it backwards so that the topmost piece is met first. Without a puzzle only the background
 * is drawn and no piece is hit.
 */
#include "play/Tray.h"

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "raster/MaskedBlitter.h"

#include <algorithm>
#include <new>
#include <unordered_set>

void klTray::FillFromPuzzle(klPuzzle& puzzle)
{
    m_pieces.clear();
    for (const auto& piece : puzzle.GetPieces()) {
        piece->SetTray(m_owner);
        m_pieces.push_back(piece.get());
    }
}

// The result is the other pieces followed by the list as given: A B C D with C, A raised becomes B
// D C A.
void klTray::RaiseToTop(const klPieceList& pieces)
{
    const std::unordered_set<const klPuzzlePiece*> raised(pieces.begin(), pieces.end());
    klPieceList order;
    order.reserve(m_pieces.size());
    for (klPuzzlePiece* piece : m_pieces)
        if (!raised.count(piece))
            order.push_back(piece);
    order.insert(order.end(), pieces.begin(), pieces.end());
    m_pieces = std::move(order);
}

// Moved pieces are gathered in drawing order, not list order: A B C D with D, C lowered beneath B
// becomes A C D B. under must be on the tray and not in pieces, or find returns the end and they
// land on top.
void klTray::LowerBeneath(const klPieceList& pieces, const klPuzzlePiece* under)
{
    const std::unordered_set<const klPuzzlePiece*> lowered(pieces.begin(), pieces.end());
    klPieceList kept, moved;
    kept.reserve(m_pieces.size());
    for (klPuzzlePiece* piece : m_pieces)
        (lowered.count(piece) ? moved : kept).push_back(piece);
    kept.insert(std::find(kept.begin(), kept.end(), under), moved.begin(), moved.end());
    m_pieces = std::move(kept);
}

bool klTray::UpdateBacking(const klRect& area, bool force, const klRect* clip)
{
    if (HasBacking() && m_backing.GetWidth() >= area.width && m_backing.GetHeight() >= area.height) {
        if (!force)
            return true;
    } else {
        try {
            m_backing.Resize(area.width, area.height);
        } catch (const std::bad_alloc&) {
            // Leaves HasBacking false, so the next call tries to allocate again.
            m_backing = klRasterImage();
            return false;
        }
        clip = nullptr; // a new image has nothing worth keeping
    }
    const klRect limit = clip ? clip->Intersect(m_backing.GetBounds()) : m_backing.GetBounds();
    m_background.Draw(m_backing, area, limit);
    if (m_puzzle)
        m_puzzle->DrawPiecesScaled(m_pieces, m_backing, m_view.GetScale(), &limit, m_blitter);
    if (m_blitter)
        m_blitter->ReleaseMaskPlane();
    return true;
}

klPuzzlePiece* klTray::PieceAt(const wxPoint& point) const
{
    if (!m_puzzle)
        return nullptr;
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
        if (m_puzzle->HitTest(**it, point))
            return *it;
    return nullptr;
}

klPieceList klTray::PiecesAt(const wxPoint& point) const
{
    klPieceList under;
    if (!m_puzzle)
        return under;
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
        if (m_puzzle->HitTest(**it, point))
            under.push_back(*it);
    return under;
}

void klTray::SetSelected(klPuzzlePiece* piece, bool on)
{
    piece->SetSelected(on);
    const auto at = std::find(m_selection.begin(), m_selection.end(), piece);
    if (on && at == m_selection.end())
        m_selection.push_back(piece);
    else if (!on && at != m_selection.end())
        m_selection.erase(at);
}

klRect klTray::SelectAll()
{
    for (klPuzzlePiece* piece : m_pieces)
        SetSelected(piece, true);
    return BoundingRect(m_selection);
}

klRect klTray::UnselectAll()
{
    // Flags are cleared on the pieces directly, since the tray's own SetSelected would erase from
    // m_selection while this loop walks it.
    for (klPuzzlePiece* piece : m_selection)
        piece->SetSelected(false);
    const klRect bounds = BoundingRect(m_selection);
    m_selection.clear();
    return bounds;
}

klRect klTray::BoundingRect(const klPieceList& pieces)
{
    klRect bounds;
    for (const klPuzzlePiece* piece : pieces) {
        const wxRect r = piece->GetRect(false);
        bounds = bounds.Union(klRect(r.x, r.y, r.width, r.height));
    }
    return bounds;
}

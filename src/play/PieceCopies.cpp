/*
 * Keeps at most one copy per live piece, found by a linear search, so repeated changes to a piece
 * add up in the same copy.
 */
#include "play/PieceCopies.h"

#include "model/PuzzlePiece.h"

klPieceCopies::klPieceCopies() = default;
klPieceCopies::~klPieceCopies() = default;

klPuzzlePiece* klPieceCopies::FindCopy(const klPuzzlePiece* live) const
{
    for (std::size_t i = 0; i < m_live.size(); ++i)
        if (m_live[i] == live)
            return m_copies[i].get();
    return nullptr;
}

klPuzzlePiece* klPieceCopies::GetCopy(klPuzzlePiece* live)
{
    if (klPuzzlePiece* copy = FindCopy(live))
        return copy;
    m_live.push_back(live);
    // Each copy has its own allocation, so pointers handed out earlier stay valid when the lists
    // grow.
    m_copies.push_back(std::make_unique<klPuzzlePiece>(*live));
    return m_copies.back().get();
}

const klPuzzlePiece& klPieceCopies::Current(const klPuzzlePiece* live) const
{
    const klPuzzlePiece* copy = FindCopy(live);
    return copy ? *copy : *live;
}

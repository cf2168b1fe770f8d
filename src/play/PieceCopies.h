#pragma once
// The pending copies of a change being prepared (a drop, a transfer, a lock): two parallel lists,
// the i-th copy belonging to the i-th live piece, copies made on first need. Code that prepares a
// change reads a piece's copy where one exists; each pair becomes one record of the command.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/PieceRecorder.h"

class klPuzzlePiece;

class klPieceCopies : public klPieceRecorder
{
public:
    klPieceCopies();
    ~klPieceCopies() override;

    klPuzzlePiece* FindCopy(const klPuzzlePiece* live) const override;
    klPuzzlePiece* GetCopy(klPuzzlePiece* live) override;
    /// The copy when there is one, else the live piece itself: the piece as the change sees it.
    const klPuzzlePiece& Current(const klPuzzlePiece* live) const;

    std::size_t GetCount() const { return m_live.size(); }
    klPuzzlePiece* GetLive(std::size_t i) const { return m_live[i]; }
    /// Hands the i-th copy over; the pair stays in the lists with no copy.
    std::unique_ptr<klPuzzlePiece> TakeCopy(std::size_t i) { return std::move(m_copies[i]); }

private:
    std::vector<klPuzzlePiece*> m_live;
    std::vector<std::unique_ptr<klPuzzlePiece>> m_copies;
};

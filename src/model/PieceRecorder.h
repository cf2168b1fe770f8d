#pragma once
// While a change to pieces is being prepared (a drop, a transfer, a lock), the pieces it touches
// are represented by pending copies; the change is applied later by swapping each live piece with
// its copy. The undoable piece command implements this; the model only asks for the copies.

class klPuzzlePiece;

class klPieceRecorder
{
public:
    virtual ~klPieceRecorder() = default;

    /// The pending copy of a live piece, or null when none has been made yet.
    virtual klPuzzlePiece* FindCopy(const klPuzzlePiece* live) const = 0;
    /// The pending copy of a live piece, made from the live piece on first need.
    virtual klPuzzlePiece* GetCopy(klPuzzlePiece* live) = 0;
};

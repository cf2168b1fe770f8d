#pragma once
// One jigsaw piece: where it belongs in the assembled picture, where it lies now and on which
// tray, which pieces are its neighbours and on which sides it is connected to them, and the
// flags the trays need. The puzzle owns every piece; trays, selections and undo records keep
// plain pointers or copies.
//
// Words used here: the *cell* is the piece's square of the picture (t x t); the *bitmap
// rectangle* is the cell with room for tabs on every side (2t x 2t, starting half a cell up and
// left of the cell); the *slot* is the piece's 2t x 2t square of the puzzle's mask, whose
// top-left corner is the *mask origin*. The *position* is the top-left corner of the cell on the
// piece's tray; the *home position* is where that corner belongs in the picture.

#include <wx/gdicmn.h>
#include <wx/object.h>

class klPuzzle;
class klPuzzleCanvas;
class klPieceRecorder;
struct klPieceRecord;

class klPuzzlePiece : public wxObject
{
public:
    /// Room for sides; grid pieces use the first four (0 top, 1 right, 2 bottom, 3 left).
    static constexpr int kMaxSides = 20;
    /// A piece dropped less than this many pixels off its true place (on each axis) snaps.
    static constexpr int kSnapDistance = 10;

    explicit klPuzzlePiece(int rightEdge = -1, int bottomEdge = -1);
    klPuzzlePiece(const klPuzzlePiece& other);
    klPuzzlePiece& operator=(const klPuzzlePiece& other);

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const wxPoint& GetPosition() const { return m_position; }
    void SetPosition(const wxPoint& position) { m_position = position; }
    const wxPoint& GetMaskOrigin() const { return m_maskOrigin; }
    void SetMaskOrigin(const wxPoint& origin) { m_maskOrigin = origin; }
    const wxPoint& GetHomePosition() const { return m_homePosition; }
    void SetHomePosition(const wxPoint& home) { m_homePosition = home; }
    const wxSize& GetCellSize() const { return m_cellSize; }
    void SetCellSize(const wxSize& size) { m_cellSize = size; }
    const wxPoint& GetBitmapHome() const { return m_bitmapHome; }
    void SetBitmapHome(const wxPoint& home) { m_bitmapHome = home; }
    const wxSize& GetBitmapSize() const { return m_bitmapSize; }
    void SetBitmapSize(const wxSize& size) { m_bitmapSize = size; }
    /// Index of the vertical edge image on the right side; -1 on the puzzle's border.
    int GetRightEdge() const { return m_rightEdge; }
    void SetRightEdge(int edge) { m_rightEdge = edge; }
    /// Index of the horizontal edge image on the bottom side; -1 on the puzzle's border.
    int GetBottomEdge() const { return m_bottomEdge; }
    void SetBottomEdge(int edge) { m_bottomEdge = edge; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    /// Scratch marker of the play surface (1 while the piece belongs to the group being dropped).
    int GetMark() const { return m_mark; }
    void SetMark(int mark) { m_mark = mark; }
    klPuzzleCanvas* GetTray() const { return m_tray; }
    void SetTray(klPuzzleCanvas* tray) { m_tray = tray; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }

    int GetNeighbourCount() const { return m_neighbourCount; }
    /// Clamped to 0..kMaxSides.
    void SetNeighbourCount(int count);
    /// -1 for a side without neighbour or outside 0..kMaxSides - 1.
    int GetNeighbourId(int side) const;
    void SetNeighbourId(int side, int id);
    bool IsConnected(int side) const;
    void SetConnected(int side, bool connected);

    /// The cell rectangle (cell true) or the bitmap rectangle at the piece's current position.
    wxRect GetRect(bool cell) const;
    /// The same at another position: the cell's top-left (cell true) or the bitmap's top-left.
    wxRect GetRect(const wxPoint& position, bool cell) const;
    wxPoint CellToBitmapPos(const wxPoint& point) const { return point + (m_bitmapHome - m_homePosition); }
    wxPoint BitmapToCellPos(const wxPoint& point) const { return point + (m_homePosition - m_bitmapHome); }
    /// Where the bitmap rectangle lies on the tray now.
    wxPoint GetBitmapPos() const { return CellToBitmapPos(m_position); }
    /// Whether the cell (or bitmap) rectangle and the given one share a pixel.
    bool Intersects(const wxRect& rect, bool cell) const;

    klPuzzlePiece* GetNeighbour(const klPuzzle& puzzle, int side) const;
    /// The first side whose neighbour is other; -1 when other is no neighbour.
    int IndexOfNeighbour(const klPuzzlePiece& other) const;
    /// Connected on any side.
    bool IsConnected() const;
    /// Other (by default the neighbour on that side) lies on the same tray exactly where it
    /// belongs relative to this piece.
    bool IsExactlyPlaced(const klPuzzle& puzzle, int side, const klPuzzlePiece* other = nullptr) const;
    /// The snap test of a drop: same tray, less than tolerance pixels off the true offset on
    /// both axes, and a free side facing other. Reports that side and other's facing side.
    bool CanSnap(const klPuzzlePiece& other, int& mySide, int& otherSide, int tolerance = kSnapDistance) const;

    /// Clears every connection of this piece and the facing flags of its neighbours.
    void DisconnectAll(const klPuzzle& puzzle);
    /// The same, but the neighbours' changes go to their pending copies; this piece (itself a
    /// pending copy) is changed directly.
    void DisconnectAllRecorded(const klPuzzle& puzzle, klPieceRecorder& recorder);
    /// Locks or unlocks this piece's whole group through the pending copies; records nothing when
    /// the piece already has that state.
    void SetLockedRecorded(const klPuzzle& puzzle, bool locked, klPieceRecorder& recorder);

    /// The piece's record in the puzzle file; tray number 1 for Tray 1, 2 otherwise.
    klPieceRecord ToRecord(const klPuzzleCanvas* tray1) const;
    /// Takes every stored field from a record; the piece comes back visible, unselected, unmarked
    /// and unlocked, on tray1 when the record says 1 and on tray2 otherwise.
    void FromRecord(const klPieceRecord& record, klPuzzleCanvas* tray1, klPuzzleCanvas* tray2);

private:
    static bool IsSide(int side) { return side >= 0 && side < kMaxSides; }

    int m_id = 0;
    wxPoint m_position;
    wxPoint m_maskOrigin;
    wxPoint m_homePosition;
    wxSize m_cellSize;
    wxPoint m_bitmapHome;
    wxSize m_bitmapSize;
    int m_rightEdge;
    int m_bottomEdge;
    bool m_visible = true;
    bool m_selected = false;
    int m_mark = 0;
    klPuzzleCanvas* m_tray = nullptr;
    int m_neighbourCount = 0;
    bool m_connected[kMaxSides] = {};
    int m_neighbourIds[kMaxSides] = {};
    bool m_locked = false;

    wxDECLARE_ABSTRACT_CLASS(klPuzzlePiece);
};

#pragma once
// The mouse on a tray: pressing, clicking and dragging a piece with everything that moves with
// it, Ctrl+click selection, Alt+click cycling through a pile, the rubber band over the empty
// tray, and the right-button gestures (Ctrl+right-click transfers, a right click opens the piece
// or background menu). A drop builds the "Move Piece" command, which snaps and connects within
// the player's snap distance.
//
// Points here are window points, as the events bring them; the pieces, the drop and the band's
// selection are in table coordinates, through the tray's view.
//
// Drag states: 0 idle, 1 pressed on a piece, 2 dragging pieces, 3 pressed on the background,
// 4 stretching the rubber band. The tray holds the mouse capture from the press to the end.

#include <memory>

#include <wx/event.h>

#include "play/DragImage.h"
#include "play/RubberBand.h"
#include "play/Tray.h"

class klPuzzleCanvas;

class klTrayMouse
{
public:
    enum State { kIdle = 0, kPressed = 1, kDragging = 2, kPressedOnBackground = 3, kBanding = 4 };

    explicit klTrayMouse(klPuzzleCanvas& canvas);
    ~klTrayMouse();

    /// Every mouse event of the tray.
    void OnMouse(wxMouseEvent& event);
    /// Ends whatever press, drag or rubber band is under way at point; a drag drops there.
    void FinishDrag(const wxPoint& point, bool fromRightButton);
    /// Forgets a press or drag without dropping: the dragged pieces show again where they were.
    void ResetDragState();
    /// The pieces that move with piece (null: the selection), each with its connected group.
    void CollectDragGroup(klPuzzlePiece* piece, klPieceList& out) const;

    int GetState() const { return m_state; }
    const wxPoint& GetLastMousePoint() const { return m_lastPoint; }
    /// The piece the piece menu was last opened on.
    klPuzzlePiece* GetContextPiece() const { return m_contextPiece; }
    /// Forgets the context piece (its puzzle is closing).
    void ForgetContextPiece() { m_contextPiece = nullptr; }

private:
    void OnLeftDown(const wxPoint& point, bool ctrl, bool alt);
    /// Alt+click: the topmost piece under point goes, with its group, beneath the lowest piece
    /// there, so that the next one down comes to the top. Repeated, it cycles through the pile.
    void CyclePileAt(const wxPoint& point);
    void OnRightDown(const wxPoint& point, bool ctrl);
    void OnRightUp(const wxPoint& point, bool ctrl);
    void OnDragMotion(const wxMouseEvent& event, const wxPoint& point);
    /// Ignores the press and tells the player to resume the clock first; false when the game is
    /// not paused.
    bool RefusePausedPress(const wxMouseEvent& event);

    void PressPiece(klPuzzlePiece* piece, const wxPoint& point);
    void StartDragging(const wxPoint& point);
    void MoveDragImage(const wxPoint& point);
    void StretchBand(const wxPoint& point);
    void RestackClickedGroups();
    void Drop(const wxPoint& point);
    void SelectInsideBand();
    void EndPieceDrag();

    void Capture();
    void Release();
    /// The topmost piece at a window point.
    klPuzzlePiece* PieceAt(const wxPoint& point) const;
    /// Whether dragged pieces are drawn in the quick way (the player's preference).
    bool QuickDrag() const;
    /// How many table pixels off its place a drop still snaps: the player's distance at this zoom.
    int SnapDistance() const;
    /// point held inside the client area, edges included.
    wxPoint ClampToClient(const wxPoint& point) const;
    /// Repaints rects of the window at once, with whatever overlay is set.
    void ShowAreas(const std::vector<klRect>& rects);

    klPuzzleCanvas& m_canvas;
    int m_state = kIdle;
    klPuzzlePiece* m_pressed = nullptr;
    wxPoint m_pressPoint;
    klPieceList m_dragList;
    klRect m_dragRect;
    std::unique_ptr<klDragImage> m_dragImage;
    klRubberBand m_band;
    wxPoint m_bandOrigin;
    wxPoint m_lastPoint;
    klPuzzlePiece* m_contextPiece = nullptr;
};

#pragma once
// A tray: one of the two surfaces of the main frame on which the pieces lie. It keeps a backing
// image of everything it shows (klTray) and paints the window only from it; drawing elsewhere
// updates the backing image, invalidates the changed rectangle and asks for an immediate repaint.
//
// The pieces lie on a table, in table coordinates, which the window shows through a view that
// zooms and scrolls (klTableView). Rectangles the tray is asked to redraw are table rectangles;
// the backing image and the overlays are in window pixels. A puzzle that fits the window lies on
// a table of the window's size, shown at 1:1, and the table follows the window's size.

#include "play/Tray.h"
#include "play/TrayAssist.h"
#include "play/TrayCommands.h"
#include "play/TrayMouse.h"
#include "play/TraySorting.h"
#include "play/TrayScroll.h"

#include <wx/window.h>

class klCommandHost;
class klPuzzleCommand;
class klTrayHost;
class klTrayOverlay;

class klPuzzleCanvas : public wxWindow
{
public:
    klPuzzleCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxSUNKEN_BORDER);

    /// The open puzzle, null when none is open: the tray then ignores the mouse, keys and
    /// redraws. A new puzzle ends whatever the mouse was doing with the old one.
    void SetPuzzle(klPuzzle* puzzle);
    klPuzzle* GetPuzzle() const { return m_tray.GetPuzzle(); }
    /// Pieces are drawn through blitter (the application's); null draws them directly.
    void SetBlitter(klMaskedBlitter* blitter) { m_tray.SetBlitter(blitter); }
    /// The background to draw from now on; the window is redrawn with it.
    void SetBackground(const klTrayBackground& background);
    /// Painted over the backing image until cleared with null; not owned.
    void SetOverlay(klTrayOverlay* overlay) { m_overlay = overlay; }

    /// The game around the tray while a puzzle is open (not owned); null when none is.
    void SetHost(klTrayHost* host) { m_host = host; }
    klTrayHost* GetHost() const { return m_host; }
    /// What commands on this tray's pieces change the game through; null without a host.
    klCommandHost* GetCommandHost() const;
    /// Hands command to the host, which does it and keeps it for Undo; without a host (or for
    /// null) nothing happens and the command is deleted.
    bool Submit(klPuzzleCommand* command);
    /// The other tray, or null without a host.
    klPuzzleCanvas* GetOtherTray() const;

    klTray& GetTray() { return m_tray; }
    const klTray& GetTray() const { return m_tray; }
    klPieceList& GetPieces() { return m_tray.GetPieces(); }
    const klPieceList& GetSelection() const { return m_tray.GetSelection(); }
    /// (0, 0, client width, client height).
    klRect GetClientArea() const;

    /// The view through which the window shows the tray's table.
    klTableView& GetView() { return m_tray.GetView(); }
    const klTableView& GetView() const { return m_tray.GetView(); }
    /// The table point a window point shows.
    wxPoint ToTable(const wxPoint& window) const { return GetView().ToTable(window); }
    /// The window pixels that may change when the pieces inside a table rectangle do.
    klRect ToWindow(const klRect& table) const;
    /// Gives the tray a table for the pieces lying on it now (a puzzle was opened): the window's
    /// size when the puzzle fits the window, shown at 1:1; otherwise a larger table that holds
    /// every piece, shown zoomed to fit.
    void StartTable();
    /// Whether the table is larger than the window's client area.
    bool HasLargeTable() const { return !m_tableFollowsWindow; }
    /// Moving the view: zoom, scroll bars, wheel and middle button.
    klTrayScroll& GetScroll() { return m_scroll; }

    /// Takes every piece of the puzzle, row by row.
    void FillFromPuzzle(klPuzzle& puzzle) { m_tray.FillFromPuzzle(puzzle); }
    void SetZOrder(const klPieceList& pieces) { m_tray.SetZOrder(pieces); }
    /// Brings the backing image up to date (see klTray::UpdateBacking); tells the player and
    /// returns false when it cannot be allocated.
    bool UpdateBackingBitmap(const klRect& area, bool force, const klRect* clip = nullptr);
    /// Redraws what shows table rectangle rect (the whole window for null) and shows it at once.
    /// False without a puzzle.
    bool RedrawArea(const klRect* rect = nullptr);
    /// Copies rect of the backing image (with any overlay) to dc at the same place.
    void ShowBacking(wxDC& dc, const klRect& rect);
    /// Frees the backing image (the puzzle was closed).
    void ReleaseBacking() { m_tray.ReleaseBacking(); }

    /// The topmost piece whose opaque pixels contain the table point; null without a puzzle or
    /// piece there.
    klPuzzlePiece* PieceAt(const wxPoint& point) const { return m_tray.PieceAt(point); }

    /// Selects or unselects one piece and shows its new look at once.
    void SetPieceSelected(klPuzzlePiece* piece, bool on);
    void SelectAll();
    void UnselectAll();

    /// Shows the other tray instead of this one.
    void ShowOtherTray();

    /// Ends whatever press, drag or rubber band is under way at point; a drag drops there.
    void FinishDrag(const wxPoint& point, bool fromRightButton) { m_mouse.FinishDrag(point, fromRightButton); }
    /// Forgets a press or drag without dropping it.
    void ResetDragState() { m_mouse.ResetDragState(); }
    /// The pieces that move with piece (null: the selection), each with its connected group.
    void CollectDragGroup(klPuzzlePiece* piece, klPieceList& out) const { m_mouse.CollectDragGroup(piece, out); }
    bool IsDragging() const { return m_mouse.GetState() != klTrayMouse::kIdle; }
    int GetDragState() const { return m_mouse.GetState(); }
    const wxPoint& GetLastMousePoint() const { return m_mouse.GetLastMousePoint(); }
    /// The piece the piece menu was last opened on.
    klPuzzlePiece* GetContextPiece() const { return m_mouse.GetContextPiece(); }
    /// Moves pieces to the other tray; nothing when any of them is locked.
    void TransferPieces(const klPieceList& pieces) { m_commands.TransferPieces(pieces); }
    void TransferSelection() { m_commands.TransferSelection(); }
    /// Arranging, finding, flashing, autocomplete and restart.
    klTrayAssist& GetAssist() { return m_assist; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouse(wxMouseEvent& event);
    /// The view's window size, and the table's when it follows the window.
    void FollowWindowSize();
    void OnKillFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    klTray m_tray;
    klTrayHost* m_host = nullptr;
    klTrayMouse m_mouse{*this};
    klTrayCommands m_commands{*this};
    klTrayAssist m_assist{*this};
    klTraySorting m_sorting{*this};
    klTrayScroll m_scroll{*this};
    bool m_tableFollowsWindow = true;
    klTrayOverlay* m_overlay = nullptr;
    /// The pixels of one painted rectangle when an overlay is composed over them.
    klRasterImage m_composed;
    bool m_piecesShown = false;  ///< the first paint of this puzzle's pieces is time-stamped

    wxDECLARE_CLASS(klPuzzleCanvas);
    wxDECLARE_EVENT_TABLE();
};

/*
 * Turns the mouse events of a tray into clicks, piece drags, band selections and pop-up menus.
 * OnMouse filters the events and passes them on by kind, and m_state records what the current
 * press has become: kPressed can grow into kDragging, and kPressedOnBackground into kBanding, once
 * the pointer has moved far enough. FinishDrag ends whichever of these is under way. Dragged
 * pieces are hidden on the tray and shown by m_dragImage as the canvas overlay until the drop is
 * submitted as one command.
 */
#include "play/TrayMouse.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <wx/log.h>
#include <wx/utils.h>

#include "play/CommandGuard.h"
#include "settings/Settings.h"
#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "platform/MessageBox.h"
#include "play/CommandHost.h"
#include "play/DropRules.h"
#include "raster/MaskedBlitter.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/TrayHost.h"

namespace {

/// How far the pointer must move, in x or in y, before a press becomes a drag.
constexpr int kDragThreshold = 2;
/// Drops of more pieces than this show the busy cursor.
constexpr std::size_t kBusyDropSize = 30;

// Movement of exactly the threshold is still a click: from (10, 10) to (12, 12) gives false, to
// (13, 10) gives true.
bool IsBeyondThreshold(const wxPoint& from, const wxPoint& to)
{
    return std::abs(to.x - from.x) > kDragThreshold || std::abs(to.y - from.y) > kDragThreshold;
}

} // namespace

klTrayMouse::klTrayMouse(klPuzzleCanvas& canvas) : m_canvas(canvas)
{
}

klTrayMouse::~klTrayMouse() = default;

void klTrayMouse::OnMouse(wxMouseEvent& event)
{
    // The window's own handling of a press gives it the keyboard focus.
    if (event.ButtonDown())
        event.Skip();
    // While autocomplete runs, a left press stops it and does nothing else, so the same press
    // cannot also pick up a piece.
    if (m_canvas.GetAssist().IsAutocompleteRunning()) {
        if (event.LeftDown())
            m_canvas.GetAssist().StopAutocomplete();
        return;
    }
    if (!m_canvas.GetPuzzle() || RefusePausedPress(event) || g_CommandDepth > 0)
        return;
    const wxPoint point = event.GetPosition();
    m_lastPoint = point;
    const bool ctrl = event.ControlDown();
    // A double click can arrive in place of a second press; it then ends whatever is under way
    // instead of picking up a piece.
    if (event.LeftDown())
        OnLeftDown(point, ctrl, event.AltDown());
    else if (event.RightDown())
        OnRightDown(point, ctrl);
    else if (event.LeftUp())
        FinishDrag(point, false);
    else if (event.RightUp())
        OnRightUp(point, ctrl);
    else if (event.ButtonDClick())
        FinishDrag(point, false);
    else if (event.Dragging())
        OnDragMotion(event, point);
    else if (m_state != kIdle && !event.Entering() && !event.Leaving() && !event.Moving()) {
        // No branch above knows this event while a press or drag is open, so the drag ends as if
        // the button had been released here.
        wxLogDebug("Unknown mouse event %d, stopping the drag.", int(event.GetEventType()));
        FinishDrag(point, false);
    }
}

bool klTrayMouse::RefusePausedPress(const wxMouseEvent& event)
{
    klTrayHost* host = m_canvas.GetHost();
    // Only presses are refused. Releases and movement still pass, so a drag that was open when the
    // clock was paused can be finished.
    if (!(event.LeftDown() || event.RightDown()) || !host || !host->IsGamePaused())
        return false;
    klShowMessage(_("The puzzle is currently paused.\nPlease left-click on the timer display to resume play."),
                  wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION, host->GetMessageParent());
    return true;
}

void klTrayMouse::OnLeftDown(const wxPoint& point, bool ctrl, bool alt)
{
    klPuzzlePiece* piece = PieceAt(point);
    if (!piece) {
        // Nothing is unselected yet: the release decides whether this was a click or a band. The
        // capture lets that release arrive even from outside the window.
        m_state = kPressedOnBackground;
        m_bandOrigin = point;
        m_band.Set(point, wxSize(0, 0));
        Capture();
    } else if (ctrl) {
        m_canvas.SetPieceSelected(piece, !piece->IsSelected());
    } else if (alt) {
        CyclePileAt(point);
    } else {
        // A press that never got its release is undone first, so pieces it had hidden show again
        // before m_dragList is filled anew.
        if (m_pressed)
            ResetDragState();
        PressPiece(piece, point);
    }
}

void klTrayMouse::CyclePileAt(const wxPoint& point)
{
    klTray& tray = m_canvas.GetTray();
    // The pile runs from top to bottom and must not be empty, which OnLeftDown ensures by finding
    // a piece at the point. Say it is A, B, C with A joined to C: the group is A and C, the search
    // from the back skips C and stops at B, and the group goes beneath B. If the pile is all one
    // group, there is nothing to put it under.
    const klPieceList pile = tray.PiecesAt(m_canvas.ToTable(point));
    klPieceList group;
    m_canvas.GetPuzzle()->CollectGroup(pile.front(), group);
    const auto lowest = std::find_if(pile.rbegin(), pile.rend(), [&group](const klPuzzlePiece* piece) {
        return std::find(group.begin(), group.end(), piece) == group.end();
    });
    if (lowest == pile.rend())
        return;
    tray.LowerBeneath(group, *lowest);
    // The group can reach beyond the pile, so its members are added to the area to redraw.
    klPieceList changed = pile;
    changed.insert(changed.end(), group.begin(), group.end());
    const klRect bounds = klTray::BoundingRect(changed);
    m_canvas.RedrawArea(&bounds);
}

void klTrayMouse::PressPiece(klPuzzlePiece* piece, const wxPoint& point)
{
    Capture();
    m_state = kPressed;
    m_pressPoint = point;
    m_pressed = piece;
    m_dragList.clear();
    // Must put piece first in the list, because the erase below removes the first entry. With
    // another order a different piece would be lost from the drag and this one would be in it
    // twice.
    CollectDragGroup(piece, m_dragList);
    // The pressed piece goes last: it is drawn on top of everything it drags along.
    m_dragList.erase(m_dragList.begin());
    m_dragList.push_back(piece);
    m_canvas.GetTray().RaiseToTop(m_dragList);
    // Table coordinates of the place of pick-up. It is not moved along with the drag, since
    // StartDragging clears this area and Drop may have to redraw it.
    m_dragRect = klTray::BoundingRect(m_dragList);
    m_dragImage = std::make_unique<klDragImage>(*m_canvas.GetPuzzle(), m_dragList, m_canvas.ToWindow(m_dragRect),
                                                QuickDrag(), m_canvas.GetTray().GetBlitter(),
                                                m_canvas.GetView().GetScale());
}

void klTrayMouse::OnRightDown(const wxPoint& point, bool ctrl)
{
    // Passing true keeps the selection even over the empty tray. A drag still open with the left
    // button is dropped at this point before anything is transferred.
    FinishDrag(point, true);
    m_state = kIdle;
    Release();
    klPuzzlePiece* piece = ctrl ? PieceAt(point) : nullptr;
    if (piece) {
        klPieceList group;
        CollectDragGroup(piece, group);
        m_canvas.TransferPieces(group);
    }
}

void klTrayMouse::OnRightUp(const wxPoint& point, bool ctrl)
{
    FinishDrag(point, true);
    m_state = kIdle;
    Release();
    if (ctrl)
        return;
    // Stored before the menu opens, because the menu's handlers and enabling rules ask for the
    // context piece while PopupMenu is running. Null over the empty tray.
    m_contextPiece = PieceAt(point);
    klTrayHost* host = m_canvas.GetHost();
    if (!host)
        return;
    wxMenu* menu = m_contextPiece ? host->GetPieceMenu() : host->GetBackgroundMenu();
    if (menu)
        m_canvas.PopupMenu(menu, point.x - 10, point.y - 2);
}

void klTrayMouse::OnDragMotion(const wxMouseEvent& event, const wxPoint& point)
{
    switch (m_state) {
    case kPressed:
        // Movement with another button held also counts as dragging. Without the left button the
        // press is given up; m_pressed stays set, which makes the next press on a piece run
        // ResetDragState.
        if (!event.LeftIsDown()) {
            Release();
            m_state = kIdle;
        } else if (IsBeyondThreshold(m_pressPoint, point)) {
            StartDragging(point);
        }
        break;
    case kDragging:
        MoveDragImage(point);
        break;
    case kPressedOnBackground:
        // Until the threshold is passed there is no overlay, and a release counts as a click on
        // the background, which clears the selection.
        if (IsBeyondThreshold(m_bandOrigin, point)) {
            m_state = kBanding;
            m_canvas.SetOverlay(&m_band);
            StretchBand(point);
        }
        break;
    case kBanding:
        StretchBand(point);
        break;
    }
}

void klTrayMouse::StartDragging(const wxPoint& point)
{
    // One locked piece keeps the complete list from moving. m_state is still kPressed here, so
    // FinishDrag treats the press as a click and empties m_dragList; the return has to follow at
    // once, because this loop walks that list.
    for (const klPuzzlePiece* piece : m_dragList)
        if (piece->IsLocked()) {
            FinishDrag(point, false);
            return;
        }
    m_state = kDragging;
    if (klTrayHost* host = m_canvas.GetHost())
        m_canvas.SetCursor(host->GetDragCursor());
    // Has to come before the backing image is updated, or the pieces would be painted there again
    // beneath the drag image.
    for (klPuzzlePiece* piece : m_dragList)
        piece->SetVisible(false);
    // The backing image stops showing the pieces; the drag image shows them instead.
    const klRect client = m_canvas.GetClientArea();
    const klRect shown = m_canvas.ToWindow(m_dragRect);
    const klRect hidden = shown.Intersect(client);
    m_canvas.UpdateBackingBitmap(client, true, &hidden);
    // The first argument is the grip inside the image: a press at (120, 80) with the image at
    // (100, 50) gives (20, 30), so the pieces do not jump under the pointer. It is measured from
    // shown and not from hidden, whose corner shifts when the pieces reach out of the window.
    m_dragImage->BeginDrag(m_pressPoint - wxPoint(shown.x, shown.y), m_pressPoint);
    m_canvas.SetOverlay(m_dragImage.get());
    ShowAreas({hidden});
}

void klTrayMouse::MoveDragImage(const wxPoint& point)
{
    ShowAreas(m_dragImage->Move(ClampToClient(point)));
}

void klTrayMouse::StretchBand(const wxPoint& point)
{
    // The old outline is read before Set replaces it, and both outlines are repainted, or the
    // former one would stay on screen. The size is signed: from (50, 50) to (30, 70) it is (-20,
    // 20).
    std::vector<klRect> changed = m_band.GetOutline();
    m_band.Set(m_bandOrigin, wxSize(point.x - m_bandOrigin.x, point.y - m_bandOrigin.y));
    for (const klRect& strip : m_band.GetOutline())
        changed.push_back(strip);
    ShowAreas(changed);
}

void klTrayMouse::FinishDrag(const wxPoint& point, bool fromRightButton)
{
    if (m_canvas.GetAssist().IsAutocompleteRunning())
        return;
    if (klMaskedBlitter* blitter = m_canvas.GetTray().GetBlitter())
        blitter->ReleaseMaskPlane();
    m_canvas.SetCursor(wxCursor(wxCURSOR_HAND));
    switch (m_state) {
    case kIdle:
    case kPressedOnBackground:
        Release();
        m_state = kIdle;
        // Only a left click on the empty tray clears the selection. After a right click it must
        // survive, since the transfer and the piece menu may act on it.
        if (!fromRightButton && !PieceAt(point))
            m_canvas.UnselectAll();
        break;
    case kPressed:
    case kDragging: {
        Release();
        m_canvas.SetOverlay(nullptr);
        // Lives to the end of this block, so the busy cursor lasts through the complete drop; 31
        // pieces show it, 30 do not.
        std::optional<wxBusyCursor> busy;
        if (m_dragList.size() > kBusyDropSize)
            busy.emplace();
        if (m_state == kPressed)
            RestackClickedGroups();
        else
            Drop(point);
        break;
    }
    case kBanding:
        SelectInsideBand();
        break;
    }
}

void klTrayMouse::RestackClickedGroups()
{
    // Collecting into one list skips a piece whose group is in it already.
    const klPuzzle& puzzle = *m_canvas.GetPuzzle();
    klPieceList groups;
    for (klPuzzlePiece* piece : m_dragList)
        puzzle.CollectGroup(piece, groups);
    m_canvas.GetTray().RaiseToTop(groups);
    const klRect bounds = klTray::BoundingRect(groups);
    m_canvas.RedrawArea(&bounds);
    EndPieceDrag();
}

void klTrayMouse::Drop(const wxPoint& point)
{
    klCommandHost* host = m_canvas.GetCommandHost();
    if (host)
        host->Modify();
    // Both points are converted before subtracting, so the shift is in table units at any scale of
    // the view.
    const wxPoint delta = m_canvas.ToTable(ClampToClient(point)) - m_canvas.ToTable(m_pressPoint);
    // Copied before Submit, since the command moves the pieces. The comparison below goes by
    // index, so m_dragList must keep its order until then.
    std::vector<wxPoint> pickedUpAt;
    for (const klPuzzlePiece* piece : m_dragList)
        pickedUpAt.push_back(piece->GetPosition());

    // BuildDrop reports through this flag whether the drop finishes the puzzle. The host is told
    // only after EndPieceDrag, so that it finds the tray idle.
    bool completing = false;
    const bool wholeTray = m_dragList.size() == m_canvas.GetPieces().size();
    const klDropRules rules(*m_canvas.GetPuzzle(), SnapDistance());
    m_canvas.Submit(rules.BuildDrop(host, m_dragList, delta, wholeTray, completing));

    // The command redraws what moved; a piece that landed where it was picked up would stay
    // missing from the backing image.
    for (std::size_t i = 0; i < m_dragList.size(); ++i)
        if (m_dragList[i]->GetPosition() == pickedUpAt[i]) {
            m_canvas.RedrawArea(&m_dragRect);
            break;
        }
    EndPieceDrag();
    if (completing && m_canvas.GetHost())
        m_canvas.GetHost()->PuzzleCompleted(m_canvas);
}

void klTrayMouse::SelectInsideBand()
{
    Release();
    m_state = kIdle;
    m_canvas.SetOverlay(nullptr);
    // Repaints the place of the outline after the overlay is gone, which removes the band from the
    // screen.
    ShowAreas(m_band.GetOutline());
    const klRect band = m_canvas.GetView().ToTable(m_band.GetRect());
    // The band replaces the old selection and does not add to it.
    m_canvas.UnselectAll();
    klTray& tray = m_canvas.GetTray();
    for (klPuzzlePiece* piece : tray.GetPieces()) {
        const wxRect cell = piece->GetRect(true);
        // The left and top edges are inclusive, the right and bottom ones are not: a cell starting
        // exactly on the band's left edge counts, one whose GetRight equals the band's does not. A
        // cell partly outside stays unselected.
        if (cell.x >= band.x && cell.y >= band.y && cell.GetRight() < band.GetRight() &&
            cell.GetBottom() < band.GetBottom())
            tray.SetSelected(piece, true);
    }
    if (!tray.GetSelection().empty()) {
        const klRect bounds = klTray::BoundingRect(tray.GetSelection());
        m_canvas.RedrawArea(&bounds);
    }
}

// Gives up a press or drag without moving anything: pieces hidden by StartDragging reappear at
// their old positions. After a press that never became a drag, none are hidden and no redraw is
// needed.
void klTrayMouse::ResetDragState()
{
    m_canvas.SetOverlay(nullptr);
    klPieceList hidden;
    for (klPuzzlePiece* piece : m_dragList)
        if (!piece->IsVisible()) {
            piece->SetVisible(true);
            hidden.push_back(piece);
        }
    if (!hidden.empty()) {
        const klRect bounds = klTray::BoundingRect(hidden);
        m_canvas.RedrawArea(&bounds);
    }
    Release();
    EndPieceDrag();
}

// The canvas must have let go of the overlay before this runs, because it was given a plain
// pointer to the image destroyed here. FinishDrag and ResetDragState both clear it first.
void klTrayMouse::EndPieceDrag()
{
    m_dragImage.reset();
    m_pressed = nullptr;
    m_dragList.clear();
    m_state = kIdle;
}

void klTrayMouse::CollectDragGroup(klPuzzlePiece* piece, klPieceList& out) const
{
    klDropRules(*m_canvas.GetPuzzle()).CollectDragGroup(piece, m_canvas.GetSelection(), out);
}

void klTrayMouse::Capture()
{
    // Captures nest in wxWidgets and each needs its own release, so a second press must not
    // capture again. Release tests in turn, because releasing without a capture is an error.
    if (!m_canvas.HasCapture())
        m_canvas.CaptureMouse();
}

void klTrayMouse::Release()
{
    if (m_canvas.HasCapture())
        m_canvas.ReleaseMouse();
}

klPuzzlePiece* klTrayMouse::PieceAt(const wxPoint& point) const
{
    return m_canvas.PieceAt(m_canvas.ToTable(point));
}

bool klTrayMouse::QuickDrag() const
{
    klTrayHost* host = m_canvas.GetHost();
    return host && host->GetSettings().m_quickDragMode;
}

int klTrayMouse::SnapDistance() const
{
    klTrayHost* host = m_canvas.GetHost();
    // Without a host the built-in distance stands in for the player's setting; the view then
    // adapts the pixels to its scale.
    const int pixels = host ? host->GetSettings().m_snapDistance : klPuzzlePiece::kSnapDistance;
    return m_canvas.GetTray().GetView().GetSnapDistance(pixels);
}

wxPoint klTrayMouse::ClampToClient(const wxPoint& point) const
{
    const wxSize size = m_canvas.GetClientSize();
    // With a client width of 800, x = -5 becomes 0 and x = 950 becomes 800, one past the last
    // pixel.
    return wxPoint(std::clamp(point.x, 0, size.x), std::clamp(point.y, 0, size.y));
}

void klTrayMouse::ShowAreas(const std::vector<klRect>& rects)
{
    const klRect client = m_canvas.GetClientArea();
    for (const klRect& rect : rects) {
        const klRect shown = rect.Intersect(client);
        if (!shown.IsEmpty())
            m_canvas.RefreshRect(wxRect(shown.x, shown.y, shown.width, shown.height), false);
    }
    // Paints at once instead of waiting for the event queue, so the drag image and the band keep
    // up with the pointer.
    m_canvas.Update();
}

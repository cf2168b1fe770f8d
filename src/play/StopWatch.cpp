/*
 * Shows a running or paused time, read from m_clock and repainted by a timer when its text
 * changes. Both public starts go through Start, which resets the state and sets the timer ticking.
 * Clicks do not touch the clock directly: they send a notice that this control handles first, by
 * calling Pause, and then lets travel on to its parents. The cursor and the button's face follow
 * the paused state.
 */
#include "play/StopWatch.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "platform/CursorFile.h"
#include "play/ClockDisplay.h"
#include "play/StopWatchEvent.h"

namespace {

// Several ticks fall within one second, so a new second shows at most about a fifth of a second
// late.
const int kTickMilliseconds = 200;
// Room between the control's edge, the time and the pause button.
const int kMargin = 2;
// The time's box is this much larger than the widest text it holds.
const int kTextPadding = 4;
const int kButtonFaceSize = 16;

// The pause button wears small copies of the clock's cursors.
wxBitmap LoadButtonFace(const wxString& cursorDir, const wxString& cursorName)
{
    wxLogNull quiet;  // a button without a face still works
    wxImage picture(cursorDir + "/" + cursorName + ".png", wxBITMAP_TYPE_PNG);
    // An empty bitmap of the same size keeps the button's layout when the picture cannot be read.
    if (!picture.IsOk())
        return wxBitmap(kButtonFaceSize, kButtonFaceSize);
    return wxBitmap(picture.Rescale(kButtonFaceSize, kButtonFaceSize, wxIMAGE_QUALITY_HIGH));
}

} // namespace

wxBEGIN_EVENT_TABLE(klStopWatch, wxControl)
    EVT_PAINT(klStopWatch::OnPaint)
    EVT_SIZE(klStopWatch::OnSize)
    EVT_TIMER(wxID_ANY, klStopWatch::OnTimer)
    EVT_LEFT_DOWN(klStopWatch::OnLeftDown)
    EVT_STOPWATCH_PAUSED(wxID_ANY, klStopWatch::OnPausedNotice)
    EVT_STOPWATCH_RESUMED(wxID_ANY, klStopWatch::OnResumedNotice)
wxEND_EVENT_TABLE()

klStopWatch::klStopWatch(wxWindow* parent, wxWindowID id, wxWindowID pauseButtonId, const wxString& cursorDir,
                         const wxPoint& pos, const wxSize& size, long style)
{
    // OnPaint clears the whole background itself, so the system need not erase it first, which
    // would flicker. The style is set before Create makes the window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
    m_pauseCursor = klLoadCursor(cursorDir + "/pause.png", 1, 1, wxCURSOR_HAND);
    m_resumeCursor = klLoadCursor(cursorDir + "/resume.png", 1, 1, wxCURSOR_HAND);
    if (style & klSW_PAUSE_BUTTON) {
        m_pauseBitmap = LoadButtonFace(cursorDir, "pause");
        m_resumeBitmap = LoadButtonFace(cursorDir, "resume");
        m_pauseButton = new wxBitmapButton(this, pauseButtonId, m_pauseBitmap);
        // Bound here because the button's id is known only at run time, too late for the static
        // event table.
        Bind(wxEVT_BUTTON, &klStopWatch::OnPauseButton, this, pauseButtonId);
    }
    m_timer.SetOwner(this);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    UpdateCursor();
    // The best size counts the pause button, so this has to come after the button is made.
    SetInitialSize(size);
    ArrangeParts();
}

void klStopWatch::StartCountdown(long limit, long elapsed)
{
    // A negative limit becomes 0, and such a countdown runs out on its first tick.
    Start(std::clamp(limit, 0L, klMAX_COUNTDOWN), true, elapsed);
}

void klStopWatch::StartCountUp(long start)
{
    Start(0, false, start);
}

void klStopWatch::Start(long limit, bool countdown, long elapsed)
{
    m_limit = limit;
    m_paused = false;
    m_countdown = countdown;
    m_running = true;
    // With no text remembered, the next tick sees a change and repaints.
    m_shownText.clear();
    m_clock.Start(elapsed);
    // A restart out of a pause would otherwise leave the resume face on the button.
    ShowPauseFace();
    StartTicking();
}

void klStopWatch::StartTicking()
{
    // Without its tick the clock keeps showing what it showed last.
    if (!m_timer.Start(kTickMilliseconds))
        return;
    UpdateCursor();
    Refresh(false);
}

void klStopWatch::Stop()
{
    // Refresh only marks the window for painting; by the time it is drawn m_running is false, so
    // the text comes out grey.
    if (m_timer.IsRunning()) {
        m_timer.Stop();
        Refresh(false);
    }
    m_running = false;
    // A clock stopped while paused must not keep the trays paused under the next puzzle.
    Pause(false);
}

void klStopWatch::Pause(bool on)
{
    // Acting only on a change matters: wxStopWatch counts its pauses, and two in a row would need
    // two resumes. The timer goes on ticking during a pause, but the reading stands still.
    if (on && !m_paused) {
        m_paused = true;
        m_clock.Pause();
        // The face shows what the next click will do, not the present state.
        if (m_pauseButton)
            m_pauseButton->SetBitmapLabel(m_resumeBitmap);
    } else if (!on && m_paused) {
        m_paused = false;
        m_clock.Resume();
        ShowPauseFace();
    }
    UpdateCursor();
}

void klStopWatch::ShowPauseFace()
{
    if (m_pauseButton)
        m_pauseButton->SetBitmapLabel(m_pauseBitmap);
}

wxString klStopWatch::GetDisplayText() const
{
    return klMakeClockDisplay(Time(), m_running, m_countdown, m_limit, HasFlag(klSW_SHOW_HOURS)).text;
}

wxString klStopWatch::TakeText()
{
    const klClockDisplay display =
        klMakeClockDisplay(Time(), m_running, m_countdown, m_limit, HasFlag(klSW_SHOW_HOURS));
    // The text returned still belongs to the reading before the restart; the next call shows the
    // time from 0. GetDisplayText is const and leaves the clock alone.
    if (display.overflow)
        m_clock.Start(0);
    return display.text;
}

bool klStopWatch::Enable(bool enable)
{
    const bool changed = wxControl::Enable(enable);
    if (m_pauseButton)
        m_pauseButton->Enable(enable);
    UpdateCursor();
    return changed;
}

klStopWatchState klStopWatch::SaveState() const
{
    klStopWatchState state;
    state.limit = m_limit;
    state.paused = m_paused;
    state.running = m_running;
    state.elapsed = Time();
    state.countdown = m_countdown;
    state.enabled = IsEnabled();
    return state;
}

void klStopWatch::RestoreState(const klStopWatchState& state)
{
    m_limit = state.limit;
    m_countdown = state.countdown;
    m_running = state.running;
    // Cleared first so that Pause below sees a change and really pauses m_clock. The clock must be
    // started before that, because Start ends any pause: a clock saved paused at 90000 ms starts
    // at 90000 and stands there until resumed.
    m_paused = false;
    Enable(state.enabled);
    if (state.running) {
        m_clock.Start(state.elapsed);
        Pause(state.paused);
        StartTicking();
    }
    UpdateCursor();
}

wxSize klStopWatch::GetTextSize() const
{
    // Measured on fixed letters rather than the current time, so the control's size does not
    // change as the clock runs.
    const wxSize text = GetTextExtent(HasFlag(klSW_SHOW_HOURS) ? "XX : XX : xx" : "XX : xx");
    return text + wxSize(kTextPadding, kTextPadding);
}

wxSize klStopWatch::DoGetBestSize() const
{
    const wxSize text = GetTextSize();
    wxSize best(text.x + 2 * kMargin, text.y + 2 * kMargin);
    if (m_pauseButton) {
        const wxSize button = m_pauseButton->GetBestSize();
        // With a text box of 60 x 20 and a button of 22 x 24, the best size is 60 + 4 + 22 + 2 =
        // 88 wide and 24 + 4 = 28 high.
        best.x += button.x + kMargin;
        best.y = std::max(text.y, button.y) + 2 * kMargin;
    }
    return best;
}

// Puts the button at the right edge, centred in height, and leaves the rest to the text. In a
// client area of 88 x 28, a button of 22 x 24 goes to (64, 2) and the text keeps a width of 84 -
// 24 = 60.
void klStopWatch::ArrangeParts()
{
    const wxSize client = GetClientSize();
    m_textRect = wxRect(kMargin, kMargin, client.x - 2 * kMargin, client.y - 2 * kMargin);
    if (m_pauseButton) {
        const wxSize button = m_pauseButton->GetBestSize();
        m_pauseButton->SetSize(client.x - kMargin - button.x, (client.y - button.y) / 2, button.x, button.y);
        m_textRect.width -= button.x + kMargin;
    }
}

void klStopWatch::UpdateCursor()
{
    // Depends on the enabled, running and paused states, so whatever changes one of them has to
    // call this again.
    if (HasFlag(klSW_CLICK_PAUSES) && IsEnabled() && m_running)
        SetCursor(m_paused ? m_resumeCursor : m_pauseCursor);
    else
        SetCursor(wxNullCursor);
}

void klStopWatch::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DrawText(dc, TakeText());
}

void klStopWatch::DrawText(wxDC& dc, const wxString& text)
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(m_running ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize extent = dc.GetTextExtent(text);
    // Text wider than its box starts at the left edge and is clipped at the right, instead of
    // being cut on both sides.
    const int x = m_textRect.x + std::max(0, (m_textRect.width - extent.x) / 2);
    const int y = m_textRect.y + std::max(0, (m_textRect.height - extent.y) / 2);
    wxDCClipper clip(dc, m_textRect);
    dc.DrawText(text, x, y);
    // OnTimer compares against this, so it must be what was really drawn.
    m_shownText = text;
}

void klStopWatch::OnSize(wxSizeEvent& event)
{
    ArrangeParts();
    Refresh(false);
    event.Skip();
}

void klStopWatch::OnTimer(wxTimerEvent&)
{
    // Nothing draws outside the paint handler: a changed text asks for an immediate repaint.
    if (TakeText() != m_shownText) {
        // Update paints at once, which also brings m_shownText up to date through DrawText.
        RefreshRect(m_textRect, false);
        Update();
    }
    // Times are in milliseconds: with a limit of 60000, a reading of 59999 goes on and 60000 ends
    // the countdown. Stopping comes before the notice, so a handler that starts a new clock does
    // not have it stopped afterwards.
    if (m_countdown && m_limit - Time() < 1) {
        Stop();
        wxStopWatchEvent event(wxEVT_STOPWATCH_TIME_UP, GetId());
        event.SetEventObject(this);
        HandleWindowEvent(event);
    }
}

void klStopWatch::OnLeftDown(wxMouseEvent& event)
{
    if (HasFlag(klSW_CLICK_PAUSES))
        SendClickNotice();
    event.Skip();
}

void klStopWatch::OnPauseButton(wxCommandEvent&)
{
    SendClickNotice();
}

void klStopWatch::SendClickNotice()
{
    // A stopped clock that is not paused ignores clicks.
    if (!m_paused && !m_running)
        return;
    // m_paused still holds the old state here; it changes only when the notice reaches the
    // handlers below.
    wxStopWatchEvent event(m_paused ? wxEVT_STOPWATCH_RESUMED : wxEVT_STOPWATCH_PAUSED, GetId());
    event.SetEventObject(this);
    HandleWindowEvent(event);
}

// The notices go on to the game's window, which keeps the clock's state in the recovery copy.
void klStopWatch::OnPausedNotice(wxStopWatchEvent& event)
{
    // The clock is already paused when the parents hear of it; without Skip the notice would end
    // here.
    Pause(true);
    event.Skip();
}

void klStopWatch::OnResumedNotice(wxStopWatchEvent& event)
{
    Pause(false);
    event.Skip();
}

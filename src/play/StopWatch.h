#pragma once
// The clock on the toolbar. It counts the playing time up, or counts down what is left of a
// beat-the-clock limit; a click pauses and resumes it, and a countdown that runs out sends
// wxEVT_STOPWATCH_TIME_UP (with the control's id) up to its parents.

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/cursor.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

class wxBitmapButton;
class wxStopWatchEvent;

/// Style bits of the clock, beside the window styles.
enum {
    klSW_PAUSE_BUTTON = 0x20, ///< a button beside the time pauses and resumes
    klSW_SHOW_HOURS = 0x40,   ///< "hh : mm : ss" rather than "mm : ss"
    klSW_CLICK_PAUSES = 0x80, ///< a left click on the time pauses and resumes
};

/// The longest countdown, 99 hours, in milliseconds.
constexpr long klMAX_COUNTDOWN = 356400000;

/// What a clock hands to its replacement when the toolbar is rebuilt.
struct klStopWatchState
{
    long limit = 0;
    bool paused = false;
    bool running = false;
    long elapsed = 0;
    bool countdown = false;
    bool enabled = true;
};

class klStopWatch : public wxControl
{
public:
    /// cursorDir: the folder of the "pause" and "resume" cursor pictures.
    klStopWatch(wxWindow* parent, wxWindowID id, wxWindowID pauseButtonId, const wxString& cursorDir,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = klSW_SHOW_HOURS | klSW_CLICK_PAUSES);

    /// Counts down from limit (cut to 99 hours), the clock reading elapsed at the start: the
    /// time shown is what is left, while Time keeps the whole playing time.
    void StartCountdown(long limit, long elapsed = 0);
    /// Counts up from start milliseconds.
    void StartCountUp(long start);
    /// Stops for good (until the next start); the clock shows zero in grey.
    void Stop();
    /// Pauses (on) or resumes (off) a running clock.
    void Pause(bool on);
    /// The clock's reading in milliseconds; it stands still while paused.
    long Time() const { return m_clock.Time(); }
    bool IsPaused() const { return m_paused; }
    bool IsRunning() const { return m_running; }
    bool IsCountdown() const { return m_countdown; }
    long GetLimit() const { return m_limit; }
    /// The text the clock shows for its reading now.
    wxString GetDisplayText() const;

    bool Enable(bool enable = true) override;
    /// The clock takes no keys: a click on it leaves the keyboard with the tray.
    bool AcceptsFocus() const override { return false; }

    klStopWatchState SaveState() const;
    /// Takes over a clock's state; a running clock goes on from the saved reading.
    void RestoreState(const klStopWatchState& state);

protected:
    wxSize DoGetBestSize() const override;

private:
    void Start(long limit, bool countdown, long elapsed);
    void StartTicking();
    wxSize GetTextSize() const;
    void ArrangeParts();
    void UpdateCursor();
    void ShowPauseFace();
    /// The text to show now; a count-up past 99 hours starts the clock again at 0.
    wxString TakeText();
    void DrawText(wxDC& dc, const wxString& text);
    void SendClickNotice();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnPauseButton(wxCommandEvent& event);
    void OnPausedNotice(wxStopWatchEvent& event);
    void OnResumedNotice(wxStopWatchEvent& event);

    long m_limit = 0;
    bool m_paused = false;
    bool m_running = false;
    wxTimer m_timer;
    wxStopWatch m_clock;
    wxBitmapButton* m_pauseButton = nullptr;
    wxBitmap m_pauseBitmap;
    wxBitmap m_resumeBitmap;
    bool m_countdown = false;
    /// The text last drawn, so that a tick redraws only when the text changes.
    wxString m_shownText;
    wxRect m_textRect;
    wxCursor m_pauseCursor;
    wxCursor m_resumeCursor;

    wxDECLARE_EVENT_TABLE();
};

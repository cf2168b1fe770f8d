#pragma once
// The notices of the clock on the toolbar: a click asks it to pause or to resume, and a countdown
// that runs out reports the time's up. They travel like command events, so the main frame hears
// what its clock reports.

#include <wx/event.h>

class wxStopWatchEvent : public wxCommandEvent
{
public:
    explicit wxStopWatchEvent(wxEventType type = wxEVT_NULL, int id = 0);

    wxEvent* Clone() const override { return new wxStopWatchEvent(*this); }

    /// A number travelling with the notice; 0 unless the sender says otherwise.
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxStopWatchEvent);
};

wxDECLARE_EVENT(wxEVT_STOPWATCH_PAUSED, wxStopWatchEvent);
wxDECLARE_EVENT(wxEVT_STOPWATCH_RESUMED, wxStopWatchEvent);
wxDECLARE_EVENT(wxEVT_STOPWATCH_TIME_UP, wxStopWatchEvent);

typedef void (wxEvtHandler::*wxStopWatchEventFunction)(wxStopWatchEvent&);
#define wxStopWatchEventHandler(func) wxEVENT_HANDLER_CAST(wxStopWatchEventFunction, func)

#define EVT_STOPWATCH_PAUSED(id, func) \
    wx__DECLARE_EVT1(wxEVT_STOPWATCH_PAUSED, id, wxStopWatchEventHandler(func))
#define EVT_STOPWATCH_RESUMED(id, func) \
    wx__DECLARE_EVT1(wxEVT_STOPWATCH_RESUMED, id, wxStopWatchEventHandler(func))
#define EVT_STOPWATCH_TIME_UP(id, func) \
    wx__DECLARE_EVT1(wxEVT_STOPWATCH_TIME_UP, id, wxStopWatchEventHandler(func))

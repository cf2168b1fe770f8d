/*
 * Defines the event types of the clock's three notices and registers their class with wxWidgets'
 * run-time type information.
 */
#include "play/StopWatchEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxStopWatchEvent, wxCommandEvent);

wxDEFINE_EVENT(wxEVT_STOPWATCH_PAUSED, wxStopWatchEvent);
wxDEFINE_EVENT(wxEVT_STOPWATCH_RESUMED, wxStopWatchEvent);
wxDEFINE_EVENT(wxEVT_STOPWATCH_TIME_UP, wxStopWatchEvent);

wxStopWatchEvent::wxStopWatchEvent(wxEventType type, int id) : wxCommandEvent(type, id)
{
}

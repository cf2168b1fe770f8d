#pragma once
// A drag with the real pointer (XTest), as the player makes it: press, two moves, release, with
// the events of each step let through before the next.

#include <wx/app.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

/// Drags from press to release, both in window's client coordinates. It waits first, so that
/// the desktop takes the press for no double click.
inline void klDragWithMouse(wxWindow& window, const wxPoint& press, const wxPoint& release)
{
    const auto pump = [](int milliseconds) {
        const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
        while (wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(5);
        }
    };
    wxUIActionSimulator mouse;
    pump(700);
    mouse.MouseMove(window.ClientToScreen(press));
    pump(50);
    mouse.MouseDown();
    pump(50);
    mouse.MouseMove(window.ClientToScreen((press + release) / 2));
    pump(50);
    mouse.MouseMove(window.ClientToScreen(release));
    pump(50);
    mouse.MouseUp();
    pump(100);
}

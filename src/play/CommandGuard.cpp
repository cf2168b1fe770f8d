#include "play/CommandGuard.h"

#include <wx/event.h>

int g_CommandDepth = 0;

bool klIsGuardedCommand(const wxEvent& event)
{
    // Menu items, their accelerators and toolbar buttons all arrive as wxEVT_MENU. Other command
    // events only report (update-UI requests, focus changes, the clock's notices) and must go on
    // during a command, or menus would go stale and notices be lost.
    return event.GetEventType() == wxEVT_MENU;
}

bool klIsBlockedCommand(const wxEvent& event)
{
    return g_CommandDepth > 0 && klIsGuardedCommand(event);
}

/*
 * Reports command events as handled, so wx looks no further.
 */
#include "play/CommandBlocker.h"

bool klCommandBlocker::ProcessEvent(wxEvent& event)
{
    if (event.IsCommandEvent())
        return true;
    return wxEvtHandler::ProcessEvent(event);
}

/*
 * Passes each timer tick on to the tray's autocomplete step.
 */
#include "play/AutocompleteTimer.h"

#include "play/TrayAssist.h"

void klAutocompleteTimer::Notify()
{
    m_assist.AutocompleteStep();
}

/*
 * Finds an event's sound in the settings and plays it, loading its wave first when that is needed.
 */
#include "frame/EventSound.h"

#include "settings/Settings.h"

bool klPlayEventSound(klSettings& settings, const wxString& eventName, bool synchronous)
{
    klSound* sound = settings.FindSound(eventName);
    if (!settings.m_soundsEnabled || !sound || !sound->IsEnabled())
        return false;
    if (!sound->IsLoaded())
        sound->Load();
    return sound->Play(synchronous);
}

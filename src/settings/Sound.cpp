/*
 * Keeps one event's wave in memory between plays: Load fills the wave pointer, Play merely
 * consults it, and a changed file name empties it so that Load can run again.
 */
#include "settings/Sound.h"

#include "platform/SoundOutput.h"

wxIMPLEMENT_CLASS(klSound, wxObject);

klSound::klSound() = default;

klSound::klSound(const wxString& eventName, const wxString& fileName)
    : m_fileName(fileName), m_eventName(eventName)
{
}

klSound::~klSound() = default;

klSound& klSound::operator=(const klSound& other)
{
    if (this != &other) {
        m_eventName = other.m_eventName;
        SetFileName(other.m_fileName);
        m_enabled = other.m_enabled;
    }
    return *this;
}

void klSound::SetFileName(const wxString& fileName)
{
    if (fileName != m_fileName)
        Unload();
    m_fileName = fileName;
}

bool klSound::Load()
{
    if (m_fileName.empty() || m_wave)
        return false;
    // Handed to the member only after the file was read, so a failed load leaves the sound
    // unloaded and Load can be tried again.
    auto wave = std::make_unique<klWave>();
    if (!wave->LoadFile(m_fileName))
        return false;
    m_wave = std::move(wave);
    return true;
}

void klSound::Unload()
{
    m_wave.reset();
}

bool klSound::IsLoaded() const
{
    return m_wave && m_wave->IsOk();
}

bool klSound::Play(bool synchronous)
{
    return IsLoaded() && m_wave->Play(synchronous);
}

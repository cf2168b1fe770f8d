#pragma once
// One sound event of the game: the name the game raises it by ("Drop Piece", ...), the wave file
// that plays for it and whether the player left it switched on. The wave is read into memory the
// first time it is needed and kept for the whole run.

#include <memory>
#include <wx/object.h>
#include <wx/string.h>

class klWave;

class klSound : public wxObject
{
public:
    klSound();
    klSound(const wxString& eventName, const wxString& fileName);
    ~klSound() override;

    /// Takes the other sound's names and flag; a loaded wave of a different file is released.
    klSound& operator=(const klSound& other);
    klSound(const klSound&) = delete;

    /// Reads the wave file into memory. False (and nothing done) when the file name is empty,
    /// the file is missing or unreadable, or a wave is already loaded.
    bool Load();
    void Unload();
    /// A wave is in memory and holds data.
    bool IsLoaded() const;
    /// Plays the loaded wave once; synchronous waits until it has finished. False when nothing
    /// is loaded or the sound output refuses.
    bool Play(bool synchronous);

    const wxString& GetEventName() const { return m_eventName; }
    const wxString& GetFileName() const { return m_fileName; }
    /// A different file releases the loaded wave; the new one loads at its first play.
    void SetFileName(const wxString& fileName);
    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable = true) { m_enabled = enable; }

private:
    std::unique_ptr<klWave> m_wave;
    wxString m_fileName;
    wxString m_eventName;
    bool m_enabled = true;

    wxDECLARE_CLASS(klSound);
};

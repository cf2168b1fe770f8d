#pragma once
// Playing wave files from memory through SDL2_mixer. The audio device is opened the first time a
// sound plays; when there is none (or it cannot be opened) every play quietly returns false.

#include <vector>
#include <wx/string.h>

struct Mix_Chunk;

/// The bytes of one wave file, decoded for the device at its first play.
class klWave
{
public:
    klWave() = default;
    ~klWave();
    klWave(const klWave&) = delete;
    klWave& operator=(const klWave&) = delete;

    /// Reads the whole file; false when it cannot be read or is empty.
    bool LoadFile(const wxString& path);
    bool IsOk() const { return !m_bytes.empty(); }
    /// Plays once. Asynchronous returns at once; synchronous returns when the sound has ended.
    /// False when there is no device, the bytes are not a wave or no channel is free.
    bool Play(bool synchronous);

private:
    bool Decode();

    std::vector<unsigned char> m_bytes;
    Mix_Chunk* m_chunk = nullptr;
    unsigned m_generation = 0;  ///< the device opening m_chunk was decoded for
};

/// Opens the audio device unless that was tried already; true when it is open.
bool klOpenSoundOutput();
/// Stops all sounds and closes the device (at exit, after the last sound); the next play opens
/// it again.
void klCloseSoundOutput();

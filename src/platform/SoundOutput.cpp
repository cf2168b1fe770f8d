#include "platform/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// Game sounds are a few seconds long; a bigger file is not one of them.
const wxFileOffset kMaxWaveSize = 16 * 1024 * 1024;
// Waiting for a synchronous sound never takes longer than its length plus this margin, so a
// device that stops consuming samples cannot hang the game.
const Uint32 kWaitMarginMs = 1000;

enum class DeviceState { NotTried, Open, Unavailable };
DeviceState g_device = DeviceState::NotTried;
// Counts device openings: a wave decoded for an earlier device is decoded again.
unsigned g_deviceGeneration = 0;

Uint32 ChunkLengthMs(const Mix_Chunk& chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    Uint32 bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytesPerFrame == 0 ? 0 : Uint32(Uint64(chunk.alen) / bytesPerFrame * 1000 / frequency);
}

}  // namespace

bool klOpenSoundOutput()
{
    if (g_device != DeviceState::NotTried)
        return g_device == DeviceState::Open;
    g_device = DeviceState::Unavailable;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // wx owns the process's signals
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    g_device = DeviceState::Open;
    ++g_deviceGeneration;
    return true;
}

void klCloseSoundOutput()
{
    if (g_device == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_device = DeviceState::NotTried;
}

klWave::~klWave()
{
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
}

bool klWave::LoadFile(const wxString& path)
{
    wxLogNull quiet;  // a missing or unreadable wave only makes its event silent
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path))
        return false;
    wxFileOffset length = file.Length();
    if (length <= 0 || length > kMaxWaveSize)
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        return false;
    m_bytes.swap(bytes);
    return true;
}

bool klWave::Decode()
{
    if (m_chunk && m_generation == g_deviceGeneration)
        return true;
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
    m_chunk = nullptr;
    m_generation = g_deviceGeneration;
    SDL_RWops* source = SDL_RWFromConstMem(m_bytes.data(), int(m_bytes.size()));
    if (!source)
        return false;
    m_chunk = Mix_LoadWAV_RW(source, 1);
    return m_chunk != nullptr;
}

bool klWave::Play(bool synchronous)
{
    if (!IsOk() || !klOpenSoundOutput() || !Decode())
        return false;
    int channel = Mix_PlayChannel(-1, m_chunk, 0);
    if (channel < 0)
        return false;
    if (synchronous) {
        Uint32 deadline = SDL_GetTicks() + ChunkLengthMs(*m_chunk) + kWaitMarginMs;
        while (Mix_Playing(channel) && !SDL_TICKS_PASSED(SDL_GetTicks(), deadline))
            SDL_Delay(10);
    }
    return true;
}

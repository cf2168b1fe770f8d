/*
 * Takes event sounds from wave file to audio device: loading and unloading, playing directly or by
 * event name through the settings, and the cases that must come back false. The waves are
 * installed ones or files written to a temporary folder. The audio output and the SDL_AUDIODRIVER
 * variable belong to the whole process, so a test that plays first closes the output and picks a
 * driver, while tests that just load or assign sounds leave both alone.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>

#include "TempDir.h"
#include "frame/EventSound.h"
#include "settings/Settings.h"
#include "platform/SoundOutput.h"

namespace {

// Tests never make a noise: the audio goes to SDL's silent driver, which still keeps time.
void UseSilentAudio()
{
    // SDL picks its driver when audio is opened, so an output left open by an earlier test has to
    // be closed before the variable changes, or it would go on with the old driver.
    klCloseSoundOutput();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

wxString DataSound(const char* name)
{
    return wxString(MOSAIKO_DATA_DIR) + "/sounds/" + name;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(Sound, EveryInstalledEventSoundLoadsAndPlays)
{
    UseSilentAudio();
    klTestTempDir dir;
    klSettings settings;
    settings.InitDefaultPaths(wxString(MOSAIKO_DATA_DIR), dir.Path());
    settings.LoadSounds();
    ASSERT_EQ(settings.m_sounds.size(), 7u);
    for (const auto& sound : settings.m_sounds) {
        EXPECT_TRUE(sound->IsLoaded()) << sound->GetFileName();
        EXPECT_TRUE(klPlayEventSound(settings, sound->GetEventName())) << sound->GetEventName();
    }
}

TEST(Sound, SynchronousPlayReturnsOnlyWhenTheSoundHasEnded)
{
    UseSilentAudio();
    klSound sound("Exit Program", DataSound("doorslam01.wav"));  // half a second long
    ASSERT_TRUE(sound.Load());
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sound.Play(true));
    // A call that merely started the sound would return after almost no time; 0.4 s leaves a tenth
    // of a second of slack below the wave's length.
    EXPECT_GE(SecondsSince(start), 0.4);
}

TEST(Sound, PlayingNothingIsAQuietFalse)
{
    UseSilentAudio();
    klTestTempDir dir;
    wxString empty = dir.Write("empty.wav", "");
    wxString garbage = dir.Write("garbage.wav", "RIFF this is no wave at all");

    struct Case {
        const char* what;
        const char* event;
        wxString file;
        bool soundsOn;
        bool eventOn;
    };
    const Case cases[] = {
        {"sounds switched off", "Drop Piece", DataSound("click01.wav"), false, true},
        {"event switched off", "Drop Piece", DataSound("click01.wav"), true, false},
        {"unknown event", "Shuffle", DataSound("click01.wav"), true, true},
        {"event in another letter case", "drop piece", DataSound("click01.wav"), true, true},
        {"missing file", "Drop Piece", dir / "missing.wav", true, true},
        {"empty file", "Drop Piece", empty, true, true},
        {"not a wave", "Drop Piece", garbage, true, true},
        {"no file name", "Drop Piece", "", true, true},
    };
    // Each case spoils one thing in a setup that would otherwise play, so a failure points to that
    // one thing.
    for (const Case& c : cases) {
        klSettings settings;
        settings.m_sounds.push_back(std::make_unique<klSound>("Drop Piece", c.file));
        settings.m_soundsEnabled = c.soundsOn;
        settings.m_sounds[0]->Enable(c.eventOn);
        EXPECT_FALSE(klPlayEventSound(settings, c.event, true)) << c.what;
    }
}

TEST(Sound, NoAudioDeviceMeansSilenceNotAnError)
{
    klCloseSoundOutput();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    klSound sound("Drop Piece", DataSound("click01.wav"));
    EXPECT_TRUE(sound.Load());
    EXPECT_FALSE(sound.Play(false));
    EXPECT_FALSE(sound.Play(true));
    EXPECT_FALSE(klOpenSoundOutput());
    // The sound loaded while no driver worked plays as soon as one does: the failed open must not
    // block a later try.
    UseSilentAudio();
    EXPECT_TRUE(sound.Play(false));
}

TEST(Sound, LoadingTwiceOrWithoutAFileDoesNothing)
{
    klSound sound("Drop Piece", DataSound("click01.wav"));
    EXPECT_FALSE(sound.IsLoaded());
    EXPECT_TRUE(sound.Load());
    // False here means that this call loaded nothing, not that the wave is missing; IsLoaded tells
    // whether there is something to play.
    EXPECT_FALSE(sound.Load());
    EXPECT_TRUE(sound.IsLoaded());
    sound.Unload();
    EXPECT_FALSE(sound.IsLoaded());
    klSound unnamed;
    EXPECT_FALSE(unnamed.Load());
    EXPECT_TRUE(unnamed.GetEventName().empty());
    EXPECT_TRUE(unnamed.IsEnabled());
}

TEST(Sound, AssigningAnotherFileReleasesTheLoadedWave)
{
    klSound target("Drop Piece", DataSound("click01.wav"));
    ASSERT_TRUE(target.Load());

    klSound sameFile("Drop Piece", DataSound("click01.wav"));
    sameFile.Enable(false);
    // With the same file name the target keeps the wave it holds, although sameFile was not loaded
    // itself, and takes over the enabled flag.
    target = sameFile;
    EXPECT_TRUE(target.IsLoaded());
    EXPECT_FALSE(target.IsEnabled());

    klSound otherFile("Renamed", DataSound("ding03.wav"));
    target = otherFile;
    EXPECT_FALSE(target.IsLoaded());
    EXPECT_EQ(target.GetEventName(), "Renamed");
    EXPECT_EQ(target.GetFileName(), DataSound("ding03.wav"));
    EXPECT_TRUE(target.IsEnabled());
    EXPECT_TRUE(target.Load());
}

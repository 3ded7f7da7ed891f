/*
 * Writes a small WAV and a fake one into a temporary folder, then runs Audio over them in silent
 * mode, with a driver that does not exist and with SDL's dummy driver. The tests tell failures
 * apart by where they surface: a bad or missing sound throws SoundError, while a missing device
 * costs one log line and playback carries on unheard.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

/// A folder of sounds: a short mono WAV, and a file that claims to be one.
struct Sounds {
    testing::TempFolder folder;
    Sounds() {
        std::filesystem::create_directories(folder / "Sounds");
        std::ofstream wav(folder / "Sounds/Click.wav", std::ios::binary);
        const std::uint32_t samples = 2205;
        // Bytes go out in host order and RIFF is little-endian, so the header comes out right on a
        // little-endian machine.
        auto u32 = [&](std::uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
        wav << "RIFF";
        u32(36 + samples * 2);
        wav << "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(22050);
        u32(22050 * 2);
        u16(2);
        u16(16);
        wav << "data";
        u32(samples * 2);
        // A ramp of 50 samples: the peak is 49 * 600 = 29400, within signed 16 bits, and 2205
        // samples at 22050 Hz last 0.1 s.
        for (std::uint32_t i = 0; i < samples; ++i) {
            u16(static_cast<std::uint16_t>((i % 50) * 600));
        }
        std::ofstream(folder / "Sounds/Broken.wav") << "this is not a sound";
    }
};

struct Lines {
    std::vector<std::string> lines;
    // The callback holds a pointer to this object, so Lines must outlive the Audio it is given to;
    // the tests declare it first.
    Audio::Log Sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

TEST(Audio, SilentChecksFilesButNeverOpensADevice) {
    Sounds sounds;
    Lines log;
    Audio audio(sounds.folder.Path(), Audio::Mode::Silent, log.Sink());
    EXPECT_FALSE(audio.Audible());
    const SoundClip& click = audio.Load("Sounds/Click.wav");
    EXPECT_EQ(&audio.Load("Sounds/Click.wav"), &click);
    audio.Play(click, 0.5F);
    audio.PlayMusic("Sounds/Click.wav");
    audio.StopMusic();
    try {
        audio.Play("Sounds/Missing.ogg");
        FAIL() << "a missing sound must be an error";
    } catch (const SoundError& error) {
        EXPECT_NE(std::string(error.what()).find("Sounds/Missing.ogg"), std::string::npos) << error.what();
    }
    EXPECT_THROW(audio.PlayMusic("Sounds/Missing.ogg"), SoundError);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Audio, WithoutADeviceItSaysSoOnceAndPlaysOnInSilence) {
    Sounds sounds;
    Lines log;
    // SDL reads the variable when its audio starts up, so it is set just around the constructor
    // and does not leak into later tests.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio audio(sounds.folder.Path(), Audio::Mode::Device, log.Sink());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(audio.Audible());
    for (int i = 0; i < 3; ++i) {
        audio.Play("Sounds/Click.wav", 1.0F);
    }
    EXPECT_THROW(audio.Load("Sounds/Missing.wav"), SoundError);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find("silence"), std::string::npos) << log.lines[0];
}

TEST(Audio, OnADeviceDecodesClipsAndRefusesOnesItCannotRead) {
    Sounds sounds;
    Lines log;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(sounds.folder.Path(), Audio::Mode::Device, log.Sink());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio.Audible()) << (log.lines.empty() ? "" : log.lines[0]);
    audio.Play("Sounds/Click.wav", 0.3F);
    // A volume above 1 must neither throw nor log.
    audio.Play("Sounds/Click.wav", 2.0F);
    EXPECT_THROW(audio.Load("Sounds/Broken.wav"), SoundError);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace engine

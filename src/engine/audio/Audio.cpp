/*
 * Plays effects and music through SDL_mixer and falls back to silence when no device opens. The
 * constructor settles this once in `_open`, which the playing methods and the destructor test
 * before touching the mixer. `Load` and `PlayMusic` pass paths through `Resolve`, so a missing
 * file throws even in silence, while `Play` takes a clip that `Load` has already cached.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

namespace engine {

namespace {

// Clamps, then rounds to the nearest mixer step: 0.7 gives 89.6 + 0.5, cut to 90 of 128. The clamp
// matters because SDL_mixer takes a negative volume as a query and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME + 0.5F); }

}  // namespace

Audio::Audio(std::filesystem::path assets, Mode mode, Log log) : _assets(std::move(assets)), _log(std::move(log)) {
    if (!_log) {
        _log = [](std::string_view line) { std::cerr << line << '\n'; };
    }
    if (mode == Mode::Silent) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _log(std::string("audio: no sound device (") + SDL_GetError() + "); playing on in silence");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        _log(std::string("audio: no sound device (") + Mix_GetError() + "); playing on in silence");
        // Undone here because the destructor does nothing while `_open` is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    _open = true;
}

Audio::~Audio() {
    if (!_open) {
        return;
    }
    // Playback stops first, and music and chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(_music));
    for (auto& [path, clip] : _clips) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->_chunk));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path Audio::Resolve(std::string_view path) const {
    const std::filesystem::path file = _assets / std::filesystem::path(path);
    // With an error code, a failed lookup counts as a missing file and ends in `SoundError`, not a
    // filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw SoundError(file.string() + ": no such sound");
    }
    return file;
}

// The cache key is the path as spelled. Clips sit behind `unique_ptr`, so returned references
// survive a rehash of the map.
const SoundClip& Audio::Load(std::string_view path) {
    auto found = _clips.find(std::string(path));
    if (found != _clips.end()) {
        return *found->second;
    }
    const std::filesystem::path file = Resolve(path);
    auto clip = std::make_unique<SoundClip>();
    clip->_path = std::string(path);
    if (_open) {
        clip->_chunk = Mix_LoadWAV(file.c_str());
        // Thrown before the clip is cached, so a later call tries the file again.
        if (!clip->_chunk) {
            throw SoundError(file.string() + ": " + Mix_GetError());
        }
    }
    return *_clips.emplace(std::string(path), std::move(clip)).first->second;
}

void Audio::Play(const SoundClip& clip, float volume) {
    if (!_open || !clip._chunk) {
        return;
    }
    // The mixer picks a free channel; with all 24 busy it returns -1 and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip._chunk), 0);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void Audio::PlayMusic(std::string_view path, float volume, bool loop) {
    const std::filesystem::path file = Resolve(path);
    if (!_open) {
        _musicPath = std::string(path);
        return;
    }
    // The same piece is not restarted while it plays; only its volume changes, and `loop` is
    // ignored. After `StopMusic` it starts again without being reloaded.
    if (_music && _musicPath == path) {
        Mix_VolumeMusic(MixerVolume(volume));
        if (!Mix_PlayingMusic()) {
            Mix_PlayMusic(static_cast<Mix_Music*>(_music), loop ? -1 : 1);
        }
        return;
    }
    // Loaded before the old piece is released, so a failed load leaves the present music playing.
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        throw SoundError(file.string() + ": " + Mix_GetError());
    }
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(_music));
    _music = music;
    _musicPath = std::string(path);
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void Audio::StopMusic() {
    if (_open) {
        Mix_HaltMusic();
    }
}

void Audio::SetMusicVolume(float volume) {
    if (_open) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A sound file that is missing or cannot be decoded. The message names the file.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One loaded sound effect, by its path under the assets folder ("Sounds/Coin.ogg").
class SoundClip {
public:
    const std::string& Path() const { return _path; }

private:
    friend class Audio;
    std::string _path;
    void* _chunk = nullptr;  // decoded samples; none when silent
};

/// Sound effects and music, WAV or OGG, from files under the assets folder. Without a sound device the game plays
/// on in silence: the first attempt to open one says so once, and every call after that does nothing but check
/// that the file exists, so a missing sound fails a play script as it would fail the game. Tests and play scripts
/// build it `Silent`, which never touches the audio device.
class Audio {
public:
    enum class Mode { Device, Silent };
    using Log = std::function<void(std::string_view)>;

    Audio(std::filesystem::path assets, Mode mode, Log log = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Whether sounds are heard: false when built silent or when no device could be opened.
    bool Audible() const { return _open; }

    /// Loads a clip once; later calls return the same one. Throws `SoundError` when it cannot be read.
    const SoundClip& Load(std::string_view path);
    /// Plays a clip on a free channel, at `volume` from 0 to 1.
    void Play(const SoundClip& clip, float volume = 1.0F);
    void Play(std::string_view path, float volume = 1.0F) { Play(Load(path), volume); }

    /// Plays a piece of music in place of the present one, looping unless told otherwise.
    void PlayMusic(std::string_view path, float volume = 1.0F, bool loop = true);
    void StopMusic();
    void SetMusicVolume(float volume);

private:
    std::filesystem::path Resolve(std::string_view path) const;

    std::filesystem::path _assets;
    Log _log;
    bool _open = false;
    std::unordered_map<std::string, std::unique_ptr<SoundClip>> _clips;
    std::string _musicPath;
    void* _music = nullptr;
};

}  // namespace engine

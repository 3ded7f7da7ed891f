#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/Audio.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Random.h"

namespace core::widgets {

/// The two click sounds of the interface, by sound path.
class SoundConfig : public engine::Asset {
public:
    std::string UIClickOne;
    std::string UIClickTwo;

    void Describe(engine::Fields& f) override {
        f("UIClickOne", UIClickOne);
        f("UIClickTwo", UIClickTwo);
    }
};

/// Plays the click of every released button: one of the two clips, chosen with equal chance, so that a run of
/// taps does not sound mechanical.
class UISoundManager {
public:
    /// The binding of the audio that the clicks play through.
    static constexpr const char* SourceId = "UISoundSource";

    ENGINE_INJECT(UISoundManager(engine::Named<"UISoundSource", engine::Audio&> source, SoundConfig& config,
                                 engine::Random& random));

    virtual ~UISoundManager() = default;

    virtual void ToggleClickSound();

private:
    engine::Audio& _source;
    SoundConfig& _config;
    engine::Random& _random;
};

}  // namespace core::widgets

#pragma once

#include <vector>

#include "core/widgets/ButtonLayout.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace core::widgets {

/// How a held purchase button speeds up: from each level's hold time on, that many clicks per interval.
class SpamButtonConfig : public engine::Asset {
public:
    struct SpamLevel {
        float DelayFromStart = 0;
        float ClickMultiply = 1;
        void Describe(engine::Fields& f) {
            f("DelayFromStart", DelayFromStart);
            f("ClickMultiply", ClickMultiply);
        }
    };

    std::vector<SpamLevel> SpamLevels;
    float ClickInterval = 0.2F;

    /// The first level's delay; there must be one.
    double MinimalDelay() const;
    /// The clicks per repeat of the highest level whose delay `timer` has passed; 1 before the first.
    float GetLevelFor(float timer) const;

    void Describe(engine::Fields& f) override {
        f("SpamLevels", SpamLevels);
        f("ClickInterval", ClickInterval);
    }
};

/// Repeats a purchase button's click while it is held, faster the longer the hold, for as long as the button's
/// conditions hold. A tap is the button's own business; being hidden, or the finger sliding off the button, counts
/// as letting go.
class SpamBuyButton : public engine::Component {
public:
    SpamBuyButton() : Component(engine::Frames::Update) {}

    void Awake() override;
    void Update() override;
    void OnDisable() override { Release(); }
    void Describe(engine::Fields& f) override {
        f("_config", _config);
        f("_button", _button);
    }

    /// What the template sets: the levels and the button.
    void SetConfig(engine::AssetRef<SpamButtonConfig> config, ButtonLayout& button) {
        _config = std::move(config);
        _button = &button;
        Listen();
    }
    void OnPointerDown() { _isDown = true; }
    void OnPointerUp() { Release(); }
    bool IsDown() const { return _isDown; }

private:
    /// Follows the button's presses, once.
    void Listen();
    void Release() {
        _timer = 0;
        _isDown = false;
    }

    engine::AssetRef<SpamButtonConfig> _config;
    engine::Ref<ButtonLayout> _button;
    float _timer = 0;
    float _timerDelay = 0;
    bool _isDown = false;
};

}  // namespace core::widgets

#pragma once

#include "engine/container/Inject.h"
#include "engine/platform/IPreferences.h"

namespace core::storage {

/// Whether this is the first run of the game on this device. The answer is worked out at the first question of a
/// run, which also marks the device as played; every later question in the run gets the same answer.
class FirstPlayChecker {
public:
    static constexpr int True = 1;
    static constexpr int False = 0;
    static constexpr const char* Key = "FirstPlay";

    ENGINE_INJECT(FirstPlayChecker(engine::IPreferences& preferences)) : _preferences(preferences) {}

    bool IsFirstPlay() {
        if (!_isInit) {
            _isInit = true;
            _isFirstPlay = _preferences.GetInt(Key, True) == True;
            _preferences.SetInt(Key, False);
        }
        return _isFirstPlay;
    }

private:
    engine::IPreferences& _preferences;
    bool _isFirstPlay = false;
    bool _isInit = false;
};

}  // namespace core::storage

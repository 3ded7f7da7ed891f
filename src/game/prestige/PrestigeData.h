#pragma once

#include "core/storage/Data.h"

namespace game::prestige {

/// The saved prestige level, under the key of the prestige configuration.
class PrestigeData : public core::storage::Data {
public:
    int CurrentLevel = 0;

    void Describe(engine::Fields& f) override { f("CurrentLevel", CurrentLevel); }
};

}  // namespace game::prestige

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/startup/AssetProvider.h"
#include "engine/assets/Asset.h"
#include "game/effects/VFXEventType.h"

namespace game::effects {

/// The effects of the game: for each, the pool it lives in, how many copies are made ahead, where its template is
/// and the moment it stands for.
class VFXConfig : public engine::Asset {
public:
    struct VFXDescription {
        std::string name;
        std::int32_t count = 1;
        core::startup::ObjectReference ObjectReference;
        VFXEventType EventType = VFXEventType::None;

        void Describe(engine::Fields& f) {
            f("name", name);
            f("count", count);
            f("ObjectReference", ObjectReference);
            f("EventType", EventType);
        }
    };

    std::vector<VFXDescription> VFX;

    void Describe(engine::Fields& f) override { f("VFX", VFX); }
};

}  // namespace game::effects

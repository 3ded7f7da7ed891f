#pragma once

#include "engine/runtime/Event.h"

namespace game::managers {

/// Anything bought up one level at a time: what the upgrade service raises once it has taken the price.
class IUpgradableModel {
public:
    virtual ~IUpgradableModel() = default;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual engine::Event<>& OnLevelChange() = 0;
};

}  // namespace game::managers

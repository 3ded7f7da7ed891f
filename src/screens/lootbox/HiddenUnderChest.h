#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace screens::lootbox {

/// Keeps a world sign off the screen while a chest opens: the chest stands in the world just before the camera,
/// and a sign drawn over it would hide it. A sign that something else had switched off stays off afterwards.
class HiddenUnderChest : public engine::Component {
public:
    void Inject(engine::Container& container) override;

private:
    bool _hidden = false;
};

}  // namespace screens::lootbox

#pragma once

#include <functional>
#include <memory>

#include "core/IKeyHolder.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace engine {
class SceneObject;
}

namespace game::tutorial::highlight {

/// Something the tutorial can point at: a keyed scene object.
class IFocusable : public core::IKeyHolder {
public:
    virtual engine::SceneObject& Object() const = 0;
};

/// Reports the player's tap on a target, whatever a tap means for it (a button's click, a ray's hit, being hidden).
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual engine::Connection AddClickListener(const engine::Owner& owner, std::function<void()> listener) = 0;
    virtual void RemoveClickListener(engine::Connection connection) = 0;
};

/// A focus target as the registry keeps it. Its life tells the registry when it is gone.
class IHighlighter : public IFocusable, public IClickable {
public:
    virtual const std::shared_ptr<engine::Life>& GetLife() const = 0;
};

}  // namespace game::tutorial::highlight

#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/container/Inject.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Transform.h"

namespace game::vineyard {

/// The rotation that looks along `direction` with y up; the zero vector looks along +z.
glm::quat LookRotation(glm::vec3 direction);

/// Turns a transform, over a linear tween, to take another transform's facing; where the target stands plays no
/// part. Transports take a trigger's facing this way.
class CommandLookAt {
public:
    CommandLookAt(engine::Tweens& tweens, engine::Transform& transform, engine::Transform& lookAtTransform)
        : _tweens(tweens), _transform(transform), _lookAtTransform(lookAtTransform) {}

    void Execute(float duration, std::function<void()> onComplete = {});

private:
    engine::Tweens& _tweens;
    engine::Transform& _transform;
    engine::Transform& _lookAtTransform;
};

/// Turns a transform, over a linear tween, to look from where it stands towards another transform's position,
/// heights included. Workers face their bush this way.
class CommandLookTransform {
public:
    CommandLookTransform(engine::Tweens& tweens, engine::Transform& transform, engine::Transform& lookAtTransform)
        : _tweens(tweens), _transform(transform), _lookAtTransform(lookAtTransform) {}

    void Execute(float duration, std::function<void()> onComplete = {});

private:
    engine::Tweens& _tweens;
    engine::Transform& _transform;
    engine::Transform& _lookAtTransform;
};

/// Makes the look commands; bound once for the whole game.
class CommandTweenerFactory {
public:
    ENGINE_INJECT(CommandTweenerFactory(engine::Tweens& tweens)) : _tweens(tweens) {}

    std::unique_ptr<CommandLookTransform> LookTransform(engine::Transform& transform,
                                                        engine::Transform& lookAtTransform) {
        return std::make_unique<CommandLookTransform>(_tweens, transform, lookAtTransform);
    }
    std::unique_ptr<CommandLookAt> LookAt(engine::Transform& transform, engine::Transform& lookAtTransform) {
        return std::make_unique<CommandLookAt>(_tweens, transform, lookAtTransform);
    }

private:
    engine::Tweens& _tweens;
};

}  // namespace game::vineyard

/*
 * Works out a facing as a rotation and tweens a transform to it at constant speed; the two
 * commands differ in where the direction comes from. The target is read once, when Execute is
 * called, so one that moves during the turn is not followed.
 */
#include "game/vineyard/LookCommands.h"

#include <cmath>

#include "engine/scene/TransformTweens.h"

namespace game::vineyard {

namespace {
constexpr float ZeroLength = 0.00001F;

void TurnTo(engine::Tweens& tweens, engine::Transform& transform, glm::quat to, float duration,
            std::function<void()> onComplete) {
    engine::TweenHandle turn = engine::Rotate(tweens, transform, to, duration);
    turn.SetEase(engine::Ease::Linear);
    if (onComplete) {
        turn.OnComplete(std::move(onComplete));
    }
}
}  // namespace

glm::quat LookRotation(glm::vec3 direction) {
    const float length = glm::length(direction);
    // Avoids a division by zero; the identity rotation leaves +z as the facing.
    if (length <= ZeroLength) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 forward = direction / length;
    const glm::vec3 up(0, 1, 0);
    // Within about 0.8 degrees of vertical, forward and up are too close to parallel for the
    // look-at. For forward (0, 1, 0) the turn is -90 degrees about x, which takes +z to +y.
    if (std::abs(glm::dot(forward, up)) > 0.9999F) {
        // Straight up or down: any heading will do; keep the one that tilts +z onto it.
        return glm::angleAxis(-std::copysign(glm::half_pi<float>(), forward.y), glm::vec3(1, 0, 0));
    }
    return glm::quatLookAtLH(forward, up);
}

void CommandLookAt::Execute(float duration, std::function<void()> onComplete) {
    TurnTo(_tweens, _transform, LookRotation(_lookAtTransform.Forward()), duration, std::move(onComplete));
}

void CommandLookTransform::Execute(float duration, std::function<void()> onComplete) {
    glm::vec3 direction = _lookAtTransform.Position() - _transform.Position();
    if (glm::length(direction) <= ZeroLength) {
        direction = glm::vec3(0);
    }
    TurnTo(_tweens, _transform, LookRotation(direction), duration, std::move(onComplete));
}

}  // namespace game::vineyard

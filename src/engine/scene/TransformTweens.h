#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Tweens.h"

namespace engine {

class Transform;

/// Tweens that move, turn and scale a scene object, over the tween clock's value tweens. Each belongs to the
/// transform's object, so one whose object is destroyed ends silently, without completion. The start is read when
/// the tween first steps, not when it is made: in a sequence, a part starts where the one before left the object.
/// The ease, delay, loops and callbacks are set on the handle returned, as for any tween.
TweenHandle Move(Tweens& tweens, Transform& target, glm::vec3 to, double duration);
TweenHandle LocalMove(Tweens& tweens, Transform& target, glm::vec3 to, double duration);
/// Local scale; the single-number form scales every axis to `to`.
TweenHandle Scale(Tweens& tweens, Transform& target, glm::vec3 to, double duration);
TweenHandle Scale(Tweens& tweens, Transform& target, float to, double duration);
/// Only the local scale's height (y), as the press of a button that sinks.
TweenHandle ScaleY(Tweens& tweens, Transform& target, float to, double duration);
/// World rotation, the short way round.
TweenHandle Rotate(Tweens& tweens, Transform& target, glm::quat to, double duration);
/// To a world position in `count` hops of `height` units above the straight path.
TweenHandle Jump(Tweens& tweens, Transform& target, glm::vec3 to, float height, int count, double duration);
/// A springy push of the local scale by `punch` that swings back `vibrato` times and settles where it began. Linear
/// unless another ease is set.
TweenHandle PunchScale(Tweens& tweens, Transform& target, glm::vec3 punch, double duration, int vibrato = 10,
                       float elasticity = 1);

}  // namespace engine

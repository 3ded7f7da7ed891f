/*
 * Builds each tween from a pair of functions: one reads the start value off the transform, the
 * other writes the value for progress `k`. FromCurrent passes both to TweenFromCurrent, along with
 * the transform's object. The animated value is worked out afresh from the start handed in, the
 * captured arguments and `k`, not from the previous step's result, so rounding does not build up
 * over steps.
 */
#include "engine/scene/TransformTweens.h"

#include "engine/runtime/TweenCurves.h"
#include "engine/runtime/TweenFromCurrent.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// Owned by the target's object.
template <class V, class Read, class Write>
TweenHandle FromCurrent(Tweens& tweens, Transform& target, double duration, Read read, Write write) {
    return TweenFromCurrent<V>(tweens, target.Object(), target, duration, read, write);
}

glm::vec3 Position(const Transform& t) { return t.Position(); }
glm::vec3 LocalPosition(const Transform& t) { return t.LocalPosition(); }
glm::vec3 LocalScale(const Transform& t) { return t.LocalScale(); }

}  // namespace

TweenHandle Move(Tweens& tweens, Transform& target, glm::vec3 to, double duration) {
    return FromCurrent<glm::vec3>(tweens, target, duration, Position, [to](Transform& t, glm::vec3 from, float k) {
        t.SetPosition(glm::mix(from, to, k));
    });
}

TweenHandle LocalMove(Tweens& tweens, Transform& target, glm::vec3 to, double duration) {
    return FromCurrent<glm::vec3>(tweens, target, duration, LocalPosition, [to](Transform& t, glm::vec3 from, float k) {
        t.SetLocalPosition(glm::mix(from, to, k));
    });
}

TweenHandle Scale(Tweens& tweens, Transform& target, glm::vec3 to, double duration) {
    return FromCurrent<glm::vec3>(tweens, target, duration, LocalScale, [to](Transform& t, glm::vec3 from, float k) {
        t.SetLocalScale(glm::mix(from, to, k));
    });
}

TweenHandle Scale(Tweens& tweens, Transform& target, float to, double duration) {
    // One number becomes a vector with that number on all three axes, so 2 scales to (2, 2, 2).
    return Scale(tweens, target, glm::vec3(to), duration);
}

TweenHandle ScaleY(Tweens& tweens, Transform& target, float to, double duration) {
    return FromCurrent<float>(
        tweens, target, duration, [](const Transform& t) { return t.LocalScale().y; },
        [to](Transform& t, float from, float k) {
            // The whole scale is read again at each step and only y replaced, so x and z keep
            // whatever another tween or caller has set meanwhile. From 2 to 1 at k = 0.5, y
            // becomes 1.5.
            glm::vec3 scale = t.LocalScale();
            scale.y = glm::mix(from, to, k);
            t.SetLocalScale(scale);
        });
}

TweenHandle Rotate(Tweens& tweens, Transform& target, glm::quat to, double duration) {
    return FromCurrent<glm::quat>(
        tweens, target, duration, [](const Transform& t) { return t.Rotation(); },
        [to](Transform& t, glm::quat from, float k) {
            // Slerp takes the short way only between quaternions on the same side.
            const glm::quat end = glm::dot(from, to) < 0 ? -to : to;
            // At the end `to` itself is stored, since `end` may be its negation: the same
            // rotation, but with other component values. Before that, normalising removes the
            // length error that interpolation leaves.
            t.SetRotation(k == 1 ? to : glm::normalize(glm::slerp(from, end, k)));
        });
}

TweenHandle Jump(Tweens& tweens, Transform& target, glm::vec3 to, float height, int count, double duration) {
    return FromCurrent<glm::vec3>(tweens, target, duration, Position,
                                  [to, height, count](Transform& t, glm::vec3 from, float k) {
                                      glm::vec3 at = glm::mix(from, to, k);
                                      // The hop is added to the straight path's own height, along
                                      // world y only: from y 0 to y 2 at k = 0.5, the arc is added
                                      // to 1.
                                      at.y += height * JumpArc(k, count);
                                      t.SetPosition(at);
                                  });
}

TweenHandle PunchScale(Tweens& tweens, Transform& target, glm::vec3 punch, double duration, int vibrato,
                       float elasticity) {
    TweenHandle handle = FromCurrent<glm::vec3>(tweens, target, duration, LocalScale,
                                                [punch, vibrato, elasticity](Transform& t, glm::vec3 from, float k) {
                                                    // An offset from the start scale, axis by axis: with
                                                    // punch (0.2, 0, 0) on a scale of 1, a wave value of
                                                    // 0.5 gives x = 1.1 and leaves y and z at 1.
                                                    t.SetLocalScale(from + punch * PunchWave(k, vibrato, elasticity));
                                                });
    // Set before the handle is returned, so an ease the caller sets on it afterwards replaces this
    // one.
    handle.SetEase(Ease::Linear);
    return handle;
}

}  // namespace engine

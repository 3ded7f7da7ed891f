#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/Tweens.h"

namespace engine {

/// A tween of a target's property over progress 0..1, owned by `owner`. It reads where the target stands on its
/// first step, not when it is made, so that a part of a sequence starts where the one before it left off: `read`
/// gives the start, `write` sets the target from the start and the eased progress.
template <class V, class T, class Read, class Write>
TweenHandle TweenFromCurrent(Tweens& tweens, const Owner& owner, T& target, double duration, Read read, Write write) {
    auto start = std::make_shared<std::optional<V>>();
    return tweens.Value(owner, 0, 1, duration, [&target, start, read, write](float k) {
        if (!*start) {
            *start = read(target);
        }
        write(target, **start, k);
    });
}

}  // namespace engine

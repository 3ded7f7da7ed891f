#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

namespace engine {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, InOutSine, OutBack, InBack, OutElastic, OutBounce };

/// Applies an easing curve to t in [0, 1].
float Evaluate(Ease ease, float t);

namespace detail {
struct TweenStore;
}

/// A checked handle to a tween. Every operation is harmless once the tween has ended, been killed or lost its owner,
/// including from inside the tween's own callbacks, and once the `Tweens` that made it is gone.
class Tweens;
class TweenHandle {
public:
    TweenHandle() = default;

    bool Alive() const;
    /// Ends the tween. With `complete`, it first jumps to its end: a last update with the end value, then completion.
    void Kill(bool complete = false);

    /// Builders, usable until the tween first steps (the frame after it was made).
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    /// Runs on real time, ignoring the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// `count` loops; -1 loops for ever. Yoyo plays every second loop backwards.
    TweenHandle& SetLoops(int count, bool yoyo = false);
    /// Replaces the completion callback; an empty one detaches it. Usable at any time.
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Called at the end of every loop, the last one included (just before completion).
    TweenHandle& OnLoop(std::function<void()> callback);

private:
    friend class Tweens;
    TweenHandle(std::weak_ptr<detail::TweenStore> store, std::uint64_t id) : _store(std::move(store)), _id(id) {}
    std::weak_ptr<detail::TweenStore> _store;
    std::uint64_t _id = 0;
};

/// The tween clock. Tweens step in creation order, once a frame, first on the frame after they were made; each
/// belongs to an owner (usually the component whose object it moves) and ends silently with it. The end value is
/// always reached exactly. Overlapping tweens on one target are allowed; the later one writes last.
/// Movement, scale, fade and the rest are value tweens whose update writes the target; the scene offers them.
class Tweens {
public:
    Tweens(const Time& time, Diagnostics& diagnostics);
    ~Tweens();

    /// Tweens a float from `from` to `to` over `duration` seconds, calling `update` with each value.
    TweenHandle Value(const Owner& owner, float from, float to, double duration, std::function<void(float)> update);
    /// Calls `callback` after `delay` seconds; a zero delay calls it on the next frame.
    TweenHandle DelayedCall(const Owner& owner, double delay, std::function<void()> callback);
    /// Plays the given tweens one after another, `interval` seconds apart. The parts must not have stepped yet.
    TweenHandle Sequence(const Owner& owner, std::vector<TweenHandle> parts, double interval = 0);

    /// Kills every tween of this owner.
    void KillAll(const Owner& owner, bool complete = false);

    void Update();
    std::size_t Count() const;

private:
    TweenHandle Handle(std::uint64_t id) const { return TweenHandle(_store, id); }

    std::shared_ptr<detail::TweenStore> _store;  // shared with the handles, which hold it weakly
};

}  // namespace engine

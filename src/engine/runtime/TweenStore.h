#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tweens.h"

namespace engine::detail {

/// One tween: a value, a delayed call or a sequence of other tweens, with its timing and its progress.
struct Tween {
    enum class Kind { Value, Call, Sequence };

    std::uint64_t id = 0;
    std::shared_ptr<Life> life;
    Kind kind = Kind::Value;

    float from = 0;
    float to = 0;
    double duration = 0;  // one loop; for a delayed call, the delay
    std::function<void(float)> update;
    std::function<void()> call;
    std::function<void()> onComplete;
    std::function<void()> onLoop;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    bool unscaled = false;
    int loops = 1;  // -1: for ever
    bool yoyo = false;
    std::int64_t createdFrame = 0;

    bool started = false;
    double delayLeft = 0;
    double loopTime = 0;
    int loopIndex = 0;
    bool finished = false;  // played to its end
    bool dead = false;      // killed, or failed
    bool inSequence = false;

    std::vector<std::unique_ptr<Tween>> parts;
    double interval = 0;
    std::size_t current = 0;
    double gapLeft = 0;

    bool Alive() const { return !dead && !finished && life->alive; }
};

/// What `Tweens` and its handles share. Handles hold it weakly, so they outlive the service harmlessly; whoever runs
/// a callback holds it strongly until the callback returns. Tweens are freed only when no callback is running.
struct TweenStore {
    TweenStore(const Time& time, Diagnostics& diagnostics) : time(time), diagnostics(diagnostics) {}

    Tween& Add(const Owner& owner, Tween::Kind kind);
    Tween* Find(std::uint64_t id) const;
    /// Ends `tween`; with `complete`, after a last update with its end value and its completion.
    void Kill(Tween& tween, bool complete);
    void Update();
    void Collect();

    const Time& time;
    Diagnostics& diagnostics;
    std::vector<std::unique_ptr<Tween>> tweens;  // creation order; a slot empties when a sequence takes its tween
    std::unordered_map<std::uint64_t, Tween*> index;
    std::vector<std::unique_ptr<Tween>> spare;  // the collection's list of ended tweens, kept for its room
    std::uint64_t nextId = 1;
    int depth = 0;  // callbacks running
};

/// Moves `tween` on by `delta` seconds, calling its callbacks. Returns the time left over once it has ended (it ended
/// in this step, or was killed meanwhile), or a negative number while it runs on.
double Advance(Tween& tween, double delta);
/// Jumps to the end: a last update with the end value, then completion. The tween is dead afterwards.
void CompleteNow(Tween& tween);

}  // namespace engine::detail

#include <algorithm>

#include "engine/runtime/TweenStore.h"

namespace engine::detail {

namespace {

// Frame times are sums of doubles; an end that is this close counts as reached.
constexpr double Tolerance = 1e-9;

bool Backwards(const Tween& tween, int loop) { return tween.yoyo && loop % 2 == 1; }

float ValueAt(const Tween& tween, double progress) {
    if (progress >= 1) {
        return tween.to;
    }
    if (progress <= 0) {
        return tween.from;
    }
    return tween.from + (tween.to - tween.from) * Evaluate(tween.ease, static_cast<float>(progress));
}

void Apply(Tween& tween, double progress) {
    if (tween.kind != Tween::Kind::Value || !tween.update) {
        return;
    }
    progress = std::clamp(progress, 0.0, 1.0);
    tween.update(ValueAt(tween, Backwards(tween, tween.loopIndex) ? 1 - progress : progress));
}

// Callbacks run from a copy: one may replace or detach itself while it runs.
void Invoke(const std::function<void()>& callback) {
    if (callback) {
        std::function<void()> copy = callback;
        copy();
    }
}

void Finish(Tween& tween) {
    tween.finished = true;
    Invoke(tween.call);
    if (!tween.dead && tween.life->alive) {
        Invoke(tween.onComplete);
    }
}

void ResetProgress(Tween& tween) {
    tween.started = false;
    tween.delayLeft = 0;
    tween.loopTime = 0;
    tween.loopIndex = 0;
    tween.finished = false;
    tween.current = 0;
    tween.gapLeft = 0;
    for (auto& part : tween.parts) {
        ResetProgress(*part);
    }
}

// Ends a loop; returns whether the tween plays another.
bool EndLoop(Tween& tween) {
    ++tween.loopIndex;
    Invoke(tween.onLoop);
    if (!tween.Alive()) {
        return false;
    }
    if (tween.loops >= 0 && tween.loopIndex >= tween.loops) {
        Finish(tween);
        return false;
    }
    return true;
}

double AdvanceSequence(Tween& sequence, double delta) {
    double remaining = delta;
    double atLoopStart = remaining;
    while (true) {
        if (sequence.gapLeft > 0) {
            if (remaining + Tolerance < sequence.gapLeft) {
                sequence.gapLeft -= remaining;
                return -1;
            }
            remaining = std::max(0.0, remaining - sequence.gapLeft);
            sequence.gapLeft = 0;
        }
        if (sequence.current >= sequence.parts.size()) {
            if (!EndLoop(sequence)) {
                return remaining;
            }
            for (auto& part : sequence.parts) {
                ResetProgress(*part);
            }
            sequence.current = 0;
            if (remaining == atLoopStart || remaining <= Tolerance) {
                return -1;  // the next loop begins next frame; one that takes no time plays once a frame
            }
            atLoopStart = remaining;
            continue;
        }
        Tween& part = *sequence.parts[sequence.current];
        const double left = part.Alive() ? Advance(part, remaining) : remaining;
        if (!sequence.Alive()) {
            return 0;
        }
        if (left < 0) {
            return -1;
        }
        remaining = left;
        ++sequence.current;
        if (sequence.current < sequence.parts.size()) {
            sequence.gapLeft = sequence.interval;
        }
    }
}

}  // namespace

double Advance(Tween& tween, double delta) {
    if (!tween.started) {
        tween.started = true;
        tween.delayLeft = tween.delay;
    }
    if (tween.delayLeft > 0) {
        if (delta + Tolerance < tween.delayLeft) {
            tween.delayLeft -= delta;
            return -1;
        }
        delta = std::max(0.0, delta - tween.delayLeft);
        tween.delayLeft = 0;
    }
    if (tween.kind == Tween::Kind::Sequence) {
        return AdvanceSequence(tween, delta);
    }
    tween.loopTime += delta;
    while (true) {
        if (tween.loopTime + Tolerance < tween.duration) {
            Apply(tween, tween.loopTime / tween.duration);
            return tween.Alive() ? -1 : 0;
        }
        tween.loopTime = std::max(0.0, tween.loopTime - tween.duration);
        Apply(tween, 1);
        if (!tween.Alive()) {
            return 0;
        }
        if (!EndLoop(tween)) {
            return tween.loopTime;
        }
        if (tween.duration <= 0 || tween.loopTime <= Tolerance) {
            return -1;  // the loop ended on this frame's time: its end value is this frame's; a loop that takes no
                        // time plays once a frame
        }
    }
}

void CompleteNow(Tween& tween) {
    const bool wasFinished = tween.finished;
    tween.dead = true;  // from here on the tween ignores kills and steps, also those made by its own callbacks
    if (wasFinished) {
        return;
    }
    if (tween.kind == Tween::Kind::Value && tween.update) {
        const int lastLoop = tween.loops < 0 ? 0 : tween.loops - 1;
        tween.update(Backwards(tween, lastLoop) ? tween.from : tween.to);
    }
    for (std::size_t i = tween.current; i < tween.parts.size() && tween.life->alive; ++i) {
        Tween& part = *tween.parts[i];
        if (part.Alive()) {
            CompleteNow(part);
        }
    }
    if (tween.life->alive) {
        Invoke(tween.call);
    }
    if (tween.life->alive) {
        Invoke(tween.onComplete);
    }
}

}  // namespace engine::detail

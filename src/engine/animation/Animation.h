#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

namespace engine {

/// Updates every enabled animator on an active object once a frame, after the routines and tweens and before
/// navigation, in the order they were switched on. An exception from one animator's behaviours ends its update
/// alone.
class Animation : public Owner {
public:
    Animation(const Time& time, Diagnostics& diagnostics);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation();

    void Step();
    std::vector<Animator*> Animators() const { return _animators; }

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    const Time& _time;
    Diagnostics& _diagnostics;
    std::vector<Animator*> _animators;
    std::uint64_t _removals = 0;  // so that a step knows when it must look its list up again
    // The list as a step takes it, kept from step to step and taken anew only after an animator came or went.
    std::vector<Ref<Animator>> _stepping;
    std::uint64_t _changes = 0;
    std::uint64_t _taken = 0;
};

}  // namespace engine

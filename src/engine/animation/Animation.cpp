#include "engine/animation/Animation.h"

#include <algorithm>

namespace engine {

Animation::Animation(const Time& time, Diagnostics& diagnostics) : _time(time), _diagnostics(diagnostics) {}

Animation::~Animation() = default;

void Animation::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
    }
}

void Animation::Remove(Animator& animator) {
    std::erase(_animators, &animator);
    ++_removals;
}

void Animation::Step() {
    const auto delta = static_cast<float>(_time.Delta());
    std::vector<Ref<Animator>> animators(_animators.begin(), _animators.end());
    const std::uint64_t removals = _removals;
    for (const Ref<Animator>& animator : animators) {
        // One switched off by an earlier animator's behaviour waits until it is on again; while none has been,
        // every one taken is still on.
        if (animator && (removals == _removals ||
                         std::find(_animators.begin(), _animators.end(), animator.Get()) != _animators.end())) {
            _diagnostics.Guard("Animator", [&] { animator->Evaluate(delta); });
        }
    }
}

}  // namespace engine

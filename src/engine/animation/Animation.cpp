#include "engine/animation/Animation.h"

#include <algorithm>

namespace engine {

Animation::Animation(const Time& time, Diagnostics& diagnostics) : _time(time), _diagnostics(diagnostics) {}

Animation::~Animation() = default;

void Animation::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
        ++_changes;
    }
}

void Animation::Remove(Animator& animator) {
    std::erase(_animators, &animator);
    ++_removals;
    ++_changes;
}

void Animation::Step() {
    const auto delta = static_cast<float>(_time.Delta());
    if (_taken != _changes) {
        _stepping.assign(_animators.begin(), _animators.end());
        _taken = _changes;
    }
    const std::uint64_t removals = _removals;
    for (std::size_t index = 0; index < _stepping.size(); ++index) {
        const Ref<Animator>& animator = _stepping[index];
        // One switched off by an earlier animator's behaviour waits until it is on again; while none has been,
        // every one taken is still on.
        if (animator && (removals == _removals ||
                         std::find(_animators.begin(), _animators.end(), animator.Get()) != _animators.end())) {
            _diagnostics.Guard("Animator", [&] { animator->Evaluate(delta); });
        }
    }
}

}  // namespace engine

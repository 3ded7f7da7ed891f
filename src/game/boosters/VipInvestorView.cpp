/*
 * Stages the investor's visit from the status calls of the view kernel. `VipInvestorView` starts
 * car animations, and the animator's exit callbacks drive the rest: the door lets the investor out
 * and starts his walk, the drive-off hides the car. `EndVisit` sends the walker back and has the
 * car return only once he has arrived. The walker itself moves in `Update`, where returning takes
 * precedence over walking.
 */
#include "game/boosters/VipInvestorView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game::boosters {

void InvestorWalker::Describe(engine::Fields& f) {
    f("_animator", _animator);
    f("_points", _points);
}

// Empty references are skipped, so `_idlePoints` can be shorter than `_points`. The scene's point
// objects are moved as well, not just the noted copies.
void InvestorWalker::Construct() {
    _idlePoints.clear();
    const glm::vec3 own = GetTransform().Position();
    for (const auto& point : _points) {
        if (engine::SceneObject* object = point.Get()) {
            glm::vec3 at = object->GetTransform().Position();
            at.y = own.y;
            object->GetTransform().SetPosition(at);
            _idlePoints.push_back(at);
        }
    }
    _startPos = own;
}

// `_currentPoint` is kept, so a later walk goes on towards the point he was last heading for.
void InvestorWalker::StartWalking() {
    _returning = false;
    _walking = !_idlePoints.empty();
}

void InvestorWalker::EndQueue(std::function<void()> callback) {
    if (!Object().ActiveSelf()) {
        if (callback) {
            callback();
        }
        return;
    }
    _walking = false;
    _returning = true;
    // A second call before he arrives replaces the first callback, which is then not called.
    _onBack = std::move(callback);
}

bool InvestorWalker::StepTowards(glm::vec3 target, float delta) {
    engine::Transform& transform = GetTransform();
    const glm::vec3 from = transform.Position();
    glm::vec3 way = target - from;
    way.y = 0;
    const float distance = glm::length(way);
    // Within one unit counts as there, which also keeps the division below away from zero. At a
    // distance of 3 and a delta of 0.5 he steps 1.1 to 1.9, then to 0.8, and the next call returns
    // true without moving him.
    if (distance * distance < 1.0F) {
        _speed = 0;
        return true;
    }
    const float step = std::min(distance, WalkSpeed * delta);
    const glm::vec3 direction = way / distance;
    transform.SetPosition(from + direction * step);
    // The yaw is 0 when he heads along +z and a quarter turn when he heads along +x.
    transform.SetRotation(glm::quat(glm::vec3(0, std::atan2(direction.x, direction.z), 0)));
    _speed = WalkSpeed;
    return false;
}

void InvestorWalker::Update() {
    const auto delta = static_cast<float>(Object().GetScene().Services().time.Delta());
    if (_returning) {
        if (StepTowards(_startPos, delta)) {
            _returning = false;
            Object().SetActive(false);
            if (auto done = std::move(_onBack)) {
                // Cleared before the call, so that a callback which calls `EndQueue` again does
                // not lose its new one.
                _onBack = nullptr;
                done();
            }
        }
    } else if (_walking && !_idlePoints.empty()) {
        if (StepTowards(_idlePoints[static_cast<std::size_t>(_currentPoint)], delta)) {
            // With three points the order is 0, 1, 2, 0.
            _currentPoint = (_currentPoint + 1) % static_cast<int>(_idlePoints.size());
        }
    } else {
        _speed = 0;
    }
    if (_animator) {
        _animator->SetFloat("Speed", _speed);
    }
}

void VipInvestorView::Describe(engine::Fields& f) {
    f("CarAnimator", _carAnimator);
    f("_go", _go);
    f("_investor", _investor);
    f("_investorWalker", _investorWalker);
}

void VipInvestorView::Awake() { ShowCar(false); }

void VipInvestorView::ShowCar(bool shown) {
    if (_go) {
        _go->SetActive(shown);
    }
}

void VipInvestorView::Start() {
    if (_carAnimator) {
        for (auto* door : _carAnimator->GetBehaviours<CarDoorBehaviour>()) {
            door->Init([this] {
                if (_investor) {
                    _investor->SetActive(true);
                }
                if (_investorWalker) {
                    _investorWalker->StartWalking();
                }
            });
        }
        for (auto* out : _carAnimator->GetBehaviours<CarOutBehaviour>()) {
            out->Init([this] { ShowCar(false); });
        }
    }
    _onInitialized.Raise();
    _isInitialized = true;
}

void VipInvestorView::OnPreAvailable() {
    engine::Tweens& tweens = Object().GetScene().Services().tweens;
    // Drops a car appearance still waiting from an earlier announcement, so that only the newest
    // one shows the car.
    tweens.KillAll(_visit);
    if (_carAnimator) {
        _carAnimator->SetTrigger("Start");
    }
    tweens.DelayedCall(_visit, ShowDelay, [this] { ShowCar(true); }).SetUnscaled();
}

void VipInvestorView::OnAvailable() {
    if (_carAnimator) {
        _carAnimator->Play("Out");
    }
}

void VipInvestorView::OnCooldown(bool rejected) {
    // A cooldown after a boost needs nothing here, because `OnBoost` has already ended the visit.
    if (rejected) {
        EndVisit();
    }
}

void VipInvestorView::OnBoost(const std::shared_ptr<core::clock::Time>& /*startTime*/, float /*duration*/) {
    EndVisit();
}

void VipInvestorView::EndVisit() {
    // Noted before the walk back, since the walker switches its own object off before it calls
    // `back`.
    const bool wasOut = InvestorShown();
    auto back = [this, wasOut] {
        // The car comes back for him only when he was out; at a launch nobody is there to fetch.
        if (wasOut) {
            ShowCar(true);
        }
        if (_carAnimator) {
            _carAnimator->Play("Back");
        }
    };
    if (_investorWalker) {
        _investorWalker->EndQueue(back);
    } else {
        back();
    }
}

}  // namespace game::boosters

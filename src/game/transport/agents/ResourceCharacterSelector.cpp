/*
 * Shows a vehicle's cargo by switching unit models on and off. A resource key leads through Find
 * to its list of models; SetResource sets the picture at once, while AddResource and
 * UnloadResource change it unit by unit through RunAnimation, which chains delayed calls in
 * StepRun. One run is current at a time, held in _run: starting another or calling StopAnimation
 * drops it, and its completion is then not called. An unknown or null resource has no selector but
 * goes through the same steps and delays.
 */
#include "game/transport/agents/ResourceCharacterSelector.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/GlmFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/wallet/ResourceIDs.h"

namespace game::transport {

namespace {
constexpr float TakeOffSeconds = 0.25F;
constexpr const char* UpState = "Up";
}  // namespace

/// One load or unload under way: its steps and what it calls; it ends when another begins or it is stopped.
struct ResourceCharacterSelector::Run {
    int count = 0;
    int step = 0;
    float delay = 0;
    std::function<void(int)> onUpdate;
    std::function<void()> onComplete;
    engine::TweenHandle pending;
};

void ResourceCharacterSelector::ResourceSelector::Init(glm::vec3 rotation, bool unloadWithRotate, bool hasCargo) {
    _rotation = rotation;
    _unloadWithRotate = unloadWithRotate;
    HasCargo = hasCargo;
}

void ResourceCharacterSelector::ResourceSelector::Describe(engine::Fields& f) {
    f("enableElements", _enableElements);
    f("rotation", _rotation);
    f("unloadWithRotate", _unloadWithRotate);
    f("hasCargo", HasCargo);
}

void ResourceCharacterSelector::ResourceSelector::HideAll() {
    for (const auto& element : _enableElements) {
        if (element) {
            element->SetActive(false);
        }
    }
}

// Adds to what is already shown, so SetResource hides everything first. An empty slot in the list
// uses up one of the count: with the second slot empty, a count of 2 shows one unit.
void ResourceCharacterSelector::ResourceSelector::Show(int count) {
    for (const auto& element : _enableElements) {
        if (count <= 0) {
            break;
        }
        if (element) {
            ShowElement(*element);
        }
        --count;
    }
}

void ResourceCharacterSelector::ResourceSelector::ShowNext() {
    for (const auto& element : _enableElements) {
        if (element && !element->ActiveSelf()) {
            ShowElement(*element);
            return;
        }
    }
}

// Searched from the end, so that units come off in the reverse order of their loading.
engine::SceneObject* ResourceCharacterSelector::ResourceSelector::LastShown() const {
    for (auto it = _enableElements.rbegin(); it != _enableElements.rend(); ++it) {
        if (*it && (*it)->ActiveSelf()) {
            return it->Get();
        }
    }
    return nullptr;
}

void ResourceCharacterSelector::ResourceSelector::ShowElement(engine::SceneObject& element) {
    element.GetTransform().SetLocalEuler(_rotation);
    element.SetActive(true);
}

void ResourceCharacterSelector::Describe(engine::Fields& f) {
    f("barrel", _barrel);
    f("boxGrape", _boxGrape);
    f("boxBottle", _boxBottle);
    f("boxPackBottle", _boxPackBottle);
    f("barrelAged", _barrelAged);
    f("cargo", _cargo);
    f("isRotateBarrels", _isRotateBarrels);
}

void ResourceCharacterSelector::Awake() { BuildMap(); }

void ResourceCharacterSelector::BuildMap() {
    // Built on first need, as Find and AllSelectors may be called before Awake; the check also
    // keeps later calls from repeating the barrel setup.
    if (!_resourceSelectors.empty()) {
        return;
    }
    using wallet::ResourceIDs;
    _resourceSelectors = {{ResourceIDs::Barrel, &_barrel},
                          {ResourceIDs::Grapes_Pack, &_boxGrape},
                          {ResourceIDs::Barrel_Aged, &_barrelAged},
                          {ResourceIDs::Bottles, &_boxBottle},
                          {ResourceIDs::Bottles_Pack, &_boxPackBottle}};
    if (_isRotateBarrels) {
        // Replaces the barrels' own settings: they are shown turned by 90 degrees about z, unload
        // turned, and leave the cargo object hidden.
        _barrel.Init({0, 0, 90}, true, false);
        _barrelAged.Init({0, 0, 90}, true, false);
    }
}

ResourceCharacterSelector::ResourceSelector* ResourceCharacterSelector::Find(const std::string& key) {
    BuildMap();
    for (auto& [name, selector] : _resourceSelectors) {
        if (name == key) {
            return selector;
        }
    }
    return nullptr;
}

std::vector<ResourceCharacterSelector::ResourceSelector*> ResourceCharacterSelector::AllSelectors() {
    BuildMap();
    return {&_barrel, &_boxGrape, &_barrelAged, &_boxBottle, &_boxPackBottle};
}

void ResourceCharacterSelector::SetActiveCargo(bool active) {
    if (_cargo) {
        _cargo->SetActive(active);
    }
}

void ResourceCharacterSelector::SetResource(const core::resources::IResourceConfig* resource, int count) {
    // All lists are cleared, not just one, because the units shown may belong to another resource.
    // A run in progress is not stopped by this.
    for (ResourceSelector* selector : AllSelectors()) {
        selector->HideAll();
    }
    SetActiveCargo(false);
    if (!resource) {
        return;
    }
    if (ResourceSelector* selector = Find(resource->GetKey())) {
        selector->Show(count);
        SetActiveCargo(selector->HasCargo);
    }
}

void ResourceCharacterSelector::AddResource(const core::resources::IResourceConfig* resource, int count,
                                            std::function<void()> onComplete, float delay) {
    ResourceSelector* selector = resource ? Find(resource->GetKey()) : nullptr;
    SetActiveCargo(false);
    if (selector && selector->HasCargo) {
        SetActiveCargo(true);
    }
    // Units already shown stay: with the first 2 of 5 models shown and a count of 3, the third,
    // fourth and fifth appear. With a delay of 0.5 they come after 0.5, 1.0 and 1.5 seconds, and
    // the completion after 2.0.
    RunAnimation(
        count,
        [selector](int) {
            if (selector) {
                selector->ShowNext();
            }
        },
        std::move(onComplete), delay);
}

void ResourceCharacterSelector::UnloadResource(const core::resources::IResourceConfig* resource, int count,
                                               std::function<void()> onComplete, float delay) {
    ResourceSelector* selector = resource ? Find(resource->GetKey()) : nullptr;
    RunAnimation(
        count,
        [this, selector](int) {
            if (selector) {
                TakeOff(*selector);
            }
        },
        [this, onComplete = std::move(onComplete)] {
            // Clears whatever is left, such as units beyond the count, and hides the cargo object
            // before the caller hears of the end and may start a new load.
            SetResource(nullptr, 0);
            if (onComplete) {
                onComplete();
            }
        },
        delay);
}

void ResourceCharacterSelector::StopAnimation() {
    if (_run) {
        // Units already being taken off have delayed calls of their own and are still hidden by
        // them.
        _run->pending.Kill();
        _run.reset();
    }
}

void ResourceCharacterSelector::RunAnimation(int count, std::function<void(int)> onUpdate,
                                             std::function<void()> onComplete, float delay) {
    StopAnimation();
    auto run = std::make_shared<Run>();
    // A negative count becomes zero; such a run still waits one delay and then completes.
    run->count = count > 0 ? count : 0;
    run->delay = delay;
    run->onUpdate = std::move(onUpdate);
    run->onComplete = std::move(onComplete);
    _run = run;
    StepRun(run);
}

void ResourceCharacterSelector::StepRun(const std::shared_ptr<Run>& run) {
    run->pending = Tweens()
                       .DelayedCall(*this, run->delay,
                                    [this, run] {
                                        // Compared by identity, so that a call belonging to a
                                        // dropped run does nothing, even when an update stopped
                                        // the run and the next step was still scheduled after it.
                                        if (_run != run) {
                                            return;
                                        }
                                        if (run->step < run->count) {
                                            run->onUpdate(run->step++);
                                            StepRun(run);
                                            return;
                                        }
                                        // Released before the completion, which may start the next
                                        // run; released afterwards, it would throw that new run
                                        // away. The captured pointer keeps this run alive
                                        // meanwhile.
                                        _run.reset();
                                        if (run->onComplete) {
                                            run->onComplete();
                                        }
                                    })
                       .SetUnscaled();
}

void ResourceCharacterSelector::TakeOff(ResourceSelector& selector) {
    engine::SceneObject* element = selector.LastShown();
    if (!element) {
        return;
    }
    if (selector.UnloadWithRotate()) {
        // The quaternion takes w first, so this is the identity; ShowElement restores the set
        // angles when the unit is next shown.
        element->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    if (auto* animator = element->GetComponentInChildren<engine::Animator>(true)) {
        const engine::AnimatorController* controller = animator->Controller();
        if (controller && controller->FindState(UpState)) {
            animator->Play(UpState);
        }
    }
    // Held by Ref because the unit may be destroyed before the delayed call. Until that call it
    // stays active, so LastShown still finds it.
    engine::Ref<engine::SceneObject> leaving(element);
    Tweens()
        .DelayedCall(*this, TakeOffSeconds,
                     [leaving] {
                         if (leaving) {
                             leaving->SetActive(false);
                         }
                     })
        .SetUnscaled();
}

engine::Tweens& ResourceCharacterSelector::Tweens() const { return Object().GetScene().Services().tweens; }

}  // namespace game::transport

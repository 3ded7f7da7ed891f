#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/resources/ResourceConfig.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::transport {

/// The cargo a vehicle shows: for each of the five goods a list of models, one per unit, shown one by one as units
/// are loaded and taken off as they are unloaded, a quarter second apart. Resources without models (none given, or
/// any other key) show nothing but take the same time, so that whoever waits for the step is never left waiting.
class ResourceCharacterSelector : public engine::Component {
public:
    /// The models of one resource on this vehicle.
    class ResourceSelector {
    public:
        /// Sets how the units stand and whether they unload turned; cargo of this kind is carried without the bed.
        void Init(glm::vec3 rotation, bool unloadWithRotate, bool hasCargo);
        void Describe(engine::Fields& f);

        void HideAll();
        /// Shows the first `count` units (as many as there are).
        void Show(int count);
        /// Shows the first hidden unit; nothing when all show.
        void ShowNext();
        /// The last shown unit, or null.
        engine::SceneObject* LastShown() const;
        bool UnloadWithRotate() const { return _unloadWithRotate; }
        std::size_t Size() const { return _enableElements.size(); }
        void SetElements(const std::vector<engine::SceneObject*>& elements) {
            _enableElements.assign(elements.begin(), elements.end());
        }

        bool HasCargo = true;

    private:
        void ShowElement(engine::SceneObject& element);

        std::vector<engine::Ref<engine::SceneObject>> _enableElements;
        glm::vec3 _rotation{0.0F};
        bool _unloadWithRotate = false;
    };

    void Describe(engine::Fields& f) override;
    void Awake() override;

    void SetActiveCargo(bool active);
    void SetCargo(engine::SceneObject* cargo) { _cargo = cargo; }
    /// Shows `count` units of the resource and nothing else; a null resource shows nothing.
    void SetResource(const core::resources::IResourceConfig* resource, int count);
    /// Shows one more unit every `delay` seconds, `count` times, then calls `onComplete` one `delay` later.
    void AddResource(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete,
                     float delay);
    /// Takes one unit off every `delay` seconds, `count` times, then shows nothing and calls `onComplete` one
    /// `delay` later.
    void UnloadResource(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete,
                        float delay);
    /// Ends a running load or unload without its completion.
    void StopAnimation();

    /// The selector of a resource key; null for any other key.
    ResourceSelector* Find(const std::string& key);
    std::vector<ResourceSelector*> AllSelectors();

private:
    struct Run;
    void BuildMap();
    void RunAnimation(int count, std::function<void(int)> onUpdate, std::function<void()> onComplete, float delay);
    void StepRun(const std::shared_ptr<Run>& run);
    void TakeOff(ResourceSelector& selector);
    engine::Tweens& Tweens() const;

    ResourceSelector _barrel;
    ResourceSelector _boxGrape;
    ResourceSelector _boxBottle;
    ResourceSelector _boxPackBottle;
    ResourceSelector _barrelAged;
    engine::Ref<engine::SceneObject> _cargo;
    bool _isRotateBarrels = true;
    std::vector<std::pair<std::string, ResourceSelector*>> _resourceSelectors;
    std::shared_ptr<Run> _run;
};

}  // namespace game::transport

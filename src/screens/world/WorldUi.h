#pragma once

#include <glm/glm.hpp>

#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace screens::world {

/// What both billboards share: a piece of interface standing in the world that turns the way the camera looks
/// and may follow an object, keeping the offset it had when bound. Each frame, after every other update, the
/// subclass picks the scale.
class WorldUiBillboard : public engine::Component {
public:
    WorldUiBillboard() : Component(engine::Frames::LateUpdate) {}

    void Describe(engine::Fields& f) override;
    void LateUpdate() override;

    WorldUiBillboard& SetPosition(glm::vec3 position);
    WorldUiBillboard& SetLookAtCamera();
    WorldUiBillboard& Bind(engine::SceneObject& target);

    float multiplierScale = 0;

protected:
    explicit WorldUiBillboard(float scale) : Component(engine::Frames::LateUpdate), multiplierScale(scale) {}
    virtual float ScaleFor(const engine::render::Camera& camera) const = 0;

    engine::Ref<engine::render::Camera> _cam;
    engine::Ref<engine::SceneObject> _targetLookAt;
    engine::Ref<engine::SceneObject> _targetBind;
    glm::vec3 _offsetBind{0.0F};
};

/// The billboard of the buildings' world interface: it looks the way the camera looks from the start, and its
/// scale follows the camera's orthographic size, never above 1.
class WorldUi : public WorldUiBillboard {
public:
    WorldUi() : WorldUiBillboard(0.05F) {}

    void Inject(engine::Container& container) override { container.Call(*this, &WorldUi::Construct); }
    void Construct(engine::render::Camera& camera);

protected:
    float ScaleFor(const engine::render::Camera& camera) const override;
};

/// A billboard sized by its distance from the camera, between half and 1.1 times its size; it turns with the
/// camera only once asked to.
class DistanceWorldUi : public WorldUiBillboard {
public:
    DistanceWorldUi() : WorldUiBillboard(0.005F) {}

    void Inject(engine::Container& container) override { container.Call(*this, &DistanceWorldUi::Construct); }
    void Construct(engine::render::Camera& camera) { _cam = engine::Ref<engine::render::Camera>(&camera); }

protected:
    float ScaleFor(const engine::render::Camera& camera) const override;
};

}  // namespace screens::world

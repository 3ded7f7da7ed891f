#pragma once

#include "core/camera/CameraConfig.h"
#include "core/camera/VirtualCamera.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace core::camera {

/// Puts the world camera into its context: the camera, its rig, the object the rig follows (under the id
/// "CameraTarget"), the box the target stays in ("CameraBounds"), the tuning asset, and the camera service, built at
/// once. Touch input must be bound before, in this context or above.
class CameraInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<VirtualCamera> _virtualCamera;
    engine::Ref<engine::SceneObject> _cameraTarget;
    engine::Ref<engine::BoxCollider> _cameraBounds;
    engine::AssetRef<CameraConfig> _cameraConfig;
};

}  // namespace core::camera

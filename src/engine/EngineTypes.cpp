/*
 * Fills a type registry with the engine's own types under the names that content uses for them. An
 * entry lists the concrete type first, then its bases from the nearest up to Component or Asset.
 * The interface types come last, added to the same registry by a function of their own.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/container/ObjectContext.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/RegisterTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Register<SceneTemplate, Asset>("SceneTemplate");
    types.Register<SceneFile, SceneTemplate, Asset>("SceneFile");
    types.Register<ObjectContext, Component>("ObjectContext");

    types.Register<BoxCollider, Collider, Component>("BoxCollider");
    types.Register<SphereCollider, Collider, Component>("SphereCollider");
    types.Register<NavAgent, Component>("NavAgent");
    types.Register<NavArea, Component>("NavArea");
    types.Register<NavObstacle, Component>("NavObstacle");

    types.Register<Animator, Component>("Animator");
    types.Register<AnimationClip, Asset>("AnimationClip");
    types.Register<AnimatorController, Asset>("AnimatorController");

    // The text is separate from the C++ name and carries no namespace: render::Camera is plain
    // "Camera". Renaming the class leaves the text, and so the content, as it is.
    types.Register<render::Camera, Component>("Camera");
    types.Register<render::MeshRenderer, Component>("MeshRenderer");
    types.Register<render::ParticleEmitter, Component>("ParticleEmitter");
    types.Register<render::Model, Asset>("Model");

    ui::RegisterTypes(types);
}

}  // namespace engine

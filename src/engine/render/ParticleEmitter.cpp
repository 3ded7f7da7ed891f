#include "engine/render/ParticleEmitter.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

void ParticleEmitter::Describe(Fields& f) {
    f("emitting", emitting);
    _system.settings.Describe(f);
}

void ParticleEmitter::Awake() {
    // Each emitter draws from a stream of its own, seeded by its object, with the settings it was given.
    const ParticleSettings settings = _system.settings;
    _system = ParticleSystem(static_cast<std::uint32_t>(Object().InstanceId()) * 2654435761U + 1U);
    _system.settings = settings;
}

void ParticleEmitter::Update() {
    const auto delta = static_cast<float>(Object().GetScene().Services().time.Delta());
    _system.Step(delta, Object().GetTransform().Position(), emitting);
}

}  // namespace engine::render

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::render {

struct ParticleSprite;

/// What an emitter sends out: how many a second, for how long, how fast and how spread, how they fall and fade.
struct ParticleSettings {
    float rate = 10;  // a second
    float lifetime = 1;
    float speed = 2;
    float spread = 30;  // degrees from straight up
    float gravity = -4;
    float startSize = 0.3F;
    float endSize = 0.05F;
    std::string startColour = "FFFFFF";
    std::string endColour = "FFFFFF";
    float startAlpha = 1;
    float endAlpha = 0;

    void Describe(Fields& f);
};

/// Simple particles: points that rise, fall and fade. Stepping is plain arithmetic on its own random stream, so it
/// never touches the game's random numbers and runs the same with no graphics at all.
class ParticleSystem {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
    };

    ParticleSettings settings;

    explicit ParticleSystem(std::uint32_t seed = 1) : _state(seed) {}

    /// Ages and moves the live particles, and emits new ones at `origin` while `emitting`.
    void Step(float delta, glm::vec3 origin, bool emitting = true);
    /// Sends out `count` at once, as a burst.
    void Burst(int count, glm::vec3 origin);
    const std::vector<Particle>& Particles() const { return _particles; }
    void AppendSprites(std::vector<ParticleSprite>& out) const;

private:
    float Random();
    void Emit(glm::vec3 origin);

    std::vector<Particle> _particles;
    float _owed = 0;
    std::uint32_t _state;
};

/// Particles at an object: it steps its system each frame at the object's position.
class ParticleEmitter : public Component {
public:
    ParticleEmitter() : Component(Frames::Update) {}

    bool emitting = true;

    void Describe(Fields& f) override;
    void Awake() override;
    void Update() override;

    ParticleSystem& System() { return _system; }

private:
    ParticleSystem _system;
};

}  // namespace engine::render

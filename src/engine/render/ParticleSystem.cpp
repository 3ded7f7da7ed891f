/*
 * Simulates the particles of an emitter and turns them into sprites. Step ages and moves the live
 * ones, drops the expired, then emits what the rate has come to; Burst emits at once, outside the
 * rate. Both spawn through Emit, and AppendSprites reads the result without changing it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Colour.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

void ParticleSettings::Describe(Fields& f) {
    f("rate", rate);
    f("lifetime", lifetime);
    f("speed", speed);
    f("spread", spread);
    f("gravity", gravity);
    f("startSize", startSize);
    f("endSize", endSize);
    f("startColour", startColour);
    f("endColour", endColour);
    f("startAlpha", startAlpha);
    f("endAlpha", endAlpha);
}

// A linear congruential step on _state, so the same starting state replays the same particles. The
// low 8 bits are dropped; the remaining 24 fit a float exactly, which keeps the result below 1.
float ParticleSystem::Random() {
    _state = _state * 1664525U + 1013904223U;
    return static_cast<float>(_state >> 8) / static_cast<float>(1U << 24);
}

void ParticleSystem::Emit(glm::vec3 origin) {
    // Tilt is measured from straight up, so a spread of 30 gives a cone reaching 30 degrees to
    // either side of +y.
    const float tilt = glm::radians(settings.spread) * Random();
    const float turn = 2.0F * std::numbers::pi_v<float> * Random();
    const glm::vec3 direction{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    _particles.push_back({origin, direction * settings.speed * (0.75F + 0.5F * Random()), 0.0F});
}

void ParticleSystem::Step(float delta, glm::vec3 origin, bool emitting) {
    for (Particle& p : _particles) {
        p.age += delta;
        p.velocity.y += settings.gravity * delta;
        p.position += p.velocity * delta;
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= settings.lifetime; });
    if (!emitting) {
        // The unpaid fraction goes too, so switching on again starts from nothing.
        _owed = 0;
        return;
    }
    _owed += settings.rate * delta;
    // The fraction is carried to the next step: a rate of 10 over 0.25 s owes 2.5, emits two and
    // keeps 0.5.
    for (; _owed >= 1.0F; _owed -= 1.0F) {
        Emit(origin);
    }
}

void ParticleSystem::Burst(int count, glm::vec3 origin) {
    for (int i = 0; i < count; ++i) {
        Emit(origin);
    }
}

void ParticleSystem::AppendSprites(std::vector<ParticleSprite>& out) const {
    const glm::vec3 start = HexColour(settings.startColour);
    const glm::vec3 end = HexColour(settings.endColour);
    for (const Particle& p : _particles) {
        // The floor on lifetime avoids dividing by zero.
        const float t = std::clamp(p.age / std::max(settings.lifetime, 1e-6F), 0.0F, 1.0F);
        out.push_back(
            {p.position, settings.startSize + (settings.endSize - settings.startSize) * t,
             glm::vec4(glm::mix(start, end, t), settings.startAlpha + (settings.endAlpha - settings.startAlpha) * t)});
    }
}

}  // namespace engine::render

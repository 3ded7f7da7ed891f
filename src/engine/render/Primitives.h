#pragma once

#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

/// Receives the triangles of a primitive, counter-clockwise seen from outside, in the primitive's own space.
using TriangleSink = std::function<void(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour)>;

struct LatheRing {
    float radius = 0;
    float y = 0;
    glm::vec3 colour{1.0F};
};

/// The primitives models are made of. Each emits flat triangles; degenerate ones (a lathe's pole) are left to the
/// sink to drop.
void EmitPrism(const TriangleSink& sink, std::span<const glm::vec2> outline, float depth, glm::vec3 colour);
void EmitBox(const TriangleSink& sink, glm::vec3 size, glm::vec3 colour);
void EmitLathe(const TriangleSink& sink, std::span<const LatheRing> rings, int segments, float stave);
void EmitSphere(const TriangleSink& sink, float radius, int segments, int rings, float squash, glm::vec3 colour);
void EmitIcosphere(const TriangleSink& sink, float radius, int detail, float squash, glm::vec3 colour);
void EmitCylinder(const TriangleSink& sink, float radius, float height, int segments, glm::vec3 colour);
void EmitCone(const TriangleSink& sink, float radius, float height, int segments, glm::vec3 colour);

/// Outlines of ground shapes in x and z, counter-clockwise seen from above.
std::vector<glm::vec2> RoundedRectOutline(glm::vec2 size, float radius);
std::vector<glm::vec2> PatchOutline(float radius, float phase);
/// A fan over a convex outline on the ground plane, facing up.
void EmitGroundFan(const TriangleSink& sink, std::span<const glm::vec2> outline, glm::vec3 colour);

}  // namespace engine::render

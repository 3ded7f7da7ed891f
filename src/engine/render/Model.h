#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"

namespace engine::render {

/// One ring of a lathe's profile: a radius at a height, in its own colour (empty: the shape's).
struct Ring {
    float radius = 0;
    float y = 0;
    std::string colour;
    float brightness = 1;

    void Describe(Fields& f);
};

/// Copies of a shape along one axis of a pattern: copy `i` stands `i * offset` from the shape's position and turns
/// by `i * rotation` (degrees), then by a random amount up to `jitter` (units), `turnJitter` (degrees of yaw) and
/// `scaleJitter` (fraction); the shape's own rotation and scale come last. Several repeats make a grid: each
/// repeats the copies of those after it, in its space. A ring of copies is a turning group holding a shape set off
/// from its centre.
struct Repeat {
    int count = 1;
    glm::vec3 offset{0.0F};
    glm::vec3 rotation{0.0F};
    glm::vec3 jitter{0.0F};
    float turnJitter = 0;
    float scaleJitter = 0;

    void Describe(Fields& f);
};

/// A coloured primitive of a model, placed by position, Euler rotation (degrees, applied z, x, then y) and scale.
/// `kind` chooses what it is and which of the fields it reads:
/// - `box`: `size`, standing on its base, centred on x and z;
/// - `prism`: the convex outline `points` (x, y) extruded over `depth` along z (roofs, gables, cabs);
/// - `lathe`: the `profile` rings turned about y in `segments`, every other stave darker by `stave`;
/// - `sphere`: `radius`, `segments` around and `rings` from pole to pole, flattened by `squash`;
/// - `icosphere`: `radius`, subdivided `detail` times, flattened by `squash`;
/// - `cylinder` and `cone`: `radius`, `height`, `segments`, standing on their base;
/// - `flat`: a rounded rectangle of `size` x by z and corner `radius` lying on the ground;
/// - `patch`: an irregular disc of `radius` on the ground, its outline set by `phase`;
/// - `model`: the model at `model` (a resource path);
/// - `group`: its own `shapes`.
/// `vary` gives each copy a random brightness within that fraction, as tiles and foliage have; the brightness of a
/// `model` or `group` applies to all of it.
struct Shape {
    std::string kind;
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};
    glm::vec3 scale{1.0F};
    std::string colour = "FFFFFF";
    float brightness = 1;
    float vary = 0;
    glm::vec3 size{1.0F};
    float radius = 0.5F;
    float height = 1;
    int segments = 8;
    int rings = 4;
    int detail = 1;
    float squash = 1;
    std::vector<glm::vec2> points;
    float depth = 1;
    std::vector<Ring> profile;
    float stave = 0;
    float phase = 0;
    std::string model;
    std::vector<Shape> shapes;
    std::vector<Repeat> repeat;

    void Describe(Fields& f);
};

/// A named piece of a model that animation moves on its own (a wheel, a press's screw, a door): its shapes are
/// built about its own origin, which sits at the given pose under its parent part (empty: the model's root).
struct Part {
    std::string name;
    std::string parent;
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};
    glm::vec3 scale{1.0F};
    std::vector<Shape> shapes;

    void Describe(Fields& f);
};

/// A model as content: coloured primitives, repeats of them, other models by path, and named parts. Everything in
/// the world is drawn from these; `BuildMesh` turns one into triangles without touching the graphics library.
class Model : public Asset {
public:
    std::vector<Shape> shapes;
    std::vector<Part> parts;

    void Describe(Fields& f) override;
};

}  // namespace engine::render

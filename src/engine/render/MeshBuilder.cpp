/*
 * Turns a model's shape tree into flat-shaded triangles grouped by part. BuildMesh runs one
 * Builder over the root shapes and then over the parts in order. Control goes from Shapes through
 * Repeated to Single, which either emits a primitive through Add or returns to Shapes by way of
 * Nested. One random state runs through the whole walk, so the order of shapes and draws decides
 * the result for a given seed. Solid triangles are appended part after part, which lets a MeshPart
 * be a plain range, and the bounds are measured last, from the rest poses.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Colour.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Primitives.h"

namespace engine::render {

namespace {

// Bounds the recursion through models that reach themselves: nested models may go sixteen levels
// deep, and the next one throws.
constexpr int MaxNesting = 16;

glm::mat4 Pose(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) { return PoseMatrix(position, degrees, scale); }

// Maps -1..1 to -127..127, so 0.7071 packs as 90. The clamp keeps a component that rounding pushed
// past 1 within a signed byte.
glm::i8vec4 PackNormal(glm::vec3 n) {
    const glm::vec3 scaled = glm::round(glm::clamp(n, -1.0F, 1.0F) * 127.0F);
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            0};
}

// Brightness can lift a channel above 1; the clamp makes it saturate at 255 before the cast to a
// byte. A channel of 0.2 packs as 51.
glm::u8vec4 PackColour(glm::vec3 c) {
    const glm::vec3 scaled = glm::round(glm::clamp(c, 0.0F, 1.0F) * 255.0F);
    return {static_cast<std::uint8_t>(scaled.x), static_cast<std::uint8_t>(scaled.y),
            static_cast<std::uint8_t>(scaled.z), 255};
}

/// A fault already placed at the innermost shape that caused it.
class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks a model's shapes, repeats and nested models with a transform and a random stream, and collects the
/// triangles of each part.
class Builder {
public:
    Builder(Mesh& mesh, const ModelLookup& lookup, std::uint32_t seed) : _mesh(mesh), _lookup(lookup), _state(seed) {}

    void Shapes(const std::vector<Shape>& shapes, const glm::mat4& transform, const std::string& where, int depth,
                float shade = 1) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string place = where + "/shapes/" + std::to_string(i);
            try {
                Repeated(shapes[i], transform, 0, place, depth, shade);
            } catch (const ShapeError&) {
                // This handler must come before the general one, since ShapeError is itself a
                // std::exception. Rethrowing unchanged keeps the innermost place in the message
                // instead of adding a prefix at each level of nesting.
                throw;
            } catch (const std::exception& error) {
                throw ShapeError(place + ": " + error.what());
            }
        }
    }

private:
    float Random() {
        // The unsigned product wraps modulo 2^32 by design. The top 24 bits are kept because a
        // float holds them exactly, so the result is at least 0 and stays below 1.
        _state = _state * 1664525U + 1013904223U;
        return static_cast<float>(_state >> 8) / static_cast<float>(1U << 24);
    }
    // A zero amount draws nothing from the stream, so giving one shape some jitter or variation
    // shifts the random values of what is built after it.
    float Spread(float amount) { return amount == 0 ? 0.0F : (Random() * 2.0F - 1.0F) * amount; }

    void Repeated(const Shape& shape, glm::mat4 transform, std::size_t axis, const std::string& place, int depth,
                  float shade) {
        // The position goes in once, ahead of the repeats, so the copies step and turn about the
        // shape's placed position.
        if (axis == 0) {
            transform = transform * Pose(shape.position, glm::vec3(0.0F), glm::vec3(1.0F));
        }
        // With every repeat applied, or none to apply, one copy remains to be emitted. Rotation
        // and scale enter only here, so they don't stretch or turn the offsets between copies.
        if (axis == shape.repeat.size()) {
            Single(shape, transform * Pose(glm::vec3(0.0F), shape.rotation, shape.scale), place, depth, shade);
            return;
        }
        const Repeat& r = shape.repeat[axis];
        // A count of 3 with offset (2, 0, 0) puts copies at x 0, 2 and 4; a second repeat of 4
        // makes twelve. A count of zero or less emits nothing.
        for (int i = 0; i < r.count; ++i) {
            const float k = static_cast<float>(i);
            glm::mat4 copy = transform * Pose(r.offset * k, r.rotation * k, glm::vec3(1.0F));
            // Braces evaluate left to right, which fixes the order of the draws, and the turn is
            // drawn in a statement of its own before the scale for the same reason.
            const glm::vec3 jitter{Spread(r.jitter.x), Spread(r.jitter.y), Spread(r.jitter.z)};
            const float turn = Spread(r.turnJitter);
            copy = copy * Pose(jitter, {0, turn, 0}, glm::vec3(1.0F + Spread(r.scaleJitter)));
            Repeated(shape, copy, axis + 1, place, depth, shade);
        }
    }

    void Single(const Shape& shape, const glm::mat4& transform, const std::string& place, int depth, float shade) {
        // A nested model or group passes its brightness (and variation) down to everything in it.
        const float brightness = shade * shape.brightness * (1.0F + Spread(shape.vary));
        if (shape.kind == "model" || shape.kind == "group") {
            Nested(shape, transform, place, depth, brightness);
            return;
        }
        const glm::vec3 colour = HexColour(shape.colour) * brightness;
        // A negative determinant means the transform mirrors, which reverses the winding. Swapping
        // two corners turns it back, so the normal that Add derives from the corners keeps facing
        // the same side of the surface.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
        auto solid = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 k) {
            if (mirrored) {
                std::swap(a, c);
            }
            Add(_mesh.solid, transform, a, b, c, k, false);
        };
        auto ground = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 k) {
            Add(_mesh.ground, transform, a, b, c, k, true);
        };
        const std::string& kind = shape.kind;
        if (kind == "box") {
            EmitBox(solid, shape.size, colour);
        } else if (kind == "prism") {
            if (shape.points.size() < 3) {
                throw std::runtime_error("a prism needs three points or more");
            }
            EmitPrism(solid, shape.points, shape.depth, colour);
        } else if (kind == "lathe") {
            std::vector<LatheRing> rings;
            for (const Ring& ring : shape.profile) {
                // A ring's own colour replaces the shape's but still takes the inherited
                // brightness, which `colour` already includes.
                const glm::vec3 k = ring.colour.empty() ? colour : HexColour(ring.colour) * brightness;
                rings.push_back({ring.radius, ring.y, k * ring.brightness});
            }
            EmitLathe(solid, rings, shape.segments, shape.stave);
        } else if (kind == "sphere") {
            EmitSphere(solid, shape.radius, shape.segments, shape.rings, shape.squash, colour);
        } else if (kind == "icosphere") {
            EmitIcosphere(solid, shape.radius, shape.detail, shape.squash, colour);
        } else if (kind == "cylinder") {
            EmitCylinder(solid, shape.radius, shape.height, shape.segments, colour);
        } else if (kind == "cone") {
            EmitCone(solid, shape.radius, shape.height, shape.segments, colour);
        } else if (kind == "flat") {
            EmitGroundFan(ground, RoundedRectOutline({shape.size.x, shape.size.z}, shape.radius), colour);
        } else if (kind == "patch") {
            EmitGroundFan(ground, PatchOutline(shape.radius, shape.phase), colour);
        } else {
            throw std::runtime_error("unknown shape kind \"" + kind + "\"");
        }
    }

    void Nested(const Shape& shape, const glm::mat4& transform, const std::string& place, int depth, float shade) {
        // A group holds its shapes by value and so cannot contain itself; it leaves the depth
        // unchanged.
        if (shape.kind == "group") {
            Shapes(shape.shapes, transform, place, depth, shade);
            return;
        }
        if (depth >= MaxNesting) {
            throw std::runtime_error("models nest too deep (a model that contains itself?) at \"" + shape.model + "\"");
        }
        const Model* nested = _lookup ? _lookup(shape.model) : nullptr;
        if (!nested) {
            throw std::runtime_error("no model \"" + shape.model + "\"");
        }
        Shapes(nested->shapes, transform, place + " > " + shape.model, depth + 1, shade);
        // Parts of a nested model get no MeshPart: their solid triangles join the range of the
        // part being built and move with it.
        for (const Part& part : nested->parts) {
            Shapes(part.shapes, transform * Pose(part.position, part.rotation, part.scale), place + " > " + shape.model,
                   depth + 1, shade);
        }
    }

    static void Add(std::vector<MeshVertex>& out, const glm::mat4& transform, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                    glm::vec3 colour, bool onGround) {
        const glm::vec3 pa = transform * glm::vec4(a, 1);
        const glm::vec3 pb = transform * glm::vec4(b, 1);
        const glm::vec3 pc = transform * glm::vec4(c, 1);
        // Taking the cross product after the transform gives a correct normal under uneven scale
        // without an inverse transpose. Its length is twice the triangle's area, so a sliver or
        // collapsed triangle is dropped before normalize could divide by zero.
        const glm::vec3 n = glm::cross(pb - pa, pc - pa);
        if (glm::length(n) < 1e-9F) {
            return;
        }
        const glm::i8vec4 normal = PackNormal(onGround ? glm::vec3(0, 1, 0) : glm::normalize(n));
        const glm::u8vec4 packed = PackColour(colour);
        for (const glm::vec3& p : {pa, pb, pc}) {
            out.push_back({p, normal, packed});
        }
    }

    Mesh& _mesh;
    const ModelLookup& _lookup;
    std::uint32_t _state;
};

}  // namespace

glm::mat4 PoseMatrix(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
    // Each call multiplies on the right, so a point meets these in reverse: scale, z, x, y, then
    // translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0F), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    Bounds out;
    // An empty box holds extreme values in reversed order, and transforming its corners would
    // yield a huge box that no longer reads as empty.
    if (Empty()) {
        return out;
    }
    // A rotation can make any corner the extreme one, so all eight are tried. Each bit picks an
    // axis: corner 5 (binary 101) is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{(corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                          (corner & 4) != 0 ? max.z : min.z};
        out.Add(glm::vec3(transform * glm::vec4(p, 1)));
    }
    return out;
}

int Mesh::PartIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<glm::mat4> Mesh::RestPoses() const {
    std::vector<glm::mat4> poses(parts.size(), glm::mat4(1.0F));
    // One forward pass is enough because a parent must stand before its children in `parts`, which
    // BuildMesh ensures.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int parent = parts[i].parent;
        poses[i] = (parent >= 0 ? poses[static_cast<std::size_t>(parent)] : glm::mat4(1.0F)) * parts[i].rest;
    }
    return poses;
}

Mesh BuildMesh(const Model& model, const ModelLookup& lookup, std::uint32_t seed) {
    Mesh mesh;
    Builder builder(mesh, lookup, seed);
    const std::string where = model.Path().empty() ? std::string("model") : model.Path();
    // The unnamed root takes index 0 before anything else, so the model's part i becomes mesh part
    // i + 1.
    mesh.parts.push_back({});
    builder.Shapes(model.shapes, glm::mat4(1.0F), where, 0);
    mesh.parts[0].count = static_cast<int>(mesh.solid.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const Part& part = model.parts[i];
        const std::string place = where + "/parts/" + std::to_string(i);
        if (part.name.empty() || mesh.PartIndex(part.name) > 0) {
            throw std::runtime_error(place + ": a part needs a name of its own");
        }
        // The part itself is not in the list yet, so a parent can only be the root or an earlier
        // part. That rules out cycles.
        const int parent = part.parent.empty() ? 0 : mesh.PartIndex(part.parent);
        if (parent < 0) {
            throw std::runtime_error(place + ": no earlier part \"" + part.parent + "\"");
        }
        MeshPart built{part.name, parent, Pose(part.position, part.rotation, part.scale),
                       static_cast<int>(mesh.solid.size()), 0};
        // Shapes are built about the part's own origin, with no pose applied; the pose is kept in
        // `rest`.
        builder.Shapes(part.shapes, glm::mat4(1.0F), place, 0);
        built.count = static_cast<int>(mesh.solid.size()) - built.first;
        mesh.parts.push_back(std::move(built));
    }
    const std::vector<glm::mat4> poses = mesh.RestPoses();
    for (std::size_t i = 0; i < mesh.parts.size(); ++i) {
        const MeshPart& part = mesh.parts[i];
        for (int v = part.first; v < part.first + part.count; ++v) {
            mesh.bounds.Add(glm::vec3(poses[i] * glm::vec4(mesh.solid[static_cast<std::size_t>(v)].position, 1)));
        }
    }
    return mesh;
}

}  // namespace engine::render

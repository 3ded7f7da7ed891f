#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace engine::render {

class Model;

/// One corner of a flat-shaded triangle: every corner carries its face's normal, so no two faces share one.
struct MeshVertex {
    glm::vec3 position{0.0F};
    glm::i8vec4 normal{0};  // x, y, z as signed normalised bytes
    glm::u8vec4 colour{255};
};

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    void Add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        if (!other.Empty()) {
            Add(other.min);
            Add(other.max);
        }
    }
    /// The box that holds this one after `transform`.
    Bounds Transformed(const glm::mat4& transform) const;
};

/// A run of solid triangles that moves as one: the model's root (index 0, no name) or a named part, built about its
/// own origin and posed at `rest` under `parent`.
struct MeshPart {
    std::string name;
    int parent = -1;
    glm::mat4 rest{1.0F};
    int first = 0;
    int count = 0;
};

/// A model's triangles. Solid ones are drawn with depth, lit by their normals and grouped by part; ground ones lie
/// on the ground in the model's space and are drawn in the order built, later over earlier, under everything else.
struct Mesh {
    std::vector<MeshVertex> solid;
    std::vector<MeshVertex> ground;
    std::vector<MeshPart> parts;
    Bounds bounds;  // of the solid triangles, parts at rest

    int PartIndex(std::string_view name) const;
    /// Each part's transform to model space at rest.
    std::vector<glm::mat4> RestPoses() const;
};

/// Position, Euler rotation in degrees (applied z, x, then y) and scale as one transform, as models place shapes.
glm::mat4 PoseMatrix(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale);

/// Finds a nested model by its resource path; null when there is none.
using ModelLookup = std::function<const Model*(std::string_view path)>;

/// Turns a model into triangles on the CPU. Random choices (brightness variation, jitter) come from `seed`, so the
/// same model builds the same mesh. Throws `std::runtime_error` naming the shape for an unknown kind, a missing
/// or circular nested model, a bad colour or a part whose parent is unknown.
Mesh BuildMesh(const Model& model, const ModelLookup& lookup, std::uint32_t seed = 1);

}  // namespace engine::render

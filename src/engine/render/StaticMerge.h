#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

/// The static set baked into world space: solid triangles binned into square cells of the ground (each culled as
/// a whole), and the ground layer in the order of the items.
struct MergedStatic {
    struct Chunk {
        Bounds bounds;
        std::vector<MeshVertex> vertices;
    };
    std::vector<Chunk> chunks;
    std::vector<MeshVertex> ground;
    Bounds groundBounds;
    Bounds solidBounds;
};

/// Merges the static items; `meshOf` gives each model's mesh. Triangles go to the cell of their centre.
MergedStatic MergeStatic(const std::vector<RenderItem>& items, const std::function<const Mesh&(const Model&)>& meshOf,
                         float cellSize = 24.0F);

/// Changes whenever a static item is added, removed, moved or given another model.
std::uint64_t StaticSignature(const std::vector<RenderItem>& items);

/// Each part's transform to model space: the rest poses, or the item's own local poses where it has them.
std::vector<glm::mat4> PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses);

}  // namespace engine::render

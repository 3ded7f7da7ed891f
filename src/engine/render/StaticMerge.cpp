#include "engine/render/StaticMerge.h"

#include <cmath>
#include <map>

namespace engine::render {

namespace {

MeshVertex Moved(const MeshVertex& v, const glm::mat4& transform, const glm::mat3& normals) {
    MeshVertex out = v;
    out.position = glm::vec3(transform * glm::vec4(v.position, 1));
    const glm::vec3 n = glm::normalize(normals * (glm::vec3(v.normal) / 127.0F));
    const glm::vec3 scaled = glm::round(n * 127.0F);
    out.normal = {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
                  static_cast<std::int8_t>(scaled.z), 0};
    return out;
}

}  // namespace

std::vector<glm::mat4> PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses) {
    std::vector<glm::mat4> out(mesh.parts.size(), glm::mat4(1.0F));
    for (std::size_t i = 0; i < mesh.parts.size(); ++i) {
        const glm::mat4& local = i < localPoses.size() ? localPoses[i] : mesh.parts[i].rest;
        const int parent = mesh.parts[i].parent;
        out[i] = (parent >= 0 ? out[static_cast<std::size_t>(parent)] : glm::mat4(1.0F)) * local;
    }
    return out;
}

MergedStatic MergeStatic(const std::vector<RenderItem>& items, const std::function<const Mesh&(const Model&)>& meshOf,
                         float cellSize) {
    MergedStatic merged;
    std::map<std::pair<int, int>, std::size_t> cells;
    for (const RenderItem& item : items) {
        if (!item.isStatic || item.model == nullptr) {
            continue;
        }
        const Mesh& mesh = meshOf(*item.model);
        const std::vector<glm::mat4> parts = PartTransforms(mesh, item.partPoses);
        for (const MeshVertex& v : mesh.ground) {
            merged.ground.push_back(Moved(v, item.world, glm::mat3(1.0F)));
            merged.groundBounds.Add(merged.ground.back().position);
        }
        for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
            const glm::mat4 transform = item.world * parts[p];
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
            const MeshPart& part = mesh.parts[p];
            for (int t = part.first; t + 2 < part.first + part.count; t += 3) {
                const MeshVertex triangle[3] = {Moved(mesh.solid[static_cast<std::size_t>(t)], transform, normals),
                                                Moved(mesh.solid[static_cast<std::size_t>(t + 1)], transform, normals),
                                                Moved(mesh.solid[static_cast<std::size_t>(t + 2)], transform, normals)};
                const glm::vec3 centre = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0F;
                const std::pair<int, int> cell{static_cast<int>(std::floor(centre.x / cellSize)),
                                               static_cast<int>(std::floor(centre.z / cellSize))};
                auto [found, added] = cells.try_emplace(cell, merged.chunks.size());
                if (added) {
                    merged.chunks.emplace_back();
                }
                MergedStatic::Chunk& chunk = merged.chunks[found->second];
                for (const MeshVertex& v : triangle) {
                    chunk.vertices.push_back(v);
                    chunk.bounds.Add(v.position);
                    merged.solidBounds.Add(v.position);
                }
            }
        }
    }
    return merged;
}

std::uint64_t StaticSignature(const std::vector<RenderItem>& items) {
    std::uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
        }
    };
    for (const RenderItem& item : items) {
        if (!item.isStatic) {
            continue;
        }
        mix(&item.model, sizeof item.model);
        mix(&item.world[0][0], sizeof(glm::mat4));
        for (const glm::mat4& pose : item.partPoses) {
            mix(&pose[0][0], sizeof(glm::mat4));
        }
    }
    return hash;
}

}  // namespace engine::render

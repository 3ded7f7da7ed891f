/*
 * Works out where a mesh's parts stand in model space and fingerprints the static items of a
 * frame, so that a caller can compare two frames by one number.
 */
#include "engine/render/StaticMerge.h"

namespace engine::render {

std::vector<glm::mat4> PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses) {
    std::vector<glm::mat4> out;
    PartTransforms(mesh, localPoses, out);
    return out;
}

void PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses, std::vector<glm::mat4>& out) {
    out.assign(mesh.parts.size(), glm::mat4(1.0F));
    for (std::size_t i = 0; i < mesh.parts.size(); ++i) {
        const glm::mat4& local = i < localPoses.size() ? localPoses[i] : mesh.parts[i].rest;
        const int parent = mesh.parts[i].parent;
        // Reads the parent's finished result, so parents must come before their children in
        // mesh.parts. A negative parent marks a root.
        out[i] = (parent >= 0 ? out[static_cast<std::size_t>(parent)] : glm::mat4(1.0F)) * local;
    }
}

// An FNV-1a hash in item order, so reordering static items changes it too. The model counts by its
// pointer, not its contents.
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

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

/// Changes whenever a static item is added, removed, moved or given another model.
std::uint64_t StaticSignature(const std::vector<RenderItem>& items);

/// Each part's transform to model space: the rest poses, or the item's own local poses where it has them.
std::vector<glm::mat4> PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses);
/// The same into `out`, whose room is kept for the next call.
void PartTransforms(const Mesh& mesh, const std::vector<glm::mat4>& localPoses, std::vector<glm::mat4>& out);

}  // namespace engine::render

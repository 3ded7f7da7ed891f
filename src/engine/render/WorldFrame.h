#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace engine::render {

class Model;

/// One model to draw this frame. Static ones are merged with the rest of the static set and cast their shadow
/// into the ground; the others are drawn as instances and get a soft blob. `partPoses` (when not empty) holds
/// each part's local transform under its parent, index 0 being the root, as animation left it.
struct RenderItem {
    const Model* model = nullptr;
    glm::mat4 world{1.0F};
    bool isStatic = false;
    std::vector<glm::mat4> partPoses;
};

/// A particle as it is drawn: a round soft spot facing the camera.
struct ParticleSprite {
    glm::vec3 position{0.0F};
    float size = 0.2F;
    glm::vec4 colour{1.0F};  // straight alpha
};

/// Everything the world draws for one camera.
struct WorldFrame {
    CameraView camera;
    std::vector<RenderItem> items;
    std::vector<ParticleSprite> particles;
    glm::vec3 background{0.55F, 0.75F, 0.34F};
};

}  // namespace engine::render

#include "engine/render/Camera.h"

#include "engine/scene/Transform.h"

namespace engine::render {

CameraView Camera::View() const { return {lens, GetTransform().LocalToWorld(), _viewport}; }

}  // namespace engine::render

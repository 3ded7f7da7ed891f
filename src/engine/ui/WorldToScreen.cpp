/*
 * Multiplies the point by the matrix, divides by clip w and scales the result to pixels.
 */
#include "engine/ui/WorldToScreen.h"

namespace engine::ui {

glm::vec3 WorldToScreen(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2 screenSize) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0F);
    // Returning here keeps a zero w out of the division below.
    if (clip.w <= 0) {
        return {0.0F, 0.0F, clip.w};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0F) * 0.5F * screenSize.x, (ndc.y + 1.0F) * 0.5F * screenSize.y, clip.w};
}

}  // namespace engine::ui

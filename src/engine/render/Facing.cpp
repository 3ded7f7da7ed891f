#include "engine/render/Facing.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>

namespace engine::render {

namespace {

float Minor(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c, int i, int j, int k) {
    return glm::determinant(
        glm::mat3(glm::vec3(a[i], b[i], c[i]), glm::vec3(a[j], b[j], c[j]), glm::vec3(a[k], b[k], c[k])));
}

float Frobenius(const glm::mat3& m) {
    return std::sqrt(glm::dot(m[0], m[0]) + glm::dot(m[1], m[1]) + glm::dot(m[2], m[2]));
}

}  // namespace

glm::vec4 ViewPoint(const glm::mat4& viewProjection) {
    // The triangle's orientation on the screen is the sign of the determinant of its corners' clip x, y and w; by
    // the Cauchy-Binet formula that is the dot product of its plane with the signed minors of those three rows.
    const glm::vec4 x = glm::row(viewProjection, 0);
    const glm::vec4 y = glm::row(viewProjection, 1);
    const glm::vec4 w = glm::row(viewProjection, 3);
    return {Minor(x, y, w, 1, 2, 3), -Minor(x, y, w, 0, 2, 3), Minor(x, y, w, 0, 1, 3), -Minor(x, y, w, 0, 1, 2)};
}

LocalView LocalViewOf(const glm::vec4& viewPoint, const glm::mat4& transform, float margin) {
    const glm::mat3 linear(transform);
    const float determinant = glm::determinant(linear);
    if (!std::isfinite(determinant) || determinant == 0.0F) {
        return {};
    }
    const glm::mat4 inverse = glm::inverse(transform);
    const glm::mat3 inverseLinear(inverse);
    // Angles in the model differ from those in the world by at most the ratio of the transform's largest and
    // smallest stretch, which the product of the Frobenius norms bounds.
    const float stretch = Frobenius(linear) * Frobenius(inverseLinear);
    LocalView view{(determinant < 0 ? -1.0F : 1.0F) * (inverse * viewPoint), margin * stretch, true};
    if (!std::isfinite(view.margin) || !std::isfinite(view.point.x) || !std::isfinite(view.point.y) ||
        !std::isfinite(view.point.z) || !std::isfinite(view.point.w)) {
        return {};
    }
    return view;
}

void AppendFacing(const std::vector<MeshVertex>& vertices, int first, int count, const std::vector<LocalView>& views,
                  std::uint32_t base, std::vector<std::uint32_t>& out) {
    bool anyUnusable = views.empty();
    for (const LocalView& view : views) {
        anyUnusable = anyUnusable || !view.usable;
    }
    for (int t = first; t + 2 < first + count; t += 3) {
        bool keep = anyUnusable;
        if (!keep) {
            const glm::vec3 p0 = vertices[static_cast<std::size_t>(t)].position;
            const glm::vec3 n = glm::cross(vertices[static_cast<std::size_t>(t + 1)].position - p0,
                                           vertices[static_cast<std::size_t>(t + 2)].position - p0);
            const float normal = glm::dot(n, n);
            for (const LocalView& view : views) {
                // Dropped only when n.(eye - p0) < -margin |n| |eye - p0|, as squares.
                const glm::vec3 towards = glm::vec3(view.point) - view.point.w * p0;
                const float facing = glm::dot(n, towards);
                if (!(facing < 0.0F) ||
                    facing * facing <= view.margin * view.margin * normal * glm::dot(towards, towards)) {
                    keep = true;
                    break;
                }
            }
        }
        if (keep) {
            const auto at = base + static_cast<std::uint32_t>(t - first);
            out.push_back(at);
            out.push_back(at + 1);
            out.push_back(at + 2);
        }
    }
}

}  // namespace engine::render

/*
 * Builds solids and ground shapes as flat-coloured triangles and hands them one by one to a sink,
 * storing no mesh. The box goes through EmitPrism; sphere, cylinder and cone describe a profile of
 * rings and let EmitLathe turn it about the y axis. The icosphere is subdivided on its own. The
 * outline functions return points in x and z that EmitGroundFan can fill. Winding follows from the
 * order of the input points, so a profile or outline given backwards comes out facing inwards.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace engine::render {

namespace {

constexpr float Tau = 2.0F * std::numbers::pi_v<float>;

glm::vec3 At(glm::vec2 p, float z) { return {p.x, p.y, z}; }

}  // namespace

// The outline lies in x and y, counter-clockwise seen from +z, and the solid is centred on z = 0.
// Both caps are fans from the first point, so the outline has to be convex or at least wholly
// visible from that point.
void EmitPrism(const TriangleSink& sink, std::span<const glm::vec2> outline, float depth, glm::vec3 colour) {
    const float z0 = -depth / 2;
    const float z1 = depth / 2;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % n];
        sink(At(a, z1), At(a, z0), At(b, z0), colour);
        sink(At(a, z1), At(b, z0), At(b, z1), colour);
        // The edges touching outline[0] would give cap triangles with no area. A square therefore
        // gets two triangles a cap, from i = 1 and i = 2.
        if (i > 0 && i + 1 < n) {
            sink(At(outline[0], z1), At(a, z1), At(b, z1), colour);
            // The last two corners are swapped against the front cap so that this one faces -z.
            sink(At(outline[0], z0), At(b, z0), At(a, z0), colour);
        }
    }
}

void EmitBox(const TriangleSink& sink, glm::vec3 size, glm::vec3 colour) {
    const float w = size.x / 2;
    // The box stands on y = 0 and is centred in x and z.
    const std::array<glm::vec2, 4> outline{{{-w, 0}, {w, 0}, {w, size.y}, {-w, size.y}}};
    EmitPrism(sink, outline, size.z, colour);
}

// Rings must run from the bottom up along the outside for the faces to point outwards. Fewer than
// two rings emit nothing, and fewer than three segments are raised to three.
void EmitLathe(const TriangleSink& sink, std::span<const LatheRing> rings, int segments, float stave) {
    segments = std::max(segments, 3);
    auto point = [](float angle, const LatheRing& ring) {
        // The minus on z makes growing angles run counter-clockwise seen from above, which the
        // winding below relies on.
        return glm::vec3(ring.radius * std::cos(angle), ring.y, -ring.radius * std::sin(angle));
    };
    for (int i = 0; i < segments; ++i) {
        const float a = Tau * static_cast<float>(i) / static_cast<float>(segments);
        const float b = Tau * static_cast<float>(i + 1) / static_cast<float>(segments);
        // Odd segments are darkened by the stave share: 0.1 leaves them at 0.9 of the colour, and
        // 0 makes the surface even. With an odd number of segments the first and last, both light,
        // meet.
        const float shade = (i & 1) != 0 ? 1.0F - stave : 1.0F;
        for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
            // A band takes the colour of the ring it starts from, so the last ring gives its
            // position but no colour.
            const glm::vec3 colour = rings[j].colour * shade;
            const glm::vec3 p0 = point(a, rings[j]);
            const glm::vec3 p1 = point(b, rings[j]);
            const glm::vec3 p2 = point(b, rings[j + 1]);
            const glm::vec3 p3 = point(a, rings[j + 1]);
            sink(p0, p1, p2, colour);
            sink(p0, p2, p3, colour);
        }
    }
}

void EmitSphere(const TriangleSink& sink, float radius, int segments, int rings, float squash, glm::vec3 colour) {
    rings = std::max(rings, 2);
    std::vector<LatheRing> profile;
    for (int j = 0; j <= rings; ++j) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(rings);
        // The sine of pi in floats is not quite zero. Setting both poles to exactly 0 makes their
        // points coincide, so a sink can recognise the empty triangles.
        const float r = (j % rings) != 0 ? radius * std::sin(t) : 0.0F;
        // Starts at -radius * squash and climbs, the order EmitLathe needs.
        profile.push_back({r, -radius * squash * std::cos(t), colour});
    }
    EmitLathe(sink, profile, segments, 0);
}

// Starts from the 20 faces of an icosahedron and splits each into four a level: 80, 320, then 1280
// at detail 3, where the clamp stops the growth.
void EmitIcosphere(const TriangleSink& sink, float radius, int detail, float squash, glm::vec3 colour) {
    const float t = (1.0F + std::sqrt(5.0F)) / 2.0F;
    std::vector<glm::vec3> points{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<glm::ivec3> faces{{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                  {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                  {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (glm::vec3& p : points) {
        p = glm::normalize(p);
    }
    for (int level = 0; level < std::clamp(detail, 0, 3); ++level) {
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            // Neighbouring faces walk their shared edge in opposite directions. Ordering the two
            // indices gives both the same key, so the edge gets one middle point.
            const auto key = std::minmax(a, b);
            // The index is taken before the point is appended, so it is the place the new point
            // will have.
            auto [found, added] = middles.try_emplace(key, static_cast<int>(points.size()));
            if (added) {
                points.push_back(
                    glm::normalize(points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]));
            }
            return found->second;
        };
        std::vector<glm::ivec3> finer;
        for (const glm::ivec3& f : faces) {
            const int ab = middle(f.x, f.y);
            const int bc = middle(f.y, f.z);
            const int ca = middle(f.z, f.x);
            // Three corner triangles and the central one, all in the winding of the face they
            // replace.
            finer.insert(finer.end(), {{f.x, ab, ca}, {f.y, bc, ab}, {f.z, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    // Applied after subdividing, because the middles are pushed out onto a unit sphere.
    const glm::vec3 stretch{radius, radius * squash, radius};
    for (const glm::ivec3& f : faces) {
        sink(points[static_cast<std::size_t>(f.x)] * stretch, points[static_cast<std::size_t>(f.y)] * stretch,
             points[static_cast<std::size_t>(f.z)] * stretch, colour);
    }
}

void EmitCylinder(const TriangleSink& sink, float radius, float height, int segments, glm::vec3 colour) {
    // The profile leaves the axis along the base, climbs the side and returns to the axis, which
    // closes both ends.
    const std::array<LatheRing, 4> profile{
        {{0, 0, colour}, {radius, 0, colour}, {radius, height, colour}, {0, height, colour}}};
    EmitLathe(sink, profile, segments, 0);
}

void EmitCone(const TriangleSink& sink, float radius, float height, int segments, glm::vec3 colour) {
    const std::array<LatheRing, 3> profile{{{0, 0, colour}, {radius, 0, colour}, {0, height, colour}}};
    EmitLathe(sink, profile, segments, 0);
}

std::vector<glm::vec2> RoundedRectOutline(glm::vec2 size, float radius) {
    const glm::vec2 half = size / 2.0F;
    // A radius beyond half the shorter side would make the corners overlap: a 4 by 2 rectangle
    // with radius 3 gets 1.
    radius = std::clamp(radius, 0.0F, std::min(half.x, half.y));
    std::vector<glm::vec2> outline;
    // Corners from +x+z counter-clockwise seen from above (+y): the ground's z runs toward the viewer.
    const std::array<glm::vec2, 4> centres{{{half.x - radius, -half.y + radius},
                                            {-half.x + radius, -half.y + radius},
                                            {-half.x + radius, half.y - radius},
                                            {half.x - radius, half.y - radius}}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 4; ++i) {
            // Corner c sweeps the quarter turn from c * 90 degrees in four steps, so the outline
            // has 20 points. With radius 0 the five points of a corner coincide.
            const float a = (static_cast<float>(c) + static_cast<float>(i) / 4.0F) * Tau / 4.0F;
            outline.push_back(centres[static_cast<std::size_t>(c)] + radius * glm::vec2(std::cos(a), -std::sin(a)));
        }
    }
    return outline;
}

std::vector<glm::vec2> PatchOutline(float radius, float phase) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * Tau / 16.0F;
        // The two waves add up to at most 0.22, so the edge stays between 0.78 and 1.22 of the
        // radius. Both repeat over a full turn, which closes the outline without a jump.
        const float r = radius * (1.0F + 0.13F * std::sin(2 * a + phase) + 0.09F * std::sin(3 * a + phase * 2));
        outline.push_back({r * std::cos(a), -r * std::sin(a)});
    }
    return outline;
}

void EmitGroundFan(const TriangleSink& sink, std::span<const glm::vec2> outline, glm::vec3 colour) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty outline; fewer than
    // three points emit nothing.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        sink({outline[0].x, 0, outline[0].y}, {outline[i].x, 0, outline[i].y}, {outline[i + 1].x, 0, outline[i + 1].y},
             colour);
    }
}

}  // namespace engine::render

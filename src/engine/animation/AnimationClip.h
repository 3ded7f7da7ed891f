#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"

namespace engine {

struct VectorKey {
    float time = 0;
    glm::vec3 value{0.0F};
    void Describe(Fields& fields);
};

struct FlagKey {
    float time = 0;
    bool value = true;
    void Describe(Fields& fields);
};

/// The keys of one part of a model, named by its path below the animated object ("Lid", "Body/Wheel"; empty for the
/// object itself). Each list may be empty, and then the clip leaves that property alone.
struct ClipTrack {
    std::string path;
    std::vector<VectorKey> position;  // local position
    std::vector<VectorKey> rotation;  // local Euler angles, degrees
    std::vector<VectorKey> scale;     // local scale
    std::vector<FlagKey> active;
    void Describe(Fields& fields);
};

/// What a track sets at one moment.
struct PartPose {
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> euler;
    std::optional<glm::vec3> scale;
    std::optional<bool> active;
};

/// Keyframed movement of the named parts of a model: a lid that opens, a wheel that turns, a crate that appears.
/// Vectors are interpolated linearly between keys (Euler angles component by component, so a turn past 180 degrees
/// is written as such); the active flag holds each key's value until the next. Before the first key the first
/// value holds, after the last the last. Keys are kept in time order as listed.
class AnimationClip : public Asset {
public:
    /// Seconds of one run.
    float length = 1;
    std::vector<ClipTrack> tracks;

    static PartPose Sample(const ClipTrack& track, float time);
    void Describe(Fields& fields) override;
};

}  // namespace engine

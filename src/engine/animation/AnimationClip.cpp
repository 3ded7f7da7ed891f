/*
 * Reads keyframe lists at a given moment and lists the fields of clips, tracks and keys. Sample
 * asks each of a track's four lists for its value, and an empty list gives no value rather than a
 * default one. The searches are binary, so they depend on keys sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/GlmFields.h"

namespace engine {

namespace {

// Finds the first key strictly later than the time; a key exactly at the time counts as reached.
template <class Key>
auto After(const std::vector<Key>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

std::optional<glm::vec3> SampleVector(const std::vector<VectorKey>& keys, float time) {
    if (keys.empty()) {
        return std::nullopt;
    }
    auto next = After(keys, time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const VectorKey& before = *(next - 1);
    const float span = next->time - before.time;
    // With keys at 1 and 3 and time 1.5, t is 0.5 / 2 = 0.25. In sorted keys the span is above
    // zero, as before.time <= time < next->time.
    const float t = span > 0 ? (time - before.time) / span : 1.0F;
    return glm::mix(before.value, next->value, t);
}

std::optional<bool> SampleFlag(const std::vector<FlagKey>& keys, float time) {
    if (keys.empty()) {
        return std::nullopt;
    }
    auto next = After(keys, time);
    // Of several keys at the same time, the last listed wins.
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace

void VectorKey::Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
}

void FlagKey::Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
}

void ClipTrack::Describe(Fields& fields) {
    fields("path", path);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("active", active);
}

PartPose AnimationClip::Sample(const ClipTrack& track, float time) {
    return {SampleVector(track.position, time), SampleVector(track.rotation, time), SampleVector(track.scale, time),
            SampleFlag(track.active, time)};
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("tracks", tracks);
}

}  // namespace engine

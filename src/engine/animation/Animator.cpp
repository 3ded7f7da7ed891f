/*
 * Drives a state machine and writes the clip it plays onto the objects below the animator.
 * OnEnable puts the animator on the animation service's list; Evaluate then advances the machine
 * and calls Pose, which samples the clip, finds each track's part and sets what differs. The
 * controller is loaded on first use through Machine(), so parameters can be set before the first
 * frame.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SameBits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool SamePose(const PartPose& a, const PartPose& b) {
    return SameBits(a.position, b.position) && SameBits(a.euler, b.euler) && SameBits(a.scale, b.scale) &&
           a.active == b.active;
}

}  // namespace

void Animator::SetController(const AnimatorController& controller) {
    _controllerPath = controller.Path();
    Bind(controller);
}

// The machine is bound first, as it throws on a faulty controller; the cached parts and tracks are
// then still those of the old one. The tracks point into _parts, so both are cleared together.
void Animator::Bind(const AnimatorController& controller) {
    EngineServices& services = Object().GetScene().Services();
    _machine.Bind(
        controller, [&services](const std::string& type) { return services.types.Create<StateMachineBehaviour>(type); },
        [&services](const std::string& path) { return services.assets.Load<AnimationClip>(path); });
    _parts.clear();
    _posedClip = nullptr;
    _tracks.clear();
}

// With an empty path the machine stays unbound, and Evaluate then changes nothing. A failed load
// throws on every call, since nothing is bound until one succeeds.
AnimatorStateMachine& Animator::Machine() {
    if (!_machine.Bound() && !_controllerPath.empty()) {
        auto* controller = Object().GetScene().Services().assets.Load<AnimatorController>(_controllerPath);
        if (!controller) {
            throw std::runtime_error("no animator controller at \"" + _controllerPath + "\"");
        }
        Bind(*controller);
    }
    return _machine;
}

bool Animator::HasParameter(std::string_view name) { return Machine().HasParameter(name); }

const std::vector<AnimatorParameter>& Animator::Parameters() { return Machine().Parameters(); }

float Animator::ClipLength(std::string_view name) { return Machine().ClipLength(name).value_or(0.0F); }

void Animator::Evaluate(float delta) {
    Machine().Update(delta);
    Pose();
}

void Animator::Prepare(const AnimationClip& clip) {
    if (_posedClip == &clip && _tracks.size() == clip.tracks.size()) {
        return;
    }
    _posedClip = &clip;
    _tracks.clear();
    _tracks.reserve(clip.tracks.size());
    // New tracks that are not fixed start with an empty pose. If the old moment were kept, a new
    // clip starting at the same clip time, say 0, would be taken as sampled already.
    _sampledAt.reset();
    for (const ClipTrack& each : clip.tracks) {
        Ref<SceneObject>* entry = each.path.empty() ? nullptr : &_parts[each.path];
        const bool fixed =
            each.position.size() <= 1 && each.rotation.size() <= 1 && each.scale.size() <= 1 && each.active.size() <= 1;
        _tracks.push_back(Track{.entry = entry,
                                .part = entry ? *entry : nullptr,
                                .pose = fixed ? AnimationClip::Sample(each, 0) : PartPose{},
                                .fixed = fixed});
    }
}

// Brings the tracks' poses to the given moment without touching any object; Pose sets them.
void Animator::Sample(const AnimationClip& clip, float time) {
    Prepare(clip);
    // A clip samples the same at the same moment, as one held at its end does frame after frame; compared bit for
    // bit, so that a negative zero is sampled as itself.
    if (_sampledAt && SameBits(*_sampledAt, time)) {
        return;
    }
    for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
        Track& track = _tracks[index];
        if (!track.fixed) {
            const PartPose pose = AnimationClip::Sample(clip.tracks[index], time);
            if (!SamePose(pose, track.pose)) {
                track.pose = pose;
                // Forgetting the transform makes Pose write the new values even if nobody has
                // moved the part since.
                track.appliedTo = nullptr;
            }
        }
    }
    _sampledAt = time;
}

// Gives the object a track moves, or null if its path leads nowhere. It tries the track's own
// reference, then the shared entry, and only then searches the tree.
SceneObject* Animator::TrackPart(const AnimationClip& clip, std::size_t index) {
    Track& track = _tracks[index];
    if (!track.entry) {
        return &Object();
    }
    if (SceneObject* part = track.part.Get()) {
        return part;
    }
    Ref<SceneObject>& entry = *track.entry;
    if (!entry) {
        const std::uint64_t tree = Object().GetTransform().TreeChanges();
        if (track.unfoundAt == tree) {
            return nullptr;
        }
        Transform* found = Object().GetTransform().Find(clip.tracks[index].path);
        entry = found ? &found->Object() : nullptr;
        track.unfoundAt = found ? std::nullopt : std::optional(tree);
    }
    track.part = entry;
    // The part found may be another object than before, so the pose must be set on it afresh.
    track.appliedTo = nullptr;
    return entry.Get();
}

void Animator::Pose() {
    const AnimationClip* clip = _machine.CurrentClip();
    if (!clip) {
        return;
    }
    const float time = _machine.ClipTime();
    for (std::size_t index = 0; index < clip->tracks.size(); ++index) {
        // Again for each part: switching an earlier one on or off may have bound the animator anew.
        Sample(*clip, time);
        SceneObject* part = TrackPart(*clip, index);
        if (!part) {
            continue;  // a part the model lacks is left out, as a missing binding
        }
        Track& track = _tracks[index];
        Transform& transform = part->GetTransform();
        // A change made to the part by other code raises its count, so the pose is written over it
        // on the next frame.
        if (track.appliedTo != &transform || track.appliedChanges != transform.Changes()) {
            const PartPose& pose = track.pose;
            if (pose.position) {
                transform.SetLocalPosition(*pose.position);
            }
            if (pose.euler) {
                transform.SetLocalEuler(*pose.euler);
            }
            if (pose.scale) {
                transform.SetLocalScale(*pose.scale);
            }
            track.appliedTo = &transform;
            // Read after the setters, so that the animator's own writes do not look like a foreign
            // change next frame.
            track.appliedChanges = transform.Changes();
        }
        const std::optional<bool> active = track.pose.active;  // read before: switching the part may bind anew
        // The flag is ignored on the animator's own object: switched off, it would leave the
        // service's list and no later key could switch it on again.
        if (active && part != &Object()) {
            part->SetActive(*active);
        }
    }
}

void Animator::Describe(Fields& fields) { fields("controller", _controllerPath); }

void Animator::OnEnable() {
    if (!_animation) {
        Animation& animation = Object().GetScene().Services().animation;
        animation.Add(*this);
        _animation = &animation;
    }
}

// The machine forgets its state and parameter values, but stays bound and keeps the parts already
// found.
void Animator::OnDisable() {
    if (Animation* animation = _animation.Get()) {
        animation->Remove(*this);
    }
    _animation = nullptr;
    _machine.Reset();
}

// After OnDisable the reference is empty and nothing is left to do; otherwise the service would
// keep a pointer to a destroyed animator.
Animator::~Animator() {
    if (Animation* animation = _animation.Get()) {
        animation->Remove(*this);
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animation;
class SceneObject;

/// Plays an animator controller on its object: the animation service updates it once a frame, and after each update
/// the current state's clip is sampled onto the named parts below the object. The controller comes from the asset
/// named in `controller`, or is set in code. Switching the animator or its object off starts it over: on again, it
/// enters the default state with the parameters at their defaults.
class Animator : public Component {
public:
    const AnimatorController* Controller() const { return _machine.Controller(); }
    /// Binds `controller` now; it must outlive the animator (assets do).
    void SetController(const AnimatorController& controller);

    bool HasParameter(std::string_view name);
    const std::vector<AnimatorParameter>& Parameters();
    void SetFloat(std::string_view name, float value) { Machine().SetFloat(name, value); }
    float GetFloat(std::string_view name) { return Machine().GetFloat(name); }
    void SetInteger(std::string_view name, std::int32_t value) { Machine().SetInteger(name, value); }
    std::int32_t GetInteger(std::string_view name) { return Machine().GetInteger(name); }
    void SetBool(std::string_view name, bool value) { Machine().SetBool(name, value); }
    bool GetBool(std::string_view name) { return Machine().GetBool(name); }
    void SetTrigger(std::string_view name) { Machine().SetTrigger(name); }
    void ResetTrigger(std::string_view name) { Machine().ResetTrigger(name); }

    void Play(std::string_view state, float normalizedTime = 0) { Machine().Play(state, normalizedTime); }
    AnimatorStateInfo CurrentState() const { return _machine.CurrentState(); }
    /// The length in seconds of the controller's clip of that name; zero when there is none.
    float ClipLength(std::string_view name);

    template <class T>
    std::vector<T*> GetBehaviours() {
        return Machine().GetBehaviours<T>();
    }
    template <class T>
    T* GetBehaviour() {
        return Machine().GetBehaviour<T>();
    }

    /// One frame: the state machine, then the pose of the parts.
    void Evaluate(float delta);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    AnimatorStateMachine& Machine();
    void Bind(const AnimatorController& controller);
    void Prepare(const AnimationClip& clip);
    void Sample(const AnimationClip& clip, float time);
    SceneObject* TrackPart(const AnimationClip& clip, std::size_t index);
    void Pose();

    std::string _controllerPath;
    AnimatorStateMachine _machine;
    // A part stays bound to its path while it lives; the map holds the bindings.
    std::unordered_map<std::string, Ref<SceneObject>> _parts;
    // What is kept of each track of the clip posed last, side by side, as a frame walks them all:
    // - its binding, so that a frame looks no path up: no entry for the object itself. The map's entries stay where
    //   they are while it is not cleared, and clearing it clears these. A track keeps a copy of its entry's part, so
    //   that a frame reads the entry only once that part is gone. A path that led nowhere is looked up again only
    //   once the tree below the object has changed;
    // - its pose as last sampled. A track with at most one key a property (`fixed`) is the same at every moment and
    //   is sampled once;
    // - the transform its pose was last set on and that one's count of changes just after; while both are the same
    //   and the pose sampled since is the same bit for bit, setting it again would change nothing, and is left out.
    struct Track {
        Ref<SceneObject>* entry = nullptr;
        Ref<SceneObject> part;
        std::optional<std::uint64_t> unfoundAt;  // the tree's count of changes when the path last led nowhere
        PartPose pose;
        bool fixed = false;
        const Transform* appliedTo = nullptr;
        std::uint64_t appliedChanges = 0;
    };
    const AnimationClip* _posedClip = nullptr;
    std::vector<Track> _tracks;
    std::optional<float> _sampledAt;  // the clip time the poses were sampled at
    Ref<Animation> _animation;
};

}  // namespace engine

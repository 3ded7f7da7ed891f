#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routines.h"

namespace engine {

class Container;
class SceneObject;
class Transform;
class Collider;

/// Which per-frame callbacks a component takes part in. Components that do nothing each frame cost nothing each
/// frame, so a component names what it needs in its constructor.
enum class Frames : std::uint8_t { None = 0, Update = 1, LateUpdate = 2, Both = 3 };

/// The three trigger callbacks, as bits.
enum class TriggerCall : std::uint8_t { Enter = 1, Stay = 2, Exit = 4 };

/// A piece of behaviour on a scene object. It belongs to its object, which belongs to the scene tree; others hold
/// `Ref<T>` to it. The engine calls, in this order:
/// - `Inject` with the container of the object's context, when the object is made from a template or a scene file
///   (a component takes its dependencies here, usually by `container.Call(*this, &T::Construct)`);
/// - `Awake` at the object's first activation; `OnEnable` and `OnDisable` as it turns on and off in the hierarchy;
/// - `Start` once, on the first frame it is active, before that frame's input;
/// - `Update` and `LateUpdate` each frame while active, if asked for;
/// - `OnDestroy` at the end of the frame in which its object was destroyed.
/// An exception from any of these ends only that call; the engine reports it.
/// Editor-set fields are listed in `Describe`, which serves scene files, templates and copies.
class Component : public Owner {
public:
    explicit Component(Frames frames = Frames::None) : _frames(frames) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool ActiveAndEnabled() const;
    Frames FrameCallbacks() const { return _frames; }
    /// What a layer has tagged this component as (bits that layer defines), so that a pass over every object each
    /// frame finds its own components by a bit test rather than a cast.
    std::uint32_t Kinds() const { return _kinds; }

    virtual void Describe(Fields&) {}
    virtual void Inject(Container&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    /// These do nothing here. A call that reaches this class rather than an override shows that the component does
    /// not hear that callback, so it is marked and the physics step passes it by from then on; an override need not
    /// (and should not) call these.
    virtual void OnTriggerEnter(Collider&) { Unheard(TriggerCall::Enter); }
    virtual void OnTriggerStay(Collider&) { Unheard(TriggerCall::Stay); }
    virtual void OnTriggerExit(Collider&) { Unheard(TriggerCall::Exit); }
    /// False once the call has been found to do nothing on this component.
    bool Hears(TriggerCall call) const { return (_unheard & static_cast<std::uint8_t>(call)) == 0; }

    /// A routine hosted on this component: it ends when the object is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    void AddKinds(std::uint32_t kinds) { _kinds |= kinds; }

private:
    void Unheard(TriggerCall call) { _unheard |= static_cast<std::uint8_t>(call); }

    friend class SceneObject;
    friend class Scene;
    SceneObject* _object = nullptr;
    Frames _frames;
    std::uint32_t _kinds = 0;
    std::uint8_t _unheard = 0;  // trigger calls found to do nothing
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // between `OnEnable` and `OnDisable`
    bool _started = false;
};

}  // namespace engine

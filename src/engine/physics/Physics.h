#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"

namespace engine {

class SceneObject;

/// What a ray met first.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0F};
    float distance = 0;
};

/// The world's colliders, for two questions: which object does a ray meet first, and who is inside which trigger.
/// Triggers are worked out once a frame in `Step`, after navigation has moved the agents: every pair of colliders on
/// different objects of which at least one is a trigger is tried, and the components of both objects hear
/// `OnTriggerEnter` on the first step of an overlap (also one present when a collider is switched on),
/// `OnTriggerStay` on each later step, and `OnTriggerExit` when it ends or a collider leaves the world. The calls
/// reach every component of the object, enabled or not, so a disabled listener still keeps its bookkeeping right;
/// a component whose callback was once found to be the empty one of `Component` is passed by, and so is an object
/// none of whose components hears it until a component is added. Stays are the many calls: one is built only for a
/// pair of which an object has a component that may hear it as the step begins (see `StayRelay`).
/// An exception from a callback ends that call only.
class Physics : public Owner {
public:
    /// Objects on this layer are never hit by rays.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFU;
    static constexpr float DefaultRayDistance = 1000.0F;

    explicit Physics(Diagnostics& diagnostics);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    void Step();

    /// The nearest collider the ray enters within `maxDistance`, among those whose layer is in `layerMask`; triggers
    /// count, switched-off colliders do not. Equal distances go to the collider that joined first.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = DefaultRayDistance,
                                      std::uint32_t layerMask = AllLayers) const;

    /// Whether the two were inside each other at the last step.
    bool Touching(const Collider& a, const Collider& b) const;
    std::size_t ColliderCount() const { return _bodies.size(); }

private:
    friend class Collider;
    physics::BodyId Add(Collider& collider);
    void Remove(physics::BodyId body, bool notify);
    void Dispatch(const std::vector<physics::TriggerEvent>& events);
    void Notify(Collider& self, physics::TriggerPhase phase, Collider& other);
    Collider* Find(physics::BodyId body) const;

    /// A collider of the world, with its shape as the last step worked it out. A collider whose object's matrix and
    /// own fields are as they were keeps its shape; one that was in the world at the last step, is still of the same
    /// kind and has kept its shape overlaps as it did then, so the many colliders that stand still are neither worked
    /// out again nor tried against each other.
    struct Body {
        physics::BodyId id;
        Collider* collider;
        glm::mat4 matrix{0.0F};    // the object's, when the shape was worked out
        std::uint64_t fields = 0;  // the collider's revision then
        WorldShape shape;
        Bounds bounds;
        bool known = false;    // the shape has been worked out
        bool seen = false;     // in the world at the last step
        bool trigger = false;  // as the last step saw it
    };

    /// A collider in the world at this step.
    struct Live {
        std::size_t body;  // its place in `_bodies`
        const SceneObject* object;
        Bounds bounds;
        bool trigger;
        bool still;
    };
    /// A collider's reach across x, for the sweep.
    struct Span {
        double left;
        double right;
        std::size_t index;
    };

    /// Up to this many colliders moved, each is tried against every other it may touch (a moved trigger against every
    /// collider, any other against the triggers, as a pair needs one); more, and a sweep along x finds the pairs worth
    /// trying. Both find the same overlaps.
    static constexpr std::size_t FewMoved = 16;
    void TryMoved(std::vector<std::pair<physics::BodyId, physics::BodyId>>& found) const;
    void Sweep(std::vector<std::pair<physics::BodyId, physics::BodyId>>& found);
    /// Whether two live colliders may overlap: a pair needs a trigger, two objects and bounds that meet. Most pairs
    /// tried fail here, so it is asked before `Try`.
    static bool MayTouch(const Live& a, const Live& b);
    /// Adds the pair of the live colliders at `first` and `second` (the first to join first) if their shapes overlap.
    void Try(std::size_t first, std::size_t second,
             std::vector<std::pair<physics::BodyId, physics::BodyId>>& found) const;
    bool ListensToStay(const SceneObject& object) const;

    Diagnostics& _diagnostics;
    // Ids rise with joining, so this is joining order and sorted.
    std::vector<Body> _bodies;
    // The step's own lists, kept from step to step so that they need not grow again.
    std::vector<Live> _live;
    std::vector<std::size_t> _triggers;  // the live triggers, as places in `_live`, in order
    std::vector<Span> _spans;
    std::vector<physics::BodyId> _moved;  // the bodies not in the world or not still, in order of ids
    std::vector<std::pair<physics::BodyId, physics::BodyId>> _found;  // overlaps of those that moved
    std::vector<physics::BodyId> _listening;  // the bodies whose objects have someone to tell of a stay, in order
    // The components told of one trigger event, a list for each depth of events raised inside a callback.
    std::vector<std::vector<Component*>> _listeners;
    std::size_t _notifying = 0;
    physics::TriggerTracker _tracker;
    physics::BodyId _nextId = 1;
    std::uint64_t _removals = 0;  // colliders that have left, so that one looked up before is known to be still here
};

}  // namespace engine

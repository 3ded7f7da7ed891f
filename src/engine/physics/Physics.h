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
/// none of whose components hears it until a component is added.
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

    /// A collider as the last step saw it, in order of ids: a pair of which neither has moved or changed overlaps
    /// as it did then, so the shapes of the many colliders that stand still are not tried against each other again.
    struct Seen {
        physics::BodyId body;
        bool trigger;
        WorldShape shape;
    };

    /// A collider in the world at this step.
    struct Live {
        physics::BodyId body;
        const SceneObject* object;
        bool trigger;
        WorldShape shape;
        Bounds bounds;
        bool still;  // as the last step saw it
    };
    /// A collider's reach across x, for the sweep.
    struct Span {
        double left;
        double right;
        std::size_t index;
    };

    Diagnostics& _diagnostics;
    std::vector<Seen> _seen;
    // The step's own lists, kept from step to step so that they need not grow again.
    std::vector<Seen> _seenNow;
    std::vector<Live> _live;
    std::vector<Span> _spans;
    std::vector<physics::BodyId> _moved;  // those of the list not in the world or not still, in order of ids
    // Ids rise with joining, so this is joining order and sorted; flat, as it is looked up for every event.
    std::vector<std::pair<physics::BodyId, Collider*>> _bodies;
    // The components told of one trigger event, a list for each depth of events raised inside a callback.
    std::vector<std::vector<Component*>> _listeners;
    std::size_t _notifying = 0;
    physics::TriggerTracker _tracker;
    physics::BodyId _nextId = 1;
    std::uint64_t _removals = 0;  // colliders that have left, so that one looked up before is known to be still here
};

}  // namespace engine

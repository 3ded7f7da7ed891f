#include "engine/physics/Physics.h"

#include <limits>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool InWorld(const Collider& collider) { return collider.ActiveAndEnabled() && !collider.Object().Destroying(); }

bool Overlap(const WorldShape& a, const WorldShape& b) {
    return std::visit(
        [](const auto& x, const auto& y) {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, physics::Sphere> && std::is_same_v<Y, physics::OrientedBox>) {
                return physics::Overlaps(y, x);
            } else {
                return physics::Overlaps(x, y);
            }
        },
        a, b);
}

void Notify(Diagnostics& diagnostics, Collider& self, physics::TriggerPhase phase, Collider& other) {
    std::vector<Component*> listeners;
    for (const auto& component : self.Object().Components()) {
        listeners.push_back(component.get());
    }
    for (Component* listener : listeners) {
        if (!listener->GetLife()->alive) {
            continue;  // already destroyed earlier in this frame's collection
        }
        switch (phase) {
            case physics::TriggerPhase::Enter:
                diagnostics.Guard("OnTriggerEnter", [&] { listener->OnTriggerEnter(other); });
                break;
            case physics::TriggerPhase::Stay:
                diagnostics.Guard("OnTriggerStay", [&] { listener->OnTriggerStay(other); });
                break;
            case physics::TriggerPhase::Exit:
                diagnostics.Guard("OnTriggerExit", [&] { listener->OnTriggerExit(other); });
                break;
        }
    }
}

}  // namespace

Physics::Physics(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

Physics::~Physics() = default;

physics::BodyId Physics::Add(Collider& collider) {
    const physics::BodyId body = _nextId++;
    _bodies.emplace(body, &collider);
    return body;
}

void Physics::Remove(physics::BodyId body, bool notify) {
    std::vector<physics::TriggerEvent> events;
    _tracker.Remove(body, events);
    if (notify) {
        Dispatch(events);  // the leaving collider is still found while its exits are told
    }
    _bodies.erase(body);
}

Collider* Physics::Find(physics::BodyId body) const {
    auto found = _bodies.find(body);
    return found == _bodies.end() ? nullptr : found->second;
}

void Physics::Step() {
    struct Live {
        physics::BodyId body;
        const SceneObject* object;
        bool trigger;
        WorldShape shape;
        Bounds bounds;
    };
    std::vector<Live> live;
    for (const auto& [body, collider] : _bodies) {
        if (InWorld(*collider)) {
            WorldShape shape = collider->Shape();
            const Bounds bounds = std::visit([](const auto& s) { return s.WorldBounds(); }, shape);
            live.push_back({body, &collider->Object(), collider->IsTrigger(), shape, bounds});
        }
    }
    std::vector<std::pair<physics::BodyId, physics::BodyId>> overlapping;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Live& a = live[i];
            const Live& b = live[j];
            if ((a.trigger || b.trigger) && a.object != b.object && a.bounds.Intersects(b.bounds) &&
                Overlap(a.shape, b.shape)) {
                overlapping.emplace_back(a.body, b.body);
            }
        }
    }
    std::vector<physics::TriggerEvent> events;
    _tracker.Step(std::move(overlapping), events);
    Dispatch(events);
}

void Physics::Dispatch(const std::vector<physics::TriggerEvent>& events) {
    for (const physics::TriggerEvent& event : events) {
        // Either may have left in an earlier callback; its exits were told then.
        Collider* a = Find(event.a);
        Collider* b = Find(event.b);
        if (!a || !b) {
            continue;
        }
        Notify(_diagnostics, *a, event.phase, *b);
        if ((b = Find(event.b)) && (a = Find(event.a))) {
            Notify(_diagnostics, *b, event.phase, *a);
        }
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    if (glm::length(ray.direction) <= 0) {
        return std::nullopt;
    }
    std::optional<RaycastHit> best;
    for (const auto& [body, collider] : _bodies) {
        const int layer = collider->Layer();
        if (!InWorld(*collider) || layer == IgnoreRaycastLayer || layer < 0 || layer > 31 ||
            (layerMask & (1U << static_cast<unsigned>(layer))) == 0) {
            continue;
        }
        const std::optional<float> distance =
            std::visit([&](const auto& shape) { return physics::Intersect(ray, shape); }, collider->Shape());
        if (distance && *distance <= maxDistance && (!best || *distance < best->distance)) {
            best = RaycastHit{collider, ray.At(*distance), *distance};
        }
    }
    return best;
}

bool Physics::Touching(const Collider& a, const Collider& b) const {
    return a._body != 0 && b._body != 0 && _tracker.Inside(a._body, b._body);
}

}  // namespace engine

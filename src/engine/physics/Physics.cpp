/*
 * Keeps the world's colliders in joining order and works out from them which overlaps begin, last
 * or end, and what a ray meets first. Step refreshes the kept shapes, lists the bodies that moved,
 * finds their overlaps by direct trial or by a sweep, and gives both lists to the tracker, whose
 * events Dispatch passes to the two objects concerned. Callbacks may take colliders out meanwhile,
 * so events name bodies by id and the ids are looked up as they are told. Raycast asks colliders
 * for their shapes afresh and does not depend on the last step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/StayRelay.h"
#include "engine/runtime/SameBits.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// An object being destroyed counts as out even while its collider still reads as active.
bool InWorld(const Collider& collider) { return collider.ActiveAndEnabled() && !collider.Object().Destroying(); }

bool Overlap(const WorldShape& a, const WorldShape& b) {
    return std::visit(
        [](const auto& x, const auto& y) {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            // The mixed test takes the box first, so a sphere and a box are swapped; overlap is
            // the same either way round.
            if constexpr (std::is_same_v<X, physics::Sphere> && std::is_same_v<Y, physics::OrientedBox>) {
                return physics::Overlaps(y, x);
            } else {
                return physics::Overlaps(x, y);
            }
        },
        a, b);
}

TriggerCall Call(physics::TriggerPhase phase) {
    switch (phase) {
        case physics::TriggerPhase::Enter:
            return TriggerCall::Enter;
        case physics::TriggerPhase::Stay:
            return TriggerCall::Stay;
        case physics::TriggerPhase::Exit:
            break;
    }
    return TriggerCall::Exit;
}

// Compares exactly, so the slightest change counts as movement. A setter given the value already
// held raises the revision but leaves the shape equal here, and the body may stay still.
bool Same(const WorldShape& a, const WorldShape& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* box = std::get_if<physics::OrientedBox>(&a)) {
        const auto& other = std::get<physics::OrientedBox>(b);
        return box->center == other.center && box->axes == other.axes && box->half == other.half;
    }
    const auto& sphere = std::get<physics::Sphere>(a);
    const auto& other = std::get<physics::Sphere>(b);
    return sphere.center == other.center && sphere.radius == other.radius;
}

}  // namespace

Physics::Physics(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

Physics::~Physics() = default;

// Ids rise and new bodies go to the end, which keeps `_bodies` sorted for the binary search in
// `Find`. Counting starts at 1, so 0 can mean a collider outside the world.
physics::BodyId Physics::Add(Collider& collider) {
    const physics::BodyId body = _nextId++;
    _bodies.push_back({.id = body, .collider = &collider});
    return body;
}

void Physics::Remove(physics::BodyId body, bool notify) {
    std::vector<physics::TriggerEvent> events;
    _tracker.Remove(body, events);
    if (notify) {
        Dispatch(events);  // the leaving collider is still found while its exits are told
    }
    // Erased by id, not by a place found earlier, as the callbacks above may have changed the
    // list. Erasing keeps the order of the rest.
    std::erase_if(_bodies, [body](const Body& entry) { return entry.id == body; });
    ++_removals;
}

Collider* Physics::Find(physics::BodyId body) const {
    // The search yields the first id not below `body`, so the id must still be compared: among 1,
    // 4 and 7, looking for 5 lands on 7 and gives null.
    auto found = std::ranges::lower_bound(_bodies, body, {}, &Body::id);
    return found == _bodies.end() || found->id != body ? nullptr : found->collider;
}

bool Physics::ListensToStay(const SceneObject& object) const {
    // A set bit records that no component of the object hears stays, which spares walking them
    // again.
    if ((object._unheardTriggers & static_cast<std::uint8_t>(TriggerCall::Stay)) != 0) {
        return false;
    }
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        // A relay hears stays on behalf of others, so it is asked whether it has a listener just
        // now; other components answer for themselves.
        return (component->Kinds() & StayRelay::Kind) != 0 ? static_cast<const StayRelay&>(*component).ListensToStay()
                                                           : component->Hears(TriggerCall::Stay);
    });
}

void Physics::Step() {
    std::vector<Live>& live = _live;
    live.clear();
    _triggers.clear();
    std::vector<physics::BodyId>& moved = _moved;
    moved.clear();
    std::vector<physics::BodyId>& listening = _listening;
    listening.clear();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Body& body = _bodies[i];
        const Collider& collider = *body.collider;
        if (!InWorld(collider)) {
            // A body that is out is reported as moved and gets no live entry, so no overlap is
            // found for it in this step. With `seen` cleared it cannot count as still on its
            // return, and its pairs are tried anew.
            body.seen = false;
            moved.push_back(body.id);
            continue;
        }
        const bool trigger = collider.IsTrigger();
        // Turning a solid into a trigger or back changes which pairs it can form, so it counts as
        // moved even where it stands.
        bool still = body.seen && body.trigger == trigger;
        const glm::mat4& matrix = collider.Object().GetTransform().LocalToWorld();
        if (!body.known || body.fields != collider._revision || !SameBits(body.matrix, matrix)) {
            WorldShape shape = collider.Shape();
            // Must come before `body.shape` is overwritten, as it compares the old shape with the
            // new. `known` keeps a new body's default shape out of the comparison.
            still = still && body.known && Same(body.shape, shape);
            body.bounds = std::visit([](const auto& s) { return s.WorldBounds(); }, shape);
            body.shape = shape;
            body.matrix = matrix;
            body.fields = collider._revision;
            body.known = true;
        }
        body.seen = true;
        body.trigger = trigger;
        const SceneObject& object = collider.Object();
        if (trigger) {
            _triggers.push_back(live.size());
        }
        live.push_back({i, &object, body.bounds, trigger, still});
        if (!still) {
            moved.push_back(body.id);
        }
        // Bodies are walked in order of ids, so `listening` and `moved` come out sorted.
        if (ListensToStay(object)) {
            listening.push_back(body.id);
        }
    }
    // A pair of which neither body moved, changed or left overlaps as it did: only pairs with one that did are tried.
    std::vector<std::pair<physics::BodyId, physics::BodyId>>& found = _found;
    // The last step passed this list on by move, so it is cleared before use, whatever was left in
    // it.
    found.clear();
    // Bodies out of the world count towards the limit too: 16 entries are still tried directly, 17
    // go to the sweep.
    if (moved.size() <= FewMoved) {
        TryMoved(found);
    } else if (!moved.empty()) {
        Sweep(found);
    }
    std::vector<physics::TriggerEvent> events;
    _tracker.Step(moved, std::move(found), listening, events);
    // Callbacks run last, when no loop over `_bodies` is open and the places kept in `_live` are
    // no longer needed, so colliders may join or leave in them.
    Dispatch(events);
}

bool Physics::MayTouch(const Live& a, const Live& b) {
    return (a.trigger || b.trigger) && a.object != b.object && a.bounds.Intersects(b.bounds);
}

void Physics::TryMoved(std::vector<std::pair<physics::BodyId, physics::BodyId>>& found) const {
    const std::vector<Live>& live = _live;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i].still) {
            continue;
        }
        // Each pair once: two that both moved are tried from the first. A pair needs a trigger, so a moved trigger
        // is tried against every collider and any other mover against the triggers alone.
        auto tryWith = [&](std::size_t j) {
            const std::size_t first = std::min(i, j);
            const std::size_t second = std::max(i, j);
            // With movers at 2 and 5, the pair is tried from 2 and passed by from 5. A still one
            // at 1 is tried from both, as it has no turn of its own.
            if (j != i && (live[j].still || j > i) && MayTouch(live[first], live[second])) {
                Try(first, second, found);
            }
        };
        if (live[i].trigger) {
            for (std::size_t j = 0; j < live.size(); ++j) {
                tryWith(j);
            }
        } else {
            for (const std::size_t j : _triggers) {
                tryWith(j);
            }
        }
    }
}

void Physics::Try(std::size_t first, std::size_t second,
                  std::vector<std::pair<physics::BodyId, physics::BodyId>>& found) const {
    // The one that joined first goes first, as the shape tests were always asked.
    const Body& x = _bodies[_live[first].body];
    const Body& y = _bodies[_live[second].body];
    if (Overlap(x.shape, y.shape)) {
        found.emplace_back(x.id, y.id);
    }
}

void Physics::Sweep(std::vector<std::pair<physics::BodyId, physics::BodyId>>& found) {
    // Sweep along x: only pairs whose spans across x meet are tried. The spans are widened by a hair more than the
    // rounding of `Intersects`, so that no pair it would accept is skipped; it still decides, as does the shape test.
    const std::vector<Live>& live = _live;
    std::vector<Span>& spans = _spans;
    spans.clear();
    double widest = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const Bounds& bounds = live[i].bounds;
        const double centre = bounds.center.x;
        const double extent = std::abs(static_cast<double>(bounds.extents.x));
        if (!std::isnan(centre) && !std::isnan(extent)) {  // a span of no number meets nothing
            spans.push_back({centre - extent, centre + extent, i});
            widest = std::max(widest, std::abs(centre) + extent);
        }
    }
    // Float rounding grows with the coordinates, so the slack does too: a widest reach of 1000
    // gives about 0.01. The small constant keeps it above zero when everything lies at the origin.
    const double slack = 1e-5 * widest + 1e-9;
    // Sorted by left end, so the inner loop can stop at the first span that starts too far right.
    // For spans 0 to 2, 1 to 5 and 3 to 4, the first tries the second and stops at the third; the
    // second then tries the third.
    std::ranges::sort(spans, [](const Span& a, const Span& b) { return a.left < b.left; });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size() && spans[j].left <= spans[i].right + slack; ++j) {
            // Sorting has mixed the joining order, so it is restored from the places in `_live`.
            const std::size_t first = std::min(spans[i].index, spans[j].index);
            const std::size_t second = std::max(spans[i].index, spans[j].index);
            if (!(live[first].still && live[second].still) && MayTouch(live[first], live[second])) {
                Try(first, second, found);
            }
        }
    }
}

void Physics::Dispatch(const std::vector<physics::TriggerEvent>& events) {
    // Events come in runs of the same first body, so the last one found is kept while no collider has left since.
    physics::BodyId lastBody = 0;
    // No collider has id 0, so null is the right answer for the starting `lastBody`.
    Collider* last = nullptr;
    std::uint64_t lastRemovals = _removals;
    auto find = [&](physics::BodyId body) {
        if (body != lastBody || _removals != lastRemovals) {
            last = Find(body);
            lastBody = body;
            lastRemovals = _removals;
        }
        return last;
    };
    for (const physics::TriggerEvent& event : events) {
        // Either may have left in an earlier callback; its exits were told then.
        Collider* a = find(event.a);
        // Looked up directly, as going through `find` would push out the first body that the next
        // event is likely to share.
        Collider* b = Find(event.b);
        if (!a || !b) {
            continue;
        }
        const std::uint64_t removals = _removals;
        Notify(*a, event.phase, *b);
        // If a collider left during the first call, either pointer may be stale, so both are
        // looked up again. `a` is needed too, as it is handed to the other side.
        if (removals == _removals || ((b = Find(event.b)) && (a = Find(event.a)))) {
            Notify(*b, event.phase, *a);
        }
    }
}

void Physics::Notify(Collider& self, physics::TriggerPhase phase, Collider& other) {
    const TriggerCall call = Call(phase);
    SceneObject& object = self.Object();
    const auto bit = static_cast<std::uint8_t>(call);
    if ((object._unheardTriggers & bit) != 0) {
        return;
    }
    const auto& components = object.Components();
    if (std::ranges::none_of(components, [call](const auto& component) { return component->Hears(call); })) {
        object._unheardTriggers |= bit;  // most objects in a trigger have no component that does anything with it
        return;
    }
    if (_listeners.size() <= _notifying) {
        _listeners.emplace_back();
    }
    // The list is taken out while the callbacks run, so that one raised inside them uses a list of its own.
    std::vector<Component*> listeners = std::move(_listeners[_notifying]);
    ++_notifying;
    listeners.clear();
    // Gathered before the first call, so that a callback which adds a component does not disturb
    // the walk over them.
    for (const auto& component : components) {
        if (component->Hears(call)) {
            listeners.push_back(component.get());
        }
    }
    for (Component* listener : listeners) {
        if (!listener->GetLife()->alive) {
            continue;  // already destroyed earlier in this frame's collection
        }
        switch (phase) {
            case physics::TriggerPhase::Enter:
                _diagnostics.Guard("OnTriggerEnter", [&] { listener->OnTriggerEnter(other); });
                break;
            case physics::TriggerPhase::Stay:
                _diagnostics.Guard("OnTriggerStay", [&] { listener->OnTriggerStay(other); });
                break;
            case physics::TriggerPhase::Exit:
                _diagnostics.Guard("OnTriggerExit", [&] { listener->OnTriggerExit(other); });
                break;
        }
    }
    // Nested calls have brought the depth back to where it was, so the list returns to its own
    // slot with its capacity. The slot is reached by index because nested calls may have made
    // `_listeners` grow.
    --_notifying;
    _listeners[_notifying] = std::move(listeners);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    // Without a direction there is nothing to normalise, in the shape tests or in `Ray::At`.
    if (glm::length(ray.direction) <= 0) {
        return std::nullopt;
    }
    std::optional<RaycastHit> best;
    for (const Body& body : _bodies) {
        Collider* collider = body.collider;
        const int layer = collider->Layer();
        // The range is checked before the shift, which is undefined for 32 or more. Layer 5 tests
        // the mask's bit 0x20.
        if (!InWorld(*collider) || layer == IgnoreRaycastLayer || layer < 0 || layer > 31 ||
            (layerMask & (1U << static_cast<unsigned>(layer))) == 0) {
            continue;
        }
        const std::optional<float> distance =
            std::visit([&](const auto& shape) { return physics::Intersect(ray, shape); }, collider->Shape());
        // Strictly nearer, so on a tie the earlier body in joining order stays.
        if (distance && *distance <= maxDistance && (!best || *distance < best->distance)) {
            best = RaycastHit{collider, ray.At(*distance), *distance};
        }
    }
    return best;
}

// Answers from the tracker's pairs, so movement since the last step does not show. A collider
// outside the world has id 0 and touches nothing.
bool Physics::Touching(const Collider& a, const Collider& b) const {
    return a._body != 0 && b._body != 0 && _tracker.Inside(a._body, b._body);
}

}  // namespace engine

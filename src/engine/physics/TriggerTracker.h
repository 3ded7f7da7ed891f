#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::physics {

using BodyId = std::uint64_t;

enum class TriggerPhase : std::uint8_t { Enter, Stay, Exit };

/// One change in who is inside whom; `a` is the smaller id.
struct TriggerEvent {
    TriggerPhase phase;
    BodyId a;
    BodyId b;
    friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

/// Remembers which pairs of bodies were inside each other at the last step and turns each new step's overlaps into
/// enter, stay and exit events. It knows nothing of shapes or objects, so its rules can be read in one place:
/// - a pair that overlaps now and did not before enters; one that did before stays; one that no longer does exits;
/// - a step is told which bodies moved or changed, and the overlaps of those only: the others' pairs are kept;
/// - a body that leaves the world (switched off, destroyed) exits every pair it was in, at once;
/// - events come out exits first, then enters and stays, each in order of ids, so a step is reproducible;
/// - given a list of the bodies that listen to stays, a pair stays silently unless one of its bodies is in it.
class TriggerTracker {
public:
    /// Moves to the next step, in which a pair of which neither body is in `changed` (sorted) overlaps as it did,
    /// and the pairs with one that is are those of `found` (each once, in either order); appends the events, a stay
    /// only for a pair with a body in `listening` (sorted).
    void Step(const std::vector<BodyId>& changed, std::vector<std::pair<BodyId, BodyId>> found,
              const std::vector<BodyId>& listening, std::vector<TriggerEvent>& events);
    /// Forgets every pair of `body`, appending an exit for each.
    void Remove(BodyId body, std::vector<TriggerEvent>& events);

    bool Inside(BodyId a, BodyId b) const;
    std::size_t Count() const { return _pairs.size(); }
    /// The pairs inside each other at the last step, each smaller id first, sorted.
    const std::vector<std::pair<BodyId, BodyId>>& Pairs() const { return _pairs; }

private:
    void Merge(const std::vector<BodyId>& changed, const std::vector<std::pair<BodyId, BodyId>>& found,
               std::vector<TriggerEvent>& events);
    static bool Among(const std::vector<BodyId>& bodies, const std::pair<BodyId, BodyId>& pair);
    static std::pair<BodyId, BodyId> Ordered(BodyId a, BodyId b) { return a < b ? std::pair(a, b) : std::pair(b, a); }
    static std::uint64_t Bit(BodyId body) { return std::uint64_t{1} << (body % 64U); }

    std::vector<std::pair<BodyId, BodyId>> _pairs;  // sorted, each once: asked every step, so kept flat
    // The step's own lists, kept so that they need not grow again: the next pairs, and those of them that are new.
    std::vector<std::pair<BodyId, BodyId>> _next;
    std::vector<std::pair<BodyId, BodyId>> _entered;
};

}  // namespace engine::physics

#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ecs/World.h"

namespace engine::ecs {

/// The entities of a world that have every one of the component types, in creation order: `Filter<Bush>`,
/// `Filter<Worker, Target>`. A walk visits the entities that match when it begins; one destroyed or stripped of a
/// component during the walk is skipped from then on, and one made or completed during it waits for the next walk.
/// A system keeps its filters for its whole life; they cost nothing between walks.
template <class First, class... Rest>
class Filter {
public:
    explicit Filter(World& world) : _world(world), _first(world.PoolOf<First>()), _rest(world.PoolOf<Rest>()...) {}

    /// Calls `visit(entity, first, rest...)` for each match.
    template <class F>
    void Each(F&& visit) {
        // Walks may nest (a system that walks from inside another walk); each takes its own list.
        std::vector<std::uint64_t> matches = std::move(_buffer);
        matches.clear();
        for (std::uint64_t id : _first.Order()) {
            if (HasRest(id)) {
                matches.push_back(id);
            }
        }
        _world.BeginWalk();
        struct End {
            Filter& filter;
            std::vector<std::uint64_t>& matches;
            ~End() {
                filter._world.EndWalk();
                filter._buffer = std::move(matches);
            }
        } end{*this, matches};
        for (std::uint64_t id : matches) {
            First* first = _first.Find(id);
            if (first && HasRest(id)) {
                Visit(visit, id, *first, std::index_sequence_for<Rest...>{});
            }
        }
    }

    /// The matches now, in creation order.
    std::vector<Entity> Entities() const {
        std::vector<Entity> found;
        for (std::uint64_t id : _first.Order()) {
            if (HasRest(id)) {
                found.push_back(Entity{id});
            }
        }
        return found;
    }
    std::size_t Count() const { return Entities().size(); }
    /// Changes whenever an entity gains or loses one of the filter's components: while it stays the same, the matches
    /// are the same entities, and an index built over them holds.
    std::uint64_t Version() const {
        return std::apply([&](const auto&... pools) { return (_first.Version() + ... + pools.get().Version()); },
                          _rest);
    }
    bool Empty() const { return Count() == 0; }

private:
    bool HasRest(std::uint64_t id) const {
        return std::apply([id](const auto&... pools) { return (pools.get().Has(id) && ...); }, _rest);
    }

    template <class F, std::size_t... I>
    void Visit(F& visit, std::uint64_t id, First& first, std::index_sequence<I...>) {
        visit(Entity{id}, first, *std::get<I>(_rest).get().Find(id)...);
    }

    World& _world;
    detail::Pool<First>& _first;
    std::tuple<std::reference_wrapper<detail::Pool<Rest>>...> _rest;
    std::vector<std::uint64_t> _buffer;
};

}  // namespace engine::ecs

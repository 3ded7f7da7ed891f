#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/StaticMerge.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

/// The static set kept merged from one change to the next. Each static item is baked into world space once and kept
/// under its model, place and poses, so that when a building is swapped for its next level only that building is
/// baked again and only the cells it lies in are put together anew. What comes out is exactly what a first update
/// over the same items gives: solid triangles binned into square cells of the ground (each culled as a whole) by
/// their centres, cells in the order they first appear, and the ground layer in the order of the items.
class StaticWorld {
public:
    using MeshOf = std::function<const Mesh&(const Model&)>;

    struct Chunk {
        std::pair<int, int> cell;
        Bounds bounds;
        std::vector<MeshVertex> vertices;
        bool changed = true;  // since the last update
    };

    explicit StaticWorld(float cellSize = 24.0F) : _cellSize(cellSize) {}

    /// Takes the static items of `items` as the new set. Afterwards `Chunks` and `Ground` hold the merged set,
    /// chunks in the order a whole merge gives them, and `Touched` the solid bounds of every item that came or went.
    void Update(const std::vector<RenderItem>& items, const MeshOf& meshOf);

    const std::vector<Chunk>& Chunks() const { return _chunks; }
    const std::vector<MeshVertex>& Ground() const { return _ground; }
    bool GroundChanged() const { return _groundChanged; }
    const Bounds& GroundBounds() const { return _groundBounds; }
    const Bounds& SolidBounds() const { return _solidBounds; }
    /// Where the solid set may differ from the one before the last update: a box for each item baked or let go.
    const std::vector<Bounds>& Touched() const { return _touched; }
    /// Items baked by the last update (the others were kept from before).
    int Baked() const { return _baked; }

private:
    struct Piece;
    struct Key {
        const Model* model = nullptr;
        glm::mat4 world{1.0F};
        std::vector<glm::mat4> poses;
        bool operator==(const Key&) const = default;
    };

    std::shared_ptr<Piece> Find(const Key& key, std::uint64_t hash);

    float _cellSize;
    std::unordered_multimap<std::uint64_t, std::shared_ptr<Piece>> _pieces;
    std::vector<std::shared_ptr<Piece>> _order;  // the pieces of the set, in the order of its items
    std::vector<Chunk> _chunks;
    std::vector<std::vector<std::uint64_t>> _chunkPieces;  // the pieces each chunk was put together from
    std::vector<MeshVertex> _ground;
    std::vector<std::uint64_t> _groundPieces;
    bool _groundChanged = true;
    Bounds _groundBounds;
    Bounds _solidBounds;
    std::vector<Bounds> _touched;
    int _baked = 0;
    std::uint64_t _generation = 0;
    std::uint64_t _nextId = 0;
};

}  // namespace engine::render

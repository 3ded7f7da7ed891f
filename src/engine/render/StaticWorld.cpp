/*
 * Keeps the static items of the world baked into world-space vertices, grouped into square cells
 * in x and z, and redoes as little as possible when the set changes. Update finds or bakes a Piece
 * for each static item, works out which areas changed, then assembles chunks and ground from the
 * pieces. A chunk whose list of piece ids is the same as last time keeps its vertices and is
 * marked unchanged. Pieces, their order and the id lists carry over between calls, so an update is
 * always measured against the one before.
 */
#include "engine/render/StaticWorld.h"

#include <cmath>
#include <map>
#include <unordered_set>

namespace engine::render {

/// One static item in world space: its ground layer, and its solid triangles by cell in the order the cells first
/// appear among them.
struct StaticWorld::Piece {
    struct Cell {
        std::pair<int, int> cell;
        Bounds bounds;
        std::vector<MeshVertex> vertices;
    };
    // The full identity of the item, compared after the hash has narrowed the search.
    Key key;
    // Counted up and not given out again, so equal id lists mean equal geometry even after a piece
    // was dropped and baked anew.
    std::uint64_t id = 0;
    // The value of _generation at the last update that used the piece.
    std::uint64_t lastUsed = 0;
    std::vector<MeshVertex> ground;
    Bounds groundBounds;
    std::vector<Cell> cells;
    Bounds solidBounds;
};

namespace {

// Pieces no longer in the set are kept through this many updates, so that a set taken down and put up again over a
// few frames (an estate rebuilt) is not baked again.
constexpr std::uint64_t KeptUpdates = 4;

MeshVertex Moved(const MeshVertex& v, const glm::mat4& transform, const glm::mat3& normals) {
    MeshVertex out = v;
    out.position = glm::vec3(transform * glm::vec4(v.position, 1));
    // Normals are stored as signed bytes with 127 standing for 1. They are normalised after the
    // transform, since scaling changes their length, and rounded on the way back: 0.6 becomes
    // 76.2, then 76.
    const glm::vec3 n = glm::normalize(normals * (glm::vec3(v.normal) / 127.0F));
    const glm::vec3 scaled = glm::round(n * 127.0F);
    out.normal = {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
                  static_cast<std::int8_t>(scaled.z), 0};
    return out;
}

// Takes the hash so far and returns it extended, so several values can be chained into one.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    }
    return hash;
}

// Covers the same model, world matrix and part poses that go into the Key in Update.
std::uint64_t ItemHash(const RenderItem& item) {
    std::uint64_t hash = Mix(14695981039346656037ULL, &item.model, sizeof item.model);
    hash = Mix(hash, &item.world[0][0], sizeof(glm::mat4));
    for (const glm::mat4& pose : item.partPoses) {
        hash = Mix(hash, &pose[0][0], sizeof(glm::mat4));
    }
    return hash;
}

}  // namespace

// Different items may share a hash, so the whole key decides. Returns null when no such piece is
// kept.
std::shared_ptr<StaticWorld::Piece> StaticWorld::Find(const Key& key, std::uint64_t hash) {
    const auto [first, last] = _pieces.equal_range(hash);
    for (auto at = first; at != last; ++at) {
        if (at->second->key == key) {
            return at->second;
        }
    }
    return nullptr;
}

void StaticWorld::Update(const std::vector<RenderItem>& items, const MeshOf& meshOf) {
    ++_generation;
    _baked = 0;
    std::vector<std::shared_ptr<Piece>> order;
    for (const RenderItem& item : items) {
        // Skipped before hashing, since baking dereferences the model.
        if (!item.isStatic || item.model == nullptr) {
            continue;
        }
        Key key{item.model, item.world, item.partPoses};
        const std::uint64_t hash = ItemHash(item);
        std::shared_ptr<Piece> piece = Find(key, hash);
        // Two identical items share one piece. It then stands twice in order, and its vertices are
        // put into the chunks twice.
        if (!piece) {
            piece = std::make_shared<Piece>();
            piece->key = std::move(key);
            piece->id = ++_nextId;
            const Mesh& mesh = meshOf(*item.model);
            for (const MeshVertex& v : mesh.ground) {
                // The ground layer follows the item's matrix but not its parts' poses, and the
                // identity matrix leaves its normals as the mesh has them.
                piece->ground.push_back(Moved(v, item.world, glm::mat3(1.0F)));
                piece->groundBounds.Add(piece->ground.back().position);
            }
            std::map<std::pair<int, int>, std::size_t> cells;
            const std::vector<glm::mat4> parts = PartTransforms(mesh, item.partPoses);
            for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
                const glm::mat4 transform = item.world * parts[p];
                // The inverse transpose keeps normals perpendicular to their surface when the
                // scale is uneven.
                const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
                const MeshPart& part = mesh.parts[p];
                // Steps through whole triangles; a part of 7 vertices gives two and leaves the
                // last one out.
                for (int t = part.first; t + 2 < part.first + part.count; t += 3) {
                    const MeshVertex triangle[3] = {
                        Moved(mesh.solid[static_cast<std::size_t>(t)], transform, normals),
                        Moved(mesh.solid[static_cast<std::size_t>(t + 1)], transform, normals),
                        Moved(mesh.solid[static_cast<std::size_t>(t + 2)], transform, normals)};
                    const glm::vec3 centre =
                        (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0F;
                    // A triangle goes whole into the cell of its centre, so a cell's bounds may
                    // reach past its edges. Floor matters below zero: with a cell size of 8, x =
                    // -0.5 gives cell -1, while a plain cast would give 0 and join it to its
                    // neighbour.
                    const std::pair<int, int> cell{static_cast<int>(std::floor(centre.x / _cellSize)),
                                                   static_cast<int>(std::floor(centre.z / _cellSize))};
                    auto [found, added] = cells.try_emplace(cell, piece->cells.size());
                    if (added) {
                        piece->cells.push_back({cell, {}, {}});
                    }
                    Piece::Cell& into = piece->cells[found->second];
                    for (const MeshVertex& v : triangle) {
                        into.vertices.push_back(v);
                        into.bounds.Add(v.position);
                        piece->solidBounds.Add(v.position);
                    }
                }
            }
            _pieces.emplace(hash, piece);
            ++_baked;
        }
        // Marks reused and new pieces alike, which keeps the clean-up at the end from removing one
        // in use.
        piece->lastUsed = _generation;
        order.push_back(std::move(piece));
    }

    // What came and what went, for whoever redraws what the solids cover.
    _touched.clear();
    // _order still holds the previous update's pieces here. An item that moved has a new key and
    // so a new piece, which reports both its old and its new place. The sets hold pointers, so the
    // bounds come out in no particular order.
    std::unordered_set<const Piece*> before;
    std::unordered_set<const Piece*> after;
    for (const auto& piece : _order) {
        before.insert(piece.get());
    }
    for (const auto& piece : order) {
        after.insert(piece.get());
    }
    for (const Piece* piece : before) {
        if (!after.contains(piece) && !piece->solidBounds.Empty()) {
            _touched.push_back(piece->solidBounds);
        }
    }
    for (const Piece* piece : after) {
        if (!before.contains(piece) && !piece->solidBounds.Empty()) {
            _touched.push_back(piece->solidBounds);
        }
    }

    // The cells in the order they first appear, each from the pieces in it in the order of the items.
    std::map<std::pair<int, int>, std::size_t> cellIndex;
    std::vector<Chunk> chunks;
    std::vector<std::vector<std::uint64_t>> chunkPieces;
    _solidBounds = {};
    _groundBounds = {};
    for (const auto& piece : order) {
        for (const Piece::Cell& cell : piece->cells) {
            auto [found, added] = cellIndex.try_emplace(cell.cell, chunks.size());
            if (added) {
                // A chunk starts as changed and loses the mark when its old vertices can be taken
                // over.
                chunks.push_back({cell.cell, {}, {}, true});
                chunkPieces.emplace_back();
            }
            chunks[found->second].bounds.Add(cell.bounds);
            chunkPieces[found->second].push_back(piece->id);
        }
        _solidBounds.Add(piece->solidBounds);
        _groundBounds.Add(piece->groundBounds);
    }
    std::map<std::pair<int, int>, std::size_t> oldIndex;
    for (std::size_t i = 0; i < _chunks.size(); ++i) {
        oldIndex.emplace(_chunks[i].cell, i);
    }
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        Chunk& chunk = chunks[i];
        if (const auto old = oldIndex.find(chunk.cell);
            old != oldIndex.end() && _chunkPieces[old->second] == chunkPieces[i]) {
            // Moving out of the old chunk is possible because _chunks is replaced below, and a
            // cell occurs once in each list.
            chunk.vertices = std::move(_chunks[old->second].vertices);
            chunk.changed = false;
        }
    }
    for (const auto& piece : order) {
        for (const Piece::Cell& cell : piece->cells) {
            Chunk& chunk = chunks[cellIndex.at(cell.cell)];
            // Chunks that took over their vertices must be passed over, or their triangles would
            // be added a second time.
            if (chunk.changed) {
                chunk.vertices.insert(chunk.vertices.end(), cell.vertices.begin(), cell.vertices.end());
            }
        }
    }
    _chunks = std::move(chunks);
    _chunkPieces = std::move(chunkPieces);

    std::vector<std::uint64_t> groundPieces;
    for (const auto& piece : order) {
        if (!piece->ground.empty()) {
            groundPieces.push_back(piece->id);
        }
    }
    // The ground is one run of vertices for the whole world, so any change in its pieces or their
    // order rebuilds all of it.
    _groundChanged = groundPieces != _groundPieces;
    if (_groundChanged) {
        _ground.clear();
        for (const auto& piece : order) {
            _ground.insert(_ground.end(), piece->ground.begin(), piece->ground.end());
        }
        _groundPieces = std::move(groundPieces);
    }

    // Replaced after the comparison above, which needed the previous order.
    _order = std::move(order);
    for (auto at = _pieces.begin(); at != _pieces.end();) {
        // A piece last used in update 10 survives through 14 and goes in 15, when 10 + 4 is less
        // than the generation. Taking the iterator erase returns keeps the loop valid.
        at = at->second->lastUsed + KeptUpdates < _generation ? _pieces.erase(at) : std::next(at);
    }
}

}  // namespace engine::render

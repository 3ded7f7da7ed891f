#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GroundShadows.h"
#include "engine/render/Mesh.h"
#include "engine/render/StaticWorld.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

/// Draws the world for one camera: the ground with its baked shadows, blobs under movers, the static set merged
/// into culled chunks, movers as instances (one draw for every copy of a part), then particles. Meshes are built
/// once per model; when the static set changes only what changed is merged again, and its shadows redrawn about it.
/// Triangles that face away from the camera (from every copy, for movers) are left out of the draws, as the
/// rasteriser would cull them; a chunk's are picked again when the camera or the chunk changes.
class WorldRenderer {
public:
    WorldRenderer(const std::filesystem::path& shaders, ModelLookup models);
    ~WorldRenderer();

    /// Draws into the bound framebuffer, whose colour and depth the caller has cleared. A view into the interface
    /// (`withStaticWorld` false) draws only its movers and particles and leaves the static set as it is.
    void Draw(const WorldFrame& frame, bool withStaticWorld = true);

    struct Stats {
        int drawCalls = 0;
        std::int64_t triangles = 0;
        int staticRebuilds = 0;
    };
    const Stats& LastStats() const { return _stats; }

private:
    struct GpuModel;
    struct Chunk;
    struct MoverCopy;
    struct MoverBatch;
    struct DrawLists;

    GpuModel& ModelFor(const Model& model);
    void UpdateStatic(const WorldFrame& frame);
    void DrawGround(const WorldFrame& frame);
    void DrawBlobs(const WorldFrame& frame);
    void DrawStatic(const WorldFrame& frame);
    void DrawMovers(const WorldFrame& frame);
    void DrawParticles(const WorldFrame& frame);

    ModelLookup _models;
    GlProgram _solid;
    GlProgram _ground;
    GlProgram _blob;
    GlProgram _particle;
    std::unique_ptr<GroundShadows> _shadows;
    std::unordered_map<const Model*, std::unique_ptr<GpuModel>> _meshes;
    StaticWorld _static;
    std::vector<Chunk> _chunks;
    GlBuffer _groundBuffer;
    GlVertexArray _groundArray;
    int _groundVertices = 0;
    std::uint64_t _staticSignature = 0;
    GlBuffer _identity;
    GlBuffer _instances;
    GlBuffer _facing;                   // this frame's movers' triangles that may face the camera
    std::unique_ptr<DrawLists> _lists;  // what each frame's draws work through
    GlBuffer _blobBuffer;
    GlVertexArray _blobArray;
    GlBuffer _particleBuffer;
    GlVertexArray _particleArray;
    Stats _stats;
};

}  // namespace engine::render

#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/Facing.h"
#include "engine/render/Frustum.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticMerge.h"
#include "engine/render/StaticWorld.h"

namespace engine::render {

struct WorldRenderer::GpuModel {
    Mesh mesh;
    GlBuffer vertices;
    GlVertexArray array;
    std::size_t made = 0;  // how many models were made before it: the order its copies are drawn in
};

struct WorldRenderer::Chunk {
    std::pair<int, int> cell;
    Bounds bounds;
    GlBuffer vertices;
    GlVertexArray array;
    int count = 0;
    // The triangles that may face the view point they were picked for; none picked yet while `facingCount` < 0.
    GlBuffer facing;
    int facingCount = -1;
    glm::vec4 facingFor{0.0F};
};

/// One copy of one part of a mover, as this frame draws it: `met` is its place among the frame's copies.
struct WorldRenderer::MoverCopy {
    GpuModel* model = nullptr;
    std::size_t part = 0;
    std::size_t met = 0;
    glm::mat4 matrix{1.0F};
};

/// The copies of one part drawn in one instanced draw: where they start among the frame's sorted copies, and the
/// run of triangle indices that may face the camera from one of them.
struct WorldRenderer::MoverBatch {
    GpuModel* model = nullptr;
    std::size_t firstCopy = 0;
    std::size_t copies = 0;
    std::size_t start = 0;
    std::size_t count = 0;
};

namespace {

struct BlobVertex {
    glm::vec2 ground;
    glm::vec2 corner;
};

struct ParticleVertex {
    glm::vec3 centre;
    glm::vec3 corner;
    glm::vec4 tint;
};

}  // namespace

/// What the world's draws work through each frame, kept from one frame to the next so that its room is made once.
struct WorldRenderer::DrawLists {
    std::vector<glm::mat4> parts;  // one item's part transforms
    std::vector<MoverCopy> copies;
    std::vector<glm::mat4> matrices;
    std::vector<LocalView> views;        // the facing pick's view points, for a static chunk and then the movers
    std::vector<std::uint32_t> indices;  // the triangles it picked
    std::vector<MoverBatch> batches;
    std::vector<BlobVertex> blobs;
    std::vector<ParticleVertex> particles;
};

namespace {

constexpr glm::vec3 Sun{-0.52F, 0.80F, 0.70F};

void Upload(GLuint buffer, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

/// Fills an index buffer; the vertex array bound now is the one that keeps it bound.
void UploadIndices(GLuint buffer, const std::vector<std::uint32_t>& indices, GLenum usage) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
}

void Attribute(GLuint index, int size, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

WorldRenderer::WorldRenderer(const std::filesystem::path& shaders, ModelLookup models)
    : _models(std::move(models)),
      _solid(LoadProgram(shaders, "Solid", true)),
      _ground(LoadProgram(shaders, "Ground", true)),
      _blob(LoadProgram(shaders, "Blob")),
      _particle(LoadProgram(shaders, "Particle")),
      _shadows(std::make_unique<GroundShadows>(LoadProgram(shaders, "Footprint"))),
      _lists(std::make_unique<DrawLists>()) {
    _identity = MakeBuffer();
    const glm::mat4 identity(1.0F);
    glBindBuffer(GL_ARRAY_BUFFER, _identity.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STATIC_DRAW);
    _instances = MakeBuffer();
    _facing = MakeBuffer();
    _groundBuffer = MakeBuffer();
    _groundArray = MakeVertexArray();
    glBindVertexArray(_groundArray.Get());
    BindMeshAttributes(_groundBuffer.Get());

    _blobBuffer = MakeBuffer();
    _blobArray = MakeVertexArray();
    glBindVertexArray(_blobArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _blobBuffer.Get());
    Attribute(0, 2, sizeof(BlobVertex), offsetof(BlobVertex, ground));
    Attribute(1, 2, sizeof(BlobVertex), offsetof(BlobVertex, corner));

    _particleBuffer = MakeBuffer();
    _particleArray = MakeVertexArray();
    glBindVertexArray(_particleArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer.Get());
    Attribute(0, 3, sizeof(ParticleVertex), offsetof(ParticleVertex, centre));
    Attribute(1, 3, sizeof(ParticleVertex), offsetof(ParticleVertex, corner));
    Attribute(2, 4, sizeof(ParticleVertex), offsetof(ParticleVertex, tint));
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() = default;

WorldRenderer::GpuModel& WorldRenderer::ModelFor(const Model& model) {
    auto& slot = _meshes[&model];
    if (!slot) {
        slot = std::make_unique<GpuModel>();
        slot->made = _meshes.size() - 1;
        slot->mesh = BuildMesh(model, _models);
        slot->vertices = MakeBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, slot->vertices.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(slot->mesh.solid.size() * sizeof(MeshVertex)),
                     slot->mesh.solid.data(), GL_STATIC_DRAW);
        slot->array = MakeVertexArray();
        glBindVertexArray(slot->array.Get());
        BindMeshAttributes(slot->vertices.Get());
        glBindVertexArray(0);
    }
    return *slot;
}

void WorldRenderer::Draw(const WorldFrame& frame, bool withStaticWorld) {
    if (withStaticWorld) {
        _stats.drawCalls = 0;
        _stats.triangles = 0;
        UpdateStatic(frame);
    }
    const glm::mat4 viewProjection = frame.camera.ViewProjection();
    for (GLuint program : {_solid.Get(), _ground.Get(), _blob.Get(), _particle.Get()}) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    }
    if (withStaticWorld) {
        DrawGround(frame);
        DrawBlobs(frame);
        DrawStatic(frame);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    DrawMovers(frame);
    DrawParticles(frame);
    glBindVertexArray(0);
}

void WorldRenderer::UpdateStatic(const WorldFrame& frame) {
    const std::uint64_t signature = StaticSignature(frame.items);
    if (signature == _staticSignature && _staticSignature != 0) {
        return;
    }
    _staticSignature = signature;
    ++_stats.staticRebuilds;
    _static.Update(frame.items, [this](const Model& model) -> const Mesh& { return ModelFor(model).mesh; });
    // Chunks whose triangles stayed keep their buffers, wherever they now stand in the order.
    std::map<std::pair<int, int>, Chunk> kept;
    for (Chunk& chunk : _chunks) {
        kept.emplace(chunk.cell, std::move(chunk));
    }
    _chunks.clear();
    for (const StaticWorld::Chunk& source : _static.Chunks()) {
        const auto old = kept.find(source.cell);
        if (!source.changed && old != kept.end()) {
            _chunks.push_back(std::move(old->second));
            _chunks.back().bounds = source.bounds;
            continue;
        }
        Chunk chunk{source.cell, source.bounds, MakeBuffer(), MakeVertexArray(),
                    static_cast<int>(source.vertices.size())};
        glBindBuffer(GL_ARRAY_BUFFER, chunk.vertices.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.vertices.size() * sizeof(MeshVertex)),
                     source.vertices.data(), GL_STATIC_DRAW);
        glBindVertexArray(chunk.array.Get());
        BindMeshAttributes(chunk.vertices.Get());
        BindInstanceAttributes(_identity.Get(), 0);
        _chunks.push_back(std::move(chunk));
    }
    if (_static.GroundChanged()) {
        glBindBuffer(GL_ARRAY_BUFFER, _groundBuffer.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_static.Ground().size() * sizeof(MeshVertex)),
                     _static.Ground().data(), GL_STATIC_DRAW);
        _groundVertices = static_cast<int>(_static.Ground().size());
    }

    Bounds area = _static.GroundBounds();
    area.Add(_static.SolidBounds());
    const glm::vec2 centre =
        area.Empty() ? glm::vec2(0.0F) : (glm::vec2(area.min.x, area.min.z) + glm::vec2(area.max.x, area.max.z)) / 2.0F;
    const float half = area.Empty() ? 1.0F : std::max(area.max.x - area.min.x, area.max.z - area.min.z) / 2.0F;
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Only the chunks whose shadows or footprints can fall where the texture is drawn: the others draw nothing there.
    const auto drawSolids = [this](glm::ivec4 rect) {
        for (const Chunk& chunk : _chunks) {
            if (!_shadows->Reaches(chunk.bounds, rect)) {
                continue;
            }
            glBindVertexArray(chunk.array.Get());
            glDrawArrays(GL_TRIANGLES, 0, chunk.count);
        }
    };
    if (_shadows->Covers(centre, half)) {
        _shadows->Redraw(_static.Touched(), drawSolids);
    } else {
        _shadows->Build(centre, half, drawSolids);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void WorldRenderer::DrawGround(const WorldFrame&) {
    if (_groundVertices == 0) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(_ground.Get());
    const glm::vec4 area = _shadows->Area();
    glUniform4fv(glGetUniformLocation(_ground.Get(), "shadowArea"), 1, &area[0]);
    glUniform1i(glGetUniformLocation(_ground.Get(), "shadows"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadows->Texture());
    glBindVertexArray(_groundArray.Get());
    glDrawArrays(GL_TRIANGLES, 0, _groundVertices);
    ++_stats.drawCalls;
    _stats.triangles += _groundVertices / 3;
}

void WorldRenderer::DrawBlobs(const WorldFrame& frame) {
    std::vector<BlobVertex>& vertices = _lists->blobs;
    vertices.clear();
    const glm::vec2 lean = -glm::vec2(Sun.x, Sun.z) / Sun.y;
    for (const RenderItem& item : frame.items) {
        if (item.isStatic || item.model == nullptr) {
            continue;
        }
        const Bounds box = ModelFor(*item.model).mesh.bounds.Transformed(item.world);
        if (box.Empty()) {
            continue;
        }
        const glm::vec2 half = glm::vec2(box.max.x - box.min.x, box.max.z - box.min.z) * 0.5F * 1.25F;
        const glm::vec2 centre =
            glm::vec2(box.max.x + box.min.x, box.max.z + box.min.z) * 0.5F + lean * 0.12F * (box.max.y - box.min.y);
        const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            vertices.push_back({centre + c * half, c});
        }
    }
    if (vertices.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_blob.Get());
    glBindVertexArray(_blobArray.Get());
    Upload(_blobBuffer.Get(), vertices.data(), vertices.size() * sizeof(BlobVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisable(GL_BLEND);
    ++_stats.drawCalls;
}

void WorldRenderer::DrawStatic(const WorldFrame& frame) {
    const Frustum frustum(frame.camera.ViewProjection());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glUseProgram(_solid.Get());
    // Only the triangles that may face the camera go to the rasteriser, which would cull the others anyway; they
    // are picked again when the camera or the chunk changes.
    const glm::vec4 viewPoint = ViewPoint(frame.camera.ViewProjection());
    std::vector<LocalView>& views = _lists->views;
    views.assign(1, LocalViewOf(viewPoint, glm::mat4(1.0F), BackFaceMargin));
    std::vector<std::uint32_t>& indices = _lists->indices;
    for (std::size_t i = 0; i < _chunks.size(); ++i) {
        Chunk& chunk = _chunks[i];
        if (!frustum.MayContain(chunk.bounds)) {
            continue;
        }
        glBindVertexArray(chunk.array.Get());
        if (chunk.facingCount < 0 || chunk.facingFor != viewPoint) {
            indices.clear();
            AppendFacing(_static.Chunks()[i].vertices, 0, chunk.count, views, 0, indices);
            if (!chunk.facing) {
                chunk.facing = MakeBuffer();
            }
            UploadIndices(chunk.facing.Get(), indices, GL_DYNAMIC_DRAW);
            chunk.facingCount = static_cast<int>(indices.size());
            chunk.facingFor = viewPoint;
        }
        if (chunk.facingCount == 0) {
            continue;
        }
        glDrawElementsInstanced(GL_TRIANGLES, chunk.facingCount, GL_UNSIGNED_INT, nullptr, 1);
        ++_stats.drawCalls;
        _stats.triangles += chunk.facingCount / 3;
    }
}

void WorldRenderer::DrawMovers(const WorldFrame& frame) {
    const Frustum frustum(frame.camera.ViewProjection());
    // Every copy of one part of one model goes into one instanced draw. The draws go in the order the models were
    // first met, then part by part: where two movers' faces meet at one depth the first drawn shows, so an order
    // that followed where the models happen to lie in memory would change such pixels from run to run. Within a
    // draw the copies keep the order of the frame's items. The lists are kept from frame to frame, so that the movers'
    // draw allocates nothing once they have grown to the world's size.
    DrawLists& draws = *_lists;
    draws.copies.clear();
    for (const RenderItem& item : frame.items) {
        if (item.isStatic || item.model == nullptr) {
            continue;
        }
        GpuModel& model = ModelFor(*item.model);
        if (!frustum.MayContain(model.mesh.bounds.Transformed(item.world))) {
            continue;
        }
        PartTransforms(model.mesh, item.partPoses, draws.parts);
        for (std::size_t p = 0; p < draws.parts.size(); ++p) {
            if (model.mesh.parts[p].count > 0) {
                draws.copies.push_back({&model, p, draws.copies.size(), item.world * draws.parts[p]});
            }
        }
    }
    if (draws.copies.empty()) {
        return;
    }
    std::ranges::sort(draws.copies, {},
                      [](const MoverCopy& copy) { return std::tuple(copy.model->made, copy.part, copy.met); });
    draws.matrices.clear();
    for (const MoverCopy& copy : draws.copies) {
        draws.matrices.push_back(copy.matrix);
    }
    Upload(_instances.Get(), draws.matrices.data(), draws.matrices.size() * sizeof(glm::mat4));
    // Of each part, only the triangles that may face the camera from one of its copies or another.
    const glm::vec4 viewPoint = ViewPoint(frame.camera.ViewProjection());
    draws.indices.clear();
    draws.batches.clear();
    for (std::size_t first = 0; first < draws.copies.size();) {
        const MoverCopy& head = draws.copies[first];
        std::size_t end = first + 1;
        while (end < draws.copies.size() && draws.copies[end].model == head.model &&
               draws.copies[end].part == head.part) {
            ++end;
        }
        draws.views.clear();
        for (std::size_t i = first; i < end; ++i) {
            draws.views.push_back(LocalViewOf(viewPoint, draws.copies[i].matrix, BackFaceMargin));
        }
        const MeshPart& part = head.model->mesh.parts[head.part];
        const std::size_t start = draws.indices.size();
        AppendFacing(head.model->mesh.solid, part.first, part.count, draws.views,
                     static_cast<std::uint32_t>(part.first), draws.indices);
        draws.batches.push_back({head.model, first, end - first, start, draws.indices.size() - start});
        first = end;
    }
    glBindVertexArray(0);
    UploadIndices(_facing.Get(), draws.indices, GL_STREAM_DRAW);
    glUseProgram(_solid.Get());
    for (const MoverBatch& batch : draws.batches) {
        if (batch.count == 0) {
            continue;
        }
        glBindVertexArray(batch.model->array.Get());
        BindInstanceAttributes(_instances.Get(), batch.firstCopy * sizeof(glm::mat4));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _facing.Get());
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(batch.start * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(batch.copies));
        ++_stats.drawCalls;
        _stats.triangles += static_cast<std::int64_t>(batch.count / 3) * static_cast<std::int64_t>(batch.copies);
    }
}

void WorldRenderer::DrawParticles(const WorldFrame& frame) {
    if (frame.particles.empty()) {
        return;
    }
    const glm::mat4 view = frame.camera.ViewMatrix();
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    std::vector<ParticleVertex>& vertices = _lists->particles;
    vertices.clear();
    const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const ParticleSprite& sprite : frame.particles) {
        for (const glm::vec2& c : corners) {
            vertices.push_back({sprite.position, {c, sprite.size}, sprite.colour});
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(_particle.Get());
    glUniform3fv(glGetUniformLocation(_particle.Get(), "cameraRight"), 1, &right[0]);
    glUniform3fv(glGetUniformLocation(_particle.Get(), "cameraUp"), 1, &up[0]);
    glBindVertexArray(_particleArray.Get());
    Upload(_particleBuffer.Get(), vertices.data(), vertices.size() * sizeof(ParticleVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++_stats.drawCalls;
}

}  // namespace engine::render

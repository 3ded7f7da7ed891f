/*
 * Loads shader programs from files and describes vertex layouts to OpenGL. The two Bind functions
 * write into the vertex array bound at the time, so the caller binds that first; their attribute
 * numbers do not overlap, and one array can use both.
 */
#include "engine/render/Shaders.h"

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/render/Mesh.h"

namespace engine::render {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    try {
        return ReadFileBytes(path);
    } catch (const FileError& error) {
        // A file that opened but could not be read keeps its own error; one that never opened is
        // reported as missing.
        if (error.Opened()) {
            throw;
        }
        throw std::runtime_error(path.string() + ": no such shader");
    }
}

}  // namespace

GlProgram LoadProgram(const std::filesystem::path& folder, std::string_view name, bool lit) {
    const std::string base(name);
    std::string vertex = ReadFile(folder / (base + ".vert"));
    if (lit) {
        vertex = ReadFile(folder / "Light.glsl") + vertex;
    }
    try {
        return MakeProgram(vertex, ReadFile(folder / (base + ".frag")));
    } catch (const std::runtime_error& error) {
        // The fragment file is read inside the try, so its errors also gain this prefix.
        throw std::runtime_error((folder / base).string() + ": " + error.what());
    }
}

void BindMeshAttributes(GLuint buffer) {
    // glVertexAttribPointer records the buffer bound at that moment, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    // Normalised signed bytes: 127 reaches the shader as 1.0.
    glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
}

void BindInstanceAttributes(GLuint buffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // An attribute holds at most four floats, so a matrix takes four, one a column: column 2 is
    // attribute 5, at offset + 32.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset + column * sizeof(glm::vec4)));
        // Advances once an instance instead of once a vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
}

}  // namespace engine::render

#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace engine::render {

/// Owns one object name of the graphics library and deletes it with the given function; moves, never copies.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint name) : _name(name) {}
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    GLuint Get() const { return _name; }
    explicit operator bool() const { return _name != 0; }
    void Reset() {
        if (_name != 0) {
            Delete(_name);
            _name = 0;
        }
    }

private:
    GLuint _name = 0;
};

void DeleteBuffer(GLuint name);
void DeleteVertexArray(GLuint name);
void DeleteTexture(GLuint name);
void DeleteFramebuffer(GLuint name);
void DeleteRenderbuffer(GLuint name);
void DeleteProgram(GLuint name);

using GlBuffer = GlName<DeleteBuffer>;
using GlVertexArray = GlName<DeleteVertexArray>;
using GlTexture = GlName<DeleteTexture>;
using GlFramebuffer = GlName<DeleteFramebuffer>;
using GlRenderbuffer = GlName<DeleteRenderbuffer>;
using GlProgram = GlName<DeleteProgram>;

GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
GlTexture MakeTexture();
/// Compiles and links a program from ES 3.0 shader bodies (the version line and precision are added). Throws
/// `std::runtime_error` with the compiler's log on failure.
GlProgram MakeProgram(const std::string& vertex, const std::string& fragment);

}  // namespace engine::render

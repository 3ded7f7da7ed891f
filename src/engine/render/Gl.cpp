/*
 * Wraps new buffer, vertex array, texture and program names in owning types, and supplies the
 * delete functions those types call. Shaders are bare names that live only inside MakeProgram,
 * which frees them on each way out. All of it needs a current context on the calling thread.
 */
#include "engine/render/Gl.h"

#include <stdexcept>

namespace engine::render {

void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
void DeleteProgram(GLuint name) { glDeleteProgram(name); }

GlBuffer MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlBuffer(name);
}

GlVertexArray MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return GlVertexArray(name);
}

GlTexture MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlTexture(name);
}

namespace {

GLuint Compile(GLenum stage, const std::string& body) {
    // The version line must come first in the source, so a body must not bring its own. The three
    // lines added here make the body's first line number 4 in the compiler's log.
    const std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + body;
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram MakeProgram(const std::string& vertex, const std::string& fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        // The vertex shader has no owning object, so it is deleted here before the error goes on.
        glDeleteShader(vs);
        throw;
    }
    GlProgram program(glCreateProgram());
    glAttachShader(program.Get(), vs);
    glAttachShader(program.Get(), fs);
    glLinkProgram(program.Get());
    // A shader still attached is only marked for deletion and goes with the program, so nothing is
    // left to free whether or not the link succeeds.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program.Get(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return program;
}

}  // namespace engine::render

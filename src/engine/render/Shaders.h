#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/Gl.h"

namespace engine::render {

/// Builds the program `name` from `name.vert` and `name.frag` in the shader folder; with `lit`, the world's light
/// functions (`Light.glsl`) come before the vertex stage. Throws naming the file when one is missing or wrong.
GlProgram LoadProgram(const std::filesystem::path& folder, std::string_view name, bool lit = false);

/// Points attributes 0 to 2 of the bound vertex array at `MeshVertex`es in `buffer`.
void BindMeshAttributes(GLuint buffer);
/// Points attributes 3 to 6 at matrices in `buffer` from `offset` bytes on, one a instance.
void BindInstanceAttributes(GLuint buffer, std::size_t offset);

}  // namespace engine::render

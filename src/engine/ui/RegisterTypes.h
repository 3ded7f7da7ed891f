#pragma once

namespace engine {
class TypeRegistry;
}

namespace engine::ui {

/// Names the interface's components for scene files and templates.
void RegisterTypes(TypeRegistry& types);

}  // namespace engine::ui

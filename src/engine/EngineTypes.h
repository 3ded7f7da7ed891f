#pragma once

namespace engine {

class TypeRegistry;

/// Names every engine type that content files can mention: scene files and templates, components of the scene,
/// physics, navigation, animation, drawing and the interface, and the assets they use.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine

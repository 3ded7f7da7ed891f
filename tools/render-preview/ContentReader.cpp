/*
 * Fills the type registry inside the initializer list, so _types is registered before _assets is
 * built on it.
 */
#include "ContentReader.h"

#include "engine/EngineTypes.h"

namespace preview {

namespace {
engine::TypeRegistry& Registered(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    return types;
}
}  // namespace

ModelFiles::ModelFiles(std::filesystem::path root) : _assets(std::move(root), Registered(_types)) {}

}  // namespace preview

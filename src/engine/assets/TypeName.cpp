/*
 * Turns a `type_info` into a readable C++ name through the ABI's demangler, falling back to the
 * raw `type.name()`.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/TypeRegistry.h"

namespace engine {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine

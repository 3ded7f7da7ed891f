/*
 * Holds the registry's name lookups and the errors they raise, kept out of the header's templates.
 */
#include "engine/assets/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from `malloc`, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string_view TypeRegistry::NameOf(const std::type_info& type) const {
    auto found = _names.find(type);
    if (found == _names.end()) {
        throw std::out_of_range("type " + TypeNameOf(type) + " is not registered");
    }
    // The view points into the registry's own string, so it must not outlive the registry.
    return found->second;
}

void TypeRegistry::AddName(const std::type_info& type, const std::string& name) {
    auto [slot, added] = _names.emplace(type, name);
    // Registering the same pair again is harmless; a second name for a type throws and the first
    // one stays.
    if (!added && slot->second != name) {
        throw std::logic_error("type " + TypeNameOf(type) + " is registered as both \"" + slot->second + "\" and \"" +
                               name + "\"");
    }
}

void TypeRegistry::ThrowUnknown(std::string_view name, const std::type_info& base) const {
    for (const auto& [key, order] : _order) {
        // The name exists under some other base, so the message blames the base and not the name.
        if (key.name == name) {
            throw std::out_of_range("type \"" + std::string(name) + "\" is not a " + TypeNameOf(base));
        }
    }
    throw std::out_of_range("unknown type \"" + std::string(name) + "\"");
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Fields.h"

namespace engine {
class Assets;
class TypeRegistry;
}  // namespace engine

namespace engine::json {

struct ReadOptions {
    /// Content is read strictly: an unknown member, a value of the wrong JSON type or an integer out of the field's
    /// range is an error. Saved records are not: unknown members are skipped, wrong values keep the field's
    /// default and integers are clamped. Text that is not JSON is an error either way.
    bool strict = false;
    /// Builds polymorphic members; null where there are none.
    const TypeRegistry* types = nullptr;
    /// Resolves references to other assets; null where the text may hold none.
    Assets* assets = nullptr;
    /// Begins every error message: the file, or the record's key.
    std::string source;
    /// Members of the outermost object that the caller reads itself, and which are therefore not unknown.
    std::vector<std::string> skip;
};

namespace detail {
/// A describable value seen through one function, so that the writer and reader need not be templates.
struct Target {
    void* object;
    void (*describe)(void* object, Fields& fields);
};

template <class T>
Target TargetOf(T& value) {
    return Target{&value, [](void* object, Fields& fields) { DescribeWithHooks(fields, *static_cast<T*>(object)); }};
}

std::string Write(Target target, const TypeRegistry* types);
void WriteTo(std::string& out, Target target, const TypeRegistry* types);
void Read(std::string_view text, Target target, const ReadOptions& options);
}  // namespace detail

/// Compact JSON of `value`: its fields in the order described, base fields first, the dynamic type of polymorphic
/// members as a `"type"` member before their fields. Doubles are written so that they read back exactly; an
/// infinite one as the largest finite double of its sign, NaN as null.
template <Describable T>
std::string Write(T& value, const TypeRegistry* types = nullptr) {
    return detail::Write(detail::TargetOf(value), types);
}

/// As `Write`, into `out` (replacing what it held): a caller that writes often keeps one buffer and its capacity.
template <Describable T>
void WriteTo(std::string& out, T& value, const TypeRegistry* types = nullptr) {
    detail::WriteTo(out, detail::TargetOf(value), types);
}

/// Reads `text` into `value`; members that the text lacks keep their current values. Throws `AssetError`, whose
/// message begins with the source and the JSON pointer of the place ("Ads.json: /placements/2/name: expected a
/// string").
template <Describable T>
void Read(std::string_view text, T& value, const ReadOptions& options = {}) {
    detail::Read(text, detail::TargetOf(value), options);
}

}  // namespace engine::json

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/TypeRegistry.h"

namespace engine {

class Fields;
class TypeRegistry;

/// A type whose fields are listed once, in `Describe`. That one list serves saved records, configuration assets,
/// scene components and templates (and their copies) alike:
///
///     struct TimeData : core::Data {
///         std::string CurrentTime;
///         std::string LastCloseTime;
///         void Describe(engine::Fields& f) override {
///             Data::Describe(f);
///             f("CurrentTime", CurrentTime);
///             f("LastCloseTime", LastCloseTime);
///         }
///     };
///
/// Fields are written in the order listed, base fields first. A polymorphic base makes `Describe` virtual, so the
/// dynamic type's fields are the ones visited.
template <class T>
concept Describable = requires(T& value, Fields& fields) { value.Describe(fields); };

/// Visits the fields of a describable value. Readers fill the fields from their source, writers copy them out; a
/// field that a reader does not find keeps its default. The primitive overloads are virtual; the templates below
/// turn every other field type into them.
class Fields {
public:
    virtual ~Fields() = default;

    virtual bool Reading() const = 0;

    virtual void Value(std::string_view name, bool& value) = 0;
    virtual void Value(std::string_view name, std::int32_t& value) = 0;
    virtual void Value(std::string_view name, std::int64_t& value) = 0;
    virtual void Value(std::string_view name, std::uint32_t& value) = 0;
    virtual void Value(std::string_view name, float& value) = 0;
    virtual void Value(std::string_view name, double& value) = 0;
    virtual void Value(std::string_view name, std::string& value) = 0;

    /// A nested object: `visit` describes its members between the two calls. `Begin` returns false when a reader
    /// has no such member, and then neither `visit` nor `End` runs.
    virtual bool BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;
    /// A sequence. Readers return the length found; writers are told the length to write. -1 means absent.
    virtual int BeginArray(std::string_view name, int size) = 0;
    virtual void EndArray() = 0;
    /// Inside arrays: the element's name is its index; inside maps it is the key, which `Key` reads or writes.
    virtual std::vector<std::string> Keys() = 0;

    /// The name of the dynamic type of a polymorphic member, read or written beside its fields.
    virtual void TypeName(std::string& name) = 0;
    /// What builds polymorphic members; null where the source has none.
    virtual const TypeRegistry* Types() const { return nullptr; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        Field(*this, name, field);
    }
};

// The conversions, found by argument-dependent lookup so that a feature can add its own (`Field(Fields&,
// std::string_view, MyType&)` beside the type).

inline void Field(Fields& f, std::string_view name, bool& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, std::int32_t& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, std::int64_t& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, std::uint32_t& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, float& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, double& v) { f.Value(name, v); }
inline void Field(Fields& f, std::string_view name, std::string& v) { f.Value(name, v); }

template <class E>
    requires std::is_enum_v<E>
void Field(Fields& f, std::string_view name, E& v) {
    auto raw = static_cast<std::int32_t>(v);
    f.Value(name, raw);
    v = static_cast<E>(raw);
}

template <Describable T>
void Field(Fields& f, std::string_view name, T& v) {
    if (f.BeginObject(name)) {
        v.Describe(f);
        f.EndObject();
    }
}

template <class T>
void Field(Fields& f, std::string_view name, std::vector<T>& v) {
    const int size = f.BeginArray(name, static_cast<int>(v.size()));
    if (size < 0) {
        return;
    }
    if (f.Reading()) {
        v.clear();
        v.resize(static_cast<std::size_t>(size));
    }
    for (int i = 0; i < size; ++i) {
        Field(f, std::to_string(i), v[static_cast<std::size_t>(i)]);
    }
    f.EndArray();
}

/// Maps keep the order of their keys' comparison; for insertion order use `engine::OrderedMap`.
template <class V>
void Field(Fields& f, std::string_view name, std::map<std::string, V>& v) {
    if (!f.BeginObject(name)) {
        return;
    }
    if (f.Reading()) {
        v.clear();
        for (const std::string& key : f.Keys()) {
            Field(f, key, v[key]);
        }
    } else {
        for (auto& [key, value] : v) {
            Field(f, key, value);
        }
    }
    f.EndObject();
}

/// A polymorphic member: its dynamic type is named beside its fields and built through the reader's registry.
template <class B>
void Field(Fields& f, std::string_view name, std::unique_ptr<B>& v) {
    if (!f.BeginObject(name)) {
        return;
    }
    std::string type;
    if (!f.Reading() && v) {
        type = f.Types() ? std::string(f.Types()->NameOf(typeid(*v))) : std::string();
    }
    f.TypeName(type);
    if (f.Reading()) {
        if (!f.Types()) {
            throw std::runtime_error("no type registry to build " + type);
        }
        v = f.Types()->template Create<B>(type);
    }
    if (v) {
        v->Describe(f);
    }
    f.EndObject();
}

}  // namespace engine

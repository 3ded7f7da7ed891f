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

class Assets;
class Fields;
class TypeRegistry;
class SceneObject;
class Component;

/// A field that points at a scene object or at one of its components (`Ref<T>`), as copies and templates see it:
/// they read where it points and aim it elsewhere, checking the target's type.
class IReference {
public:
    virtual ~IReference() = default;
    /// The object pointed at, or the object of the component pointed at; null when empty.
    virtual SceneObject* TargetObject() const = 0;
    /// The component pointed at; null when the field names an object or is empty.
    virtual Component* TargetComponent() const = 0;
    /// Aims at `component`, or, when it is null, at `object` itself or its first component of the field's type.
    /// Returns false, leaving the field empty, when the target does not fit.
    virtual bool Assign(SceneObject* object, Component* component) = 0;
    /// Whether the field names a scene object rather than a component.
    virtual bool NamesObject() const = 0;
    /// The referenced type, for messages.
    virtual std::string TypeName() const = 0;
};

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
concept Describable = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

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
    /// A reference to a scene object or component. Sources that know no scene (saved records, plain
    /// configuration) skip it.
    virtual void Reference(std::string_view /*name*/, IReference& /*reference*/) {}
    /// Where references to other assets are resolved while reading (`AssetRef`); null where the source has none.
    virtual Assets* AssetStore() const { return nullptr; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        Field(*this, name, field);
    }
};

/// A visitor that handles every primitive the same way: each `Value` goes to `Derived::Take(name, value)`, a
/// template of the derived class (which names this base a friend when `Take` is private).
template <class Derived>
class UniformFields : public Fields {
public:
    void Value(std::string_view name, bool& value) override { Self().Take(name, value); }
    void Value(std::string_view name, std::int32_t& value) override { Self().Take(name, value); }
    void Value(std::string_view name, std::int64_t& value) override { Self().Take(name, value); }
    void Value(std::string_view name, std::uint32_t& value) override { Self().Take(name, value); }
    void Value(std::string_view name, float& value) override { Self().Take(name, value); }
    void Value(std::string_view name, double& value) override { Self().Take(name, value); }
    void Value(std::string_view name, std::string& value) override { Self().Take(name, value); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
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

/// Optional hooks of a describable type, found by name: `BeforeWrite()` runs just before its fields are written
/// (to fill stored fields from live state), `AfterRead()` just after they were read (to rebuild live state).
template <class T>
void BeforeWrite(T& value) {
    if constexpr (requires { value.BeforeWrite(); }) {
        value.BeforeWrite();
    }
}
template <class T>
void AfterRead(T& value) {
    if constexpr (requires { value.AfterRead(); }) {
        value.AfterRead();
    }
}

/// Describes `value` with its hooks around it.
template <class T>
void DescribeWithHooks(Fields& f, T& value) {
    if (!f.Reading()) {
        BeforeWrite(value);
    }
    value.Describe(f);
    if (f.Reading()) {
        AfterRead(value);
    }
}

template <Describable T>
void Field(Fields& f, std::string_view name, T& v) {
    if (f.BeginObject(name)) {
        DescribeWithHooks(f, v);
        f.EndObject();
    }
}

namespace detail {
/// An array element's name, its index as text; the indexes of the lengths that arrays have are made once, others in
/// `spare`.
inline std::string_view IndexName(int index, std::string& spare) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made(256);
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = std::to_string(i);
        }
        return made;
    }();
    if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
        return names[static_cast<std::size_t>(index)];
    }
    spare = std::to_string(index);
    return spare;
}
}  // namespace detail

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
    std::string spare;
    for (int i = 0; i < size; ++i) {
        Field(f, detail::IndexName(i, spare), v[static_cast<std::size_t>(i)]);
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

/// A polymorphic member: its dynamic type is named beside its fields and built through the reader's registry. A
/// reader that finds no type name keeps the object there is and reads its fields into it.
template <class B>
void Field(Fields& f, std::string_view name, std::unique_ptr<B>& v) {
    if (!f.BeginObject(name)) {
        return;
    }
    std::string type;
    if (!f.Reading() && v) {
        const TypeRegistry* types = f.Types();
        if (!types) {
            throw std::runtime_error("no type registry to name " + TypeNameOf(typeid(*v)));
        }
        type = std::string(types->NameOf(typeid(*v)));
    }
    f.TypeName(type);
    if (f.Reading() && !type.empty()) {
        if (!f.Types()) {
            throw std::runtime_error("no type registry to build " + type);
        }
        v = f.Types()->template Create<B>(type);
    }
    if (v) {
        DescribeWithHooks(f, *v);
    }
    f.EndObject();
}

}  // namespace engine

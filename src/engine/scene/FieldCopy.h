#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

/// The fields of one describable value, held in memory: what a copy reads back into a new instance. Also holds
/// the fields given by a template's overrides, which list only the members they change.
struct FieldNode {
    std::string name;
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint32_t, float, double, std::string> value;
    std::string typeName;
    bool reference = false;
    /// Where a reference points: an object (a scene object or a template's object) and the index of a component on
    /// it, or -1 for the object itself. A reference written as text in a template keeps the text instead.
    const void* refObject = nullptr;
    int refComponent = -1;
    std::string refText;
    std::vector<FieldNode> children;

    const FieldNode* Child(std::string_view key) const;
};

/// Names the field being visited: the names from the described value down to the field, joined by slashes.
using FieldPath = std::vector<std::string>;
std::string JoinPath(const FieldPath& path, std::string_view last);

/// Writes the fields of a value into a `FieldNode`. References are handed to `onReference`, which fills the node.
class FieldRecorder final : public Fields {
public:
    using OnReference = std::function<void(const std::string& path, IReference&, FieldNode&)>;
    FieldRecorder(FieldNode& root, const TypeRegistry& types, OnReference onReference);

    bool Reading() const override { return false; }
    void Value(std::string_view name, bool& value) override { Add(name).value = value; }
    void Value(std::string_view name, std::int32_t& value) override { Add(name).value = value; }
    void Value(std::string_view name, std::int64_t& value) override { Add(name).value = value; }
    void Value(std::string_view name, std::uint32_t& value) override { Add(name).value = value; }
    void Value(std::string_view name, float& value) override { Add(name).value = value; }
    void Value(std::string_view name, double& value) override { Add(name).value = value; }
    void Value(std::string_view name, std::string& value) override { Add(name).value = value; }
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    int BeginArray(std::string_view name, int size) override;
    void EndArray() override;
    std::vector<std::string> Keys() override { return {}; }
    void TypeName(std::string& name) override { _stack.back()->typeName = name; }
    const TypeRegistry* Types() const override { return &_types; }
    void Reference(std::string_view name, IReference& reference) override;

private:
    FieldNode& Add(std::string_view name);

    std::vector<FieldNode*> _stack;
    FieldPath _path;
    const TypeRegistry& _types;
    OnReference _onReference;
};

/// Reads the fields of a `FieldNode` into a value; members the node lacks keep their values. References to other
/// assets resolve through `assets`.
class FieldReplayer final : public UniformFields<FieldReplayer> {
public:
    using OnReference = std::function<void(const std::string& path, const FieldNode&, IReference&)>;
    FieldReplayer(const FieldNode& root, const TypeRegistry& types, OnReference onReference, Assets* assets = nullptr);

    bool Reading() const override { return true; }
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    int BeginArray(std::string_view name, int size) override;
    void EndArray() override;
    std::vector<std::string> Keys() override;
    void TypeName(std::string& name) override { name = _stack.back()->typeName; }
    const TypeRegistry* Types() const override { return &_types; }
    void Reference(std::string_view name, IReference& reference) override;
    Assets* AssetStore() const override { return _assets; }

private:
    friend class UniformFields<FieldReplayer>;
    template <class T>
    void Take(std::string_view name, T& value) {
        if (const FieldNode* node = _stack.back()->Child(name)) {
            if (const T* held = std::get_if<T>(&node->value)) {
                value = *held;
            }
        }
    }

    std::vector<const FieldNode*> _stack;
    FieldPath _path;
    const TypeRegistry& _types;
    OnReference _onReference;
    Assets* _assets;
};

}  // namespace engine

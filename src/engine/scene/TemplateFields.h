#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/FieldCopy.h"

namespace engine {

/// Reads a template's component straight from its file, passing every call on, except that a reference field is
/// read as text ("#id" or a path) and handed to `onText` with the field's path, to be resolved once the whole
/// template is known.
class TemplateFieldReader final : public Fields {
public:
    using OnText = std::function<void(const std::string& field, std::string text)>;
    TemplateFieldReader(Fields& source, OnText onText) : _source(source), _onText(std::move(onText)) {}

    bool Reading() const override { return true; }
    void Value(std::string_view name, bool& value) override { _source.Value(name, value); }
    void Value(std::string_view name, std::int32_t& value) override { _source.Value(name, value); }
    void Value(std::string_view name, std::int64_t& value) override { _source.Value(name, value); }
    void Value(std::string_view name, std::uint32_t& value) override { _source.Value(name, value); }
    void Value(std::string_view name, float& value) override { _source.Value(name, value); }
    void Value(std::string_view name, double& value) override { _source.Value(name, value); }
    void Value(std::string_view name, std::string& value) override { _source.Value(name, value); }
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    int BeginArray(std::string_view name, int size) override;
    void EndArray() override;
    std::vector<std::string> Keys() override { return _source.Keys(); }
    void TypeName(std::string& name) override { _source.TypeName(name); }
    const TypeRegistry* Types() const override { return _source.Types(); }
    Assets* AssetStore() const override { return _source.AssetStore(); }
    void Reference(std::string_view name, IReference& reference) override;

private:
    Fields& _source;
    OnText _onText;
    FieldPath _path;
};

/// Reads the fields that an override lists, and only those, into a `FieldNode`; the rest of the component it is
/// read against stays as the used template has it. A member that the component does not have is an error.
class OverrideFieldReader final : public UniformFields<OverrideFieldReader> {
public:
    OverrideFieldReader(Fields& source, FieldNode& root);

    /// Throws unless every member of the override's object was a field of the component.
    void Finish();

    bool Reading() const override { return true; }
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    int BeginArray(std::string_view name, int size) override;
    void EndArray() override;
    std::vector<std::string> Keys() override { return _source.Keys(); }
    void TypeName(std::string& name) override;
    const TypeRegistry* Types() const override { return _source.Types(); }
    Assets* AssetStore() const override { return _source.AssetStore(); }
    void Reference(std::string_view name, IReference& reference) override;

private:
    friend class UniformFields<OverrideFieldReader>;
    struct Level {
        FieldNode* node;
        std::set<std::string, std::less<>> keys;  // objects: the members present, struck off as they are read
        int length = -1;                          // arrays: the number of elements
        std::string name;
    };

    bool Present(std::string_view name);
    void Open(std::string_view name, int length);
    void Close();

    template <class T>
    void Take(std::string_view name, T& value) {
        if (Present(name)) {
            _source.Value(name, value);
            FieldNode& node = _levels.back().node->children.emplace_back();
            node.name = std::string(name);
            node.value = value;
        }
    }

    Fields& _source;
    std::vector<Level> _levels;
};

}  // namespace engine

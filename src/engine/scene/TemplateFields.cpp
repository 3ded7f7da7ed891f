/*
 * Two readers wrap another `Fields` source and pick out what a template needs from it.
 * `TemplateFieldReader` follows the path of open objects and arrays to report references as text.
 * `OverrideFieldReader` keeps a stack of levels, records the listed fields in a `FieldNode` tree,
 * and strikes off each key it meets, so that a leftover key shows up as an error.
 */
#include "engine/scene/TemplateFields.h"

#include "engine/assets/Assets.h"

namespace engine {

bool TemplateFieldReader::BeginObject(std::string_view name) {
    if (!_source.BeginObject(name)) {
        return false;
    }
    _path.emplace_back(name);
    return true;
}

void TemplateFieldReader::EndObject() {
    _source.EndObject();
    _path.pop_back();
}

// A negative length means nothing was opened, and `EndArray` must not follow. An empty array
// returns 0 and does need its `EndArray`.
int TemplateFieldReader::BeginArray(std::string_view name, int size) {
    const int length = _source.BeginArray(name, size);
    if (length >= 0) {
        _path.emplace_back(name);
    }
    return length;
}

void TemplateFieldReader::EndArray() {
    _source.EndArray();
    _path.pop_back();
}

void TemplateFieldReader::Reference(std::string_view name, IReference& /*reference*/) {
    std::string text;
    _source.Value(name, text);
    if (!text.empty()) {
        _onText(JoinPath(_path, name), std::move(text));
    }
}

OverrideFieldReader::OverrideFieldReader(Fields& source, FieldNode& root) : _source(source) {
    Level level{&root, {}, -1, {}};
    for (std::string& key : _source.Keys()) {
        level.keys.insert(std::move(key));
    }
    _levels.push_back(std::move(level));
}

// In an array the name is the element's index: with length 3, "0" to "2" are present and "3" is
// not. In an object the key is struck off, so asking twice for one name gives true, then false.
bool OverrideFieldReader::Present(std::string_view name) {
    Level& level = _levels.back();
    if (level.length >= 0) {
        return std::stoi(std::string(name)) < level.length;
    }
    auto found = level.keys.find(name);
    if (found == level.keys.end()) {
        return false;
    }
    level.keys.erase(found);
    return true;
}

// Called after the source has entered the object, since `Keys` must list the inner members. The
// node pointer holds because the parent gains no further child until this level is closed.
void OverrideFieldReader::Open(std::string_view name, int length) {
    FieldNode& node = _levels.back().node->children.emplace_back();
    node.name = std::string(name);
    Level level{&node, {}, length, std::string(name)};
    if (length < 0) {
        for (std::string& key : _source.Keys()) {
            level.keys.insert(std::move(key));
        }
    }
    _levels.push_back(std::move(level));
}

// A leftover "siz" in the object "wheel" throws "wheel/siz: no such field". Array levels hold no
// keys and pass.
void OverrideFieldReader::Close() {
    const Level& level = _levels.back();
    if (!level.keys.empty()) {
        throw AssetError(level.name + "/" + *level.keys.begin() + ": no such field");
    }
    _levels.pop_back();
}

// The root level is not closed by any `EndObject`, so its leftovers are checked here, after the
// component has read its fields.
void OverrideFieldReader::Finish() {
    const Level& level = _levels.front();
    if (!level.keys.empty()) {
        throw AssetError(*level.keys.begin() + ": no such field");
    }
}

bool OverrideFieldReader::BeginObject(std::string_view name) {
    if (!Present(name) || !_source.BeginObject(name)) {
        return false;
    }
    Open(name, -1);
    return true;
}

void OverrideFieldReader::EndObject() {
    Close();
    _source.EndObject();
}

int OverrideFieldReader::BeginArray(std::string_view name, int size) {
    if (!Present(name)) {
        return -1;
    }
    const int length = _source.BeginArray(name, size);
    if (length >= 0) {
        Open(name, length);
    }
    return length;
}

void OverrideFieldReader::EndArray() {
    Close();
    _source.EndArray();
}

void OverrideFieldReader::TypeName(std::string& name) {
    _source.TypeName(name);
    // The type is not read through `Present`, so its key is struck off here; otherwise `Close` or
    // `Finish` would reject it.
    _levels.back().keys.erase("type");
    _levels.back().node->typeName = name;
}

// An empty text is recorded too, which keeps a reference listed as empty apart from one not
// listed.
void OverrideFieldReader::Reference(std::string_view name, IReference& /*reference*/) {
    if (!Present(name)) {
        return;
    }
    std::string text;
    _source.Value(name, text);
    FieldNode& node = _levels.back().node->children.emplace_back();
    node.name = std::string(name);
    node.reference = true;
    node.refText = std::move(text);
}

}  // namespace engine

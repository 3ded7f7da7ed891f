/*
 * Records a value's described fields as a tree of nodes and plays such a tree back into another
 * value. Both directions keep a stack whose top is the node being visited, with a matching path of
 * names, so a successful begin must be closed by exactly one end. References go through a
 * callback, which gets the slash-joined path and decides what a target maps to.
 */
#include "engine/scene/FieldCopy.h"

namespace engine {

const FieldNode* FieldNode::Child(std::string_view key) const {
    for (const FieldNode& child : children) {
        if (child.name == key) {
            return &child;
        }
    }
    return nullptr;
}

// A path of `a`, `b` with last `c` gives `a/b/c`; an empty path gives just `c`.
std::string JoinPath(const FieldPath& path, std::string_view last) {
    std::string joined;
    for (const std::string& part : path) {
        joined += part;
        joined += '/';
    }
    joined += last;
    return joined;
}

FieldRecorder::FieldRecorder(FieldNode& root, const TypeRegistry& types, OnReference onReference)
    : _stack{&root}, _types(types), _onReference(std::move(onReference)) {}

FieldNode& FieldRecorder::Add(std::string_view name) {
    // Growing this list may move earlier siblings, but the stack holds just the chain of open
    // nodes, none of which is in it, so its pointers stay valid.
    FieldNode& node = _stack.back()->children.emplace_back();
    node.name = std::string(name);
    return node;
}

bool FieldRecorder::BeginObject(std::string_view name) {
    FieldNode& node = Add(name);
    _stack.push_back(&node);
    _path.emplace_back(name);
    return true;
}

void FieldRecorder::EndObject() {
    _stack.pop_back();
    _path.pop_back();
}

int FieldRecorder::BeginArray(std::string_view name, int size) {
    BeginObject(name);
    // A negative size counts as zero; cast directly, it would wrap to a huge reservation.
    _stack.back()->children.reserve(static_cast<std::size_t>(std::max(size, 0)));
    return size;
}

void FieldRecorder::EndArray() { EndObject(); }

void FieldRecorder::Reference(std::string_view name, IReference& reference) {
    FieldNode& node = Add(name);
    node.reference = true;
    if (_onReference) {
        _onReference(JoinPath(_path, name), reference, node);
    }
}

FieldReplayer::FieldReplayer(const FieldNode& root, const TypeRegistry& types, OnReference onReference, Assets* assets)
    : _stack{&root}, _types(types), _onReference(std::move(onReference)), _assets(assets) {}

bool FieldReplayer::BeginObject(std::string_view name) {
    const FieldNode* node = _stack.back()->Child(name);
    if (!node) {
        // Nothing was pushed, so an `EndObject` after this would close the enclosing object
        // instead.
        return false;
    }
    _stack.push_back(node);
    _path.emplace_back(name);
    return true;
}

void FieldReplayer::EndObject() {
    _stack.pop_back();
    _path.pop_back();
}

int FieldReplayer::BeginArray(std::string_view name, int /*size*/) {
    if (!BeginObject(name)) {
        // Tells a missing array from an empty one, which gives 0.
        return -1;
    }
    return static_cast<int>(_stack.back()->children.size());
}

void FieldReplayer::EndArray() { EndObject(); }

std::vector<std::string> FieldReplayer::Keys() {
    std::vector<std::string> keys;
    for (const FieldNode& child : _stack.back()->children) {
        keys.push_back(child.name);
    }
    return keys;
}

void FieldReplayer::Reference(std::string_view name, IReference& reference) {
    const FieldNode* node = _stack.back()->Child(name);
    if (node && node->reference && _onReference) {
        _onReference(JoinPath(_path, name), *node, reference);
    }
}

}  // namespace engine

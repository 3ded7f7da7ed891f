#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Fields.h"

namespace testing_support {

/// A small document tree with a JSON-like text form, to see what a describable type writes and to read it back.
/// Numbers are kept as text; members keep their order.
struct Node {
    // Object is the default, so a plain `Node` serves as an empty root ready to be written into.
    enum class Kind { Scalar, String, Object, Array } kind = Kind::Object;
    std::string text;
    std::vector<std::pair<std::string, Node>> members;  // objects; arrays use the index as the name

    // Returns the first member of that name, or null. The pointer holds only until `members` next
    // grows.
    Node* Find(std::string_view name) {
        for (auto& [key, child] : members) {
            if (key == name) {
                return &child;
            }
        }
        return nullptr;
    }

    std::string ToText() const {
        switch (kind) {
            case Kind::Scalar:
                return text;
            case Kind::String:
                return "\"" + text + "\"";
            case Kind::Object:
            case Kind::Array: {
                const bool object = kind == Kind::Object;
                std::string out = object ? "{" : "[";
                for (std::size_t i = 0; i < members.size(); ++i) {
                    out += i ? "," : "";
                    out += object ? "\"" + members[i].first + "\":" : "";
                    out += members[i].second.ToText();
                }
                return out + (object ? "}" : "]");
            }
        }
        return {};
    }

    static Node Object(std::vector<std::pair<std::string, Node>> members) {
        return Node{Kind::Object, {}, std::move(members)};
    }
    static Node Array(std::vector<Node> items) {
        Node node{Kind::Array, {}, {}};
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items are named "0", "1" and so on, so that array elements are found by name just as
            // object members are; `ToText` leaves these names out.
            node.members.emplace_back(std::to_string(i), std::move(items[i]));
        }
        return node;
    }
    static Node String(std::string text) { return Node{Kind::String, std::move(text), {}}; }
    static Node Number(double value) {
        std::string text = std::to_string(value);
        // `std::to_string` always prints six decimals, so trailing zeros are cut: 2.5 goes from
        // "2.500000" to "2.5", and 3 from "3.000000" to "3." and then, without the point, to "3".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return Node{Kind::Scalar, text, {}};
    }
};

/// Writes or reads a describable value through a `Node` tree.
class TreeFields : public engine::Fields {
public:
    // Keeps only a pointer to `root`, which must outlive this object.
    explicit TreeFields(Node& root, bool reading) : _reading(reading) { _stack.push_back(&root); }

    bool Reading() const override { return _reading; }

    void Value(std::string_view name, bool& v) override { Scalar(name, v, v ? "true" : "false"); }
    void Value(std::string_view name, std::int32_t& v) override { Number(name, v); }
    void Value(std::string_view name, std::int64_t& v) override { Number(name, v); }
    void Value(std::string_view name, std::uint32_t& v) override { Number(name, v); }
    void Value(std::string_view name, float& v) override { Number(name, v); }
    void Value(std::string_view name, double& v) override { Number(name, v); }
    void Value(std::string_view name, std::string& v) override {
        if (_reading) {
            // A missing member leaves the value as it was, so defaults survive reading; numbers
            // and booleans behave the same.
            if (Node* node = Top().Find(name)) {
                v = node->text;
            }
        } else {
            Top().members.emplace_back(std::string(name), Node::String(v));
        }
    }

    // On false nothing was put on the stack, so `EndObject` belongs only to a begin that
    // succeeded, or it would close the parent.
    bool BeginObject(std::string_view name) override { return Begin(name, Node::Kind::Object) != nullptr; }
    void EndObject() override { _stack.pop_back(); }
    int BeginArray(std::string_view name, int size) override {
        Node* node = Begin(name, Node::Kind::Array);
        if (!_reading) {
            return size;
        }
        // -1 tells a missing or wrongly typed array from an empty one, which gives 0. Nothing is
        // open after -1, so `EndArray` must not follow it.
        return node ? static_cast<int>(node->members.size()) : -1;
    }
    void EndArray() override { _stack.pop_back(); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (auto& [key, child] : Top().members) {
            keys.push_back(key);
        }
        return keys;
    }
    // Type names leave no trace in the tree and are not changed on reading.
    void TypeName(std::string&) override {}

private:
    Node& Top() { return *_stack.back(); }

    Node* Begin(std::string_view name, Node::Kind kind) {
        Node* node = nullptr;
        if (_reading) {
            node = Top().Find(name);
            if (!node || node->kind != kind) {
                return nullptr;
            }
        } else {
            Top().members.emplace_back(std::string(name), Node{kind, {}, {}});
            // The pointer into the parent's vector stays valid while the child is open, because
            // new members go only to the top of the stack; the parent grows again only after the
            // child is popped.
            node = &Top().members.back().second;
        }
        _stack.push_back(node);
        return node;
    }

    template <class T>
    void Number(std::string_view name, T& v) {
        if (_reading) {
            if (Node* node = Top().Find(name)) {
                // Each number type is read through double and then cast. The node's kind is not
                // checked, but `std::stod` throws if the text does not start with a number.
                v = static_cast<T>(std::stod(node->text));
            }
        } else {
            Top().members.emplace_back(std::string(name), Node::Number(static_cast<double>(v)));
        }
    }
    void Scalar(std::string_view name, bool& v, const char* text) {
        if (_reading) {
            if (Node* node = Top().Find(name)) {
                // Any text other than "true" reads as false.
                v = node->text == "true";
            }
        } else {
            Top().members.emplace_back(std::string(name), Node{Node::Kind::Scalar, text, {}});
        }
    }

    bool _reading;
    std::vector<Node*> _stack;
};

/// The text of what `value` writes under the member name "d".
template <class T>
std::string Written(T& value) {
    // The root is an object, so an integer 3 comes out as {"d":3}.
    Node root;
    TreeFields writer(root, false);
    writer("d", value);
    return root.ToText();
}

/// Reads `value` from the member "d" of `root`.
template <class T>
void ReadFrom(Node root, T& value) {
    // `root` is a copy, so the caller's tree can be used for further reads.
    TreeFields reader(root, true);
    reader("d", value);
}

}  // namespace testing_support

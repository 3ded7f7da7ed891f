#include "ContentReader.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace preview {

namespace {

using nlohmann::json;

/// Fills fields from a JSON document, tracking the place for messages and the members nobody asked for.
class Reader : public engine::Fields {
public:
    Reader(const json& root, std::string source) : _source(std::move(source)) { _stack.push_back({&root, "", {}}); }

    bool Reading() const override { return true; }
    void Value(std::string_view name, bool& v) override { Read(name, v, json::value_t::boolean); }
    void Value(std::string_view name, std::int32_t& v) override { Read(name, v, json::value_t::number_integer); }
    void Value(std::string_view name, std::int64_t& v) override { Read(name, v, json::value_t::number_integer); }
    void Value(std::string_view name, std::uint32_t& v) override { Read(name, v, json::value_t::number_unsigned); }
    void Value(std::string_view name, float& v) override { Read(name, v, json::value_t::number_float); }
    void Value(std::string_view name, double& v) override { Read(name, v, json::value_t::number_float); }
    void Value(std::string_view name, std::string& v) override { Read(name, v, json::value_t::string); }

    bool BeginObject(std::string_view name) override { return Enter(name, json::value_t::object) >= 0; }
    void EndObject() override { Leave(); }
    int BeginArray(std::string_view name, int) override { return Enter(name, json::value_t::array); }
    void EndArray() override { Leave(); }
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _stack.back().node->items()) {
            keys.push_back(key);
        }
        return keys;
    }
    void TypeName(std::string& name) override { Read("$type", name, json::value_t::string); }

    void Finish() { Leave(); }

private:
    struct Level {
        const json* node;
        std::string pointer;
        std::set<std::string> seen;
    };

    const json* Member(std::string_view name) {
        Level& level = _stack.back();
        const json& node = *level.node;
        if (node.is_array()) {
            const auto index = std::stoul(std::string(name));
            return index < node.size() ? &node[index] : nullptr;
        }
        level.seen.insert(std::string(name));
        const auto found = node.find(std::string(name));
        return found == node.end() ? nullptr : &*found;
    }

    [[noreturn]] void Fail(std::string_view name, const std::string& what) const {
        throw std::runtime_error(_source + ": " + _stack.back().pointer + "/" + std::string(name) + ": " + what);
    }

    template <class T>
    void Read(std::string_view name, T& v, json::value_t kind) {
        const json* member = Member(name);
        if (member == nullptr) {
            return;
        }
        const bool number = kind == json::value_t::number_float || kind == json::value_t::number_integer ||
                            kind == json::value_t::number_unsigned;
        if ((number && !member->is_number()) || (!number && member->type() != kind)) {
            Fail(name, std::string("expected ") + (number ? "a number" : json(kind).type_name()));
        }
        v = member->get<T>();
    }

    int Enter(std::string_view name, json::value_t kind) {
        const json* member = Member(name);
        if (member == nullptr) {
            return -1;
        }
        if (member->type() != kind) {
            Fail(name, kind == json::value_t::array ? "expected an array" : "expected an object");
        }
        _stack.push_back({member, _stack.back().pointer + "/" + std::string(name), {}});
        return static_cast<int>(member->size());
    }

    void Leave() {
        const Level& level = _stack.back();
        if (level.node->is_object()) {
            for (const auto& [key, value] : level.node->items()) {
                if (!level.seen.contains(key) && key != "$type") {
                    throw std::runtime_error(_source + ": " + level.pointer + "/" + key + ": unknown member");
                }
            }
        }
        _stack.pop_back();
    }

    std::string _source;
    std::vector<Level> _stack;
};

}  // namespace

const engine::render::Model* ModelFiles::Load(std::string_view path) {
    if (auto found = _models.find(path); found != _models.end()) {
        return found->second.get();
    }
    const std::filesystem::path file = _root / (std::string(path) + ".json");
    std::ifstream in(file);
    if (!in) {
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::parse_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    if (!document.is_object() || document.value("$type", "") != "Model") {
        throw std::runtime_error(file.string() + ": not a Model");
    }
    auto model = std::make_unique<engine::render::Model>();
    Reader reader(document, file.string());
    model->Describe(reader);
    reader.Finish();
    return _models.emplace(std::string(path), std::move(model)).first->second.get();
}

}  // namespace preview

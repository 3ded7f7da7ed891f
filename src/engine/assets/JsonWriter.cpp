#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/Json.h"

namespace engine::json {

namespace {

/// Writes compact JSON straight into a string while a value describes itself: the hot path of saving records, so
/// no tree is built on the way.
class Writer final : public Fields {
public:
    explicit Writer(const TypeRegistry* types) : _types(types) {}

    std::string Take() { return std::move(_out); }

    void Begin() {
        _out.push_back('{');
        _first.push_back(true);
    }
    void End() {
        _out.push_back('}');
        _first.pop_back();
    }

    bool Reading() const override { return false; }
    const TypeRegistry* Types() const override { return _types; }

    void Value(std::string_view name, bool& value) override {
        Name(name);
        _out += value ? "true" : "false";
    }
    void Value(std::string_view name, std::int32_t& value) override { Integer(name, value); }
    void Value(std::string_view name, std::int64_t& value) override { Integer(name, value); }
    void Value(std::string_view name, std::uint32_t& value) override { Integer(name, value); }
    void Value(std::string_view name, float& value) override { Floating(name, value); }
    void Value(std::string_view name, double& value) override { Floating(name, value); }
    void Value(std::string_view name, std::string& value) override {
        Name(name);
        Quote(value);
    }

    bool BeginObject(std::string_view name) override {
        Name(name);
        Begin();
        _inArray.push_back(false);
        return true;
    }
    void EndObject() override {
        End();
        _inArray.pop_back();
    }
    int BeginArray(std::string_view name, int size) override {
        Name(name);
        _out.push_back('[');
        _first.push_back(true);
        _inArray.push_back(true);
        return size;
    }
    void EndArray() override {
        _out.push_back(']');
        _first.pop_back();
        _inArray.pop_back();
    }
    std::vector<std::string> Keys() override { return {}; }

    void TypeName(std::string& name) override {
        if (!name.empty()) {
            Name("type");
            Quote(name);
        }
    }

private:
    // Writes the separator and, inside an object, the member's name.
    void Name(std::string_view name) {
        if (!_first.back()) {
            _out.push_back(',');
        }
        _first.back() = false;
        if (_inArray.empty() || !_inArray.back()) {
            Quote(name);
            _out.push_back(':');
        }
    }

    template <class Int>
    void Integer(std::string_view name, Int value) {
        Name(name);
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        _out.append(buffer, result.ptr);
    }

    template <class F>
    void Floating(std::string_view name, F value) {
        Name(name);
        if (std::isnan(value)) {
            _out += "null";
            return;
        }
        if (std::isinf(value)) {
            value = value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
        }
        if (value == 0 && std::signbit(value)) {
            _out += "-0.0";  // "-0" would read back as the integer 0
            return;
        }
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);  // the shortest text that reads back
        _out.append(buffer, result.ptr);
    }

    void Quote(std::string_view text) {
        static constexpr char Hex[] = "0123456789abcdef";
        _out.push_back('"');
        for (char c : text) {
            switch (c) {
                case '"':
                    _out += "\\\"";
                    break;
                case '\\':
                    _out += "\\\\";
                    break;
                case '\n':
                    _out += "\\n";
                    break;
                case '\r':
                    _out += "\\r";
                    break;
                case '\t':
                    _out += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        _out += "\\u00";
                        _out.push_back(Hex[(c >> 4) & 0xf]);
                        _out.push_back(Hex[c & 0xf]);
                    } else {
                        _out.push_back(c);
                    }
            }
        }
        _out.push_back('"');
    }

    const TypeRegistry* _types;
    std::string _out;
    std::vector<bool> _first;
    std::vector<bool> _inArray;
};

}  // namespace

std::string detail::Write(Target target, const TypeRegistry* types) {
    Writer writer(types);
    writer.Begin();
    target.describe(target.object, writer);
    writer.End();
    return writer.Take();
}

}  // namespace engine::json

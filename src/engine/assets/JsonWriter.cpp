/*
 * Appends compact JSON to the caller's string while a value describes itself through the `Fields`
 * calls. Each member first passes through `Name`, which uses a stack of open levels to decide on
 * the comma and on whether a name is written. Begin and end calls must therefore pair up, with
 * `Begin` and `End` around the whole description.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/assets/Json.h"

namespace engine::json {

namespace {

/// The text of the largest double, which every endless warehouse slot stores: written often enough to spell out.
constexpr std::string_view LargestDouble = "1.7976931348623157e+308";

/// Writes compact JSON straight into a string while a value describes itself: the hot path of saving records, so
/// no tree is built on the way, and nothing is allocated but the text's own growth.
class Writer final : public Fields {
public:
    // Keeps a reference to `out`, which must outlive the writer.
    Writer(std::string& out, const TypeRegistry* types) : _types(types), _out(out) {}

    // Opens the outermost object directly, since it has neither a name nor a separator before it.
    void Begin() {
        _out.push_back('{');
        Push(false);
    }
    void End() {
        _out.push_back('}');
        Pop();
    }

    bool Reading() const override { return false; }
    const TypeRegistry* Types() const override { return _types; }

    void Value(std::string_view name, bool& value) override {
        Name(name);
        if (value) {
            _out.append("true", 4);
        } else {
            _out.append("false", 5);
        }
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
        _out.push_back('{');
        Push(false);
        return true;
    }
    void EndObject() override { End(); }
    int BeginArray(std::string_view name, int size) override {
        Name(name);
        _out.push_back('[');
        Push(true);
        // Hands the caller's own count back, so that code shared with reading loops over all its
        // elements.
        return size;
    }
    void EndArray() override {
        _out.push_back(']');
        Pop();
    }
    std::vector<std::string> Keys() override { return {}; }

    // An empty name writes no `type` member at all.
    void TypeName(std::string& name) override {
        if (!name.empty()) {
            Name("type");
            Quote(name);
        }
    }

private:
    /// What is open at one depth: whether it is an array (its members have no names) and whether a member was
    /// written in it yet (the next one needs a separator).
    struct Level {
        bool array = false;
        bool first = true;
    };

    // The first 16 levels live in the fixed array and the 17th onwards in `_deep`, so ordinary
    // nesting needs no heap allocation.
    void Push(bool array) {
        if (_depth < Shallow) {
            _levels[_depth] = Level{array, true};
        } else {
            _deep.push_back(Level{array, true});
        }
        ++_depth;
    }
    // Needs an open level, as `_depth` is unsigned. It is lowered first: leaving level 17 makes it
    // 16, which shows that the level was in `_deep`.
    void Pop() {
        --_depth;
        if (_depth >= Shallow) {
            _deep.pop_back();
        }
    }
    // The pointer holds only until the next `Push` or `Pop`, as `_deep` may move its elements.
    Level* Top() {
        if (_depth == 0) {
            return nullptr;
        }
        return _depth <= Shallow ? &_levels[_depth - 1] : &_deep.back();
    }

    // Writes the separator and, inside an object, the member's name.
    void Name(std::string_view name) {
        Level* level = Top();
        if (level == nullptr) {
            Quote(name);
            _out.push_back(':');
            return;
        }
        if (!level->first) {
            _out.push_back(',');
        }
        level->first = false;
        // Elements of an array drop the name they are given: a vector's components arrive as `0`,
        // `1`, `2` and come out as `[1,0,2.5]`.
        if (!level->array) {
            Quote(name);
            _out.push_back(':');
        }
    }

    template <class Int>
    void Integer(std::string_view name, Int value) {
        Name(name);
        // The longest 64-bit value, -9223372036854775808, takes 20 characters. `to_chars` adds no
        // terminator, so the length comes from `result.ptr`.
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        _out.append(buffer, result.ptr);
    }

    template <class F>
    void Floating(std::string_view name, F value) {
        Name(name);
        if (std::isnan(value)) {
            _out.append("null", 4);
            return;
        }
        // JSON has no infinity. Replacing it before the next test lets an infinite double take the
        // ready-made text as well.
        if (std::isinf(value)) {
            value = value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
        }
        if constexpr (std::is_same_v<F, double>) {
            if (value == std::numeric_limits<double>::max()) {
                _out.append(LargestDouble);
                return;
            }
        }
        if (value == 0) {
            // -0.0 compares equal to 0, so only the sign bit tells them apart.
            if (std::signbit(value)) {
                _out.append("-0.0", 4);  // "-0" would read back as the integer 0
            } else {
                _out.push_back('0');
            }
            return;
        }
        char buffer[32];
        // A whole value loses its point, 3.0 becoming `3`; the reader accepts any JSON number for
        // a floating field.
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);  // the shortest text that reads back
        _out.append(buffer, result.ptr);
    }

    // The cast matters where `char` is signed: bytes of UTF-8 sequences would be negative there
    // and be taken for control characters. They are copied unchanged.
    static bool Plain(char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; }

    // Copies runs of plain characters in one append and stops only at those that need an escape.
    void Quote(std::string_view text) {
        static constexpr char Hex[] = "0123456789abcdef";
        _out.push_back('"');
        std::size_t from = 0;
        const std::size_t size = text.size();
        while (from < size) {
            std::size_t to = from;
            while (to < size && Plain(text[to])) {
                ++to;
            }
            _out.append(text.data() + from, to - from);
            // The run reached the end, so there is no character at `to` to escape.
            if (to == size) {
                break;
            }
            const char c = text[to];
            switch (c) {
                case '"':
                    _out.append("\\\"", 2);
                    break;
                case '\\':
                    _out.append("\\\\", 2);
                    break;
                case '\n':
                    _out.append("\\n", 2);
                    break;
                case '\r':
                    _out.append("\\r", 2);
                    break;
                case '\t':
                    _out.append("\\t", 2);
                    break;
                default: {
                    const char escaped[6] = {'\\', 'u', '0', '0', Hex[(c >> 4) & 0xf], Hex[c & 0xf]};
                    _out.append(escaped, sizeof(escaped));
                }
            }
            from = to + 1;
        }
        _out.push_back('"');
    }

    static constexpr std::size_t Shallow = 16;

    const TypeRegistry* _types;
    std::string& _out;
    Level _levels[Shallow];
    std::vector<Level> _deep;  // past the depth records reach
    std::size_t _depth = 0;
};

}  // namespace

void detail::WriteTo(std::string& out, Target target, const TypeRegistry* types) {
    // Drops the old text first. If the description throws, `out` is left holding the part written
    // so far.
    out.clear();
    Writer writer(out, types);
    writer.Begin();
    target.describe(target.object, writer);
    writer.End();
}

std::string detail::Write(Target target, const TypeRegistry* types) {
    std::string out;
    WriteTo(out, target, types);
    return out;
}

}  // namespace engine::json

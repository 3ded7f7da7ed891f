/*
 * Parses JSON text into a tree, then lets the target value describe itself to a reader that
 * answers each named field from that tree. Open objects and arrays form a stack of frames: names
 * are looked up in the last one, and the whole stack yields the JSON pointer in error messages. A
 * begin call that succeeds must be matched by its end call before the parent's next field is read.
 * Members that the text lacks leave their fields untouched, while mismatches throw in a strict
 * read and fall back field by field in a lenient one.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/runtime/Cast.h"

namespace engine::json {

namespace {

using Json = nlohmann::ordered_json;  // document order, so that maps read their keys as written

// Escapes one segment of a JSON pointer, where `/` separates segments and `~` starts an escape:
// `a/b~c` becomes `a~1b~0c`. A single pass keeps the `~` of an inserted `~1` from being escaped
// again.
std::string Escape(std::string_view segment) {
    std::string escaped;
    for (char c : segment) {
        escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return escaped;
}

/// Fills a describable value from a parsed document, keeping the path of where it is for error messages.
class Reader final : public Fields {
public:
    // The frames point into `root` and the options are held by reference, so both must outlive the
    // reader. The outermost frame is pushed here without a begin call, so no `EndObject` checks
    // it; `Finish` does.
    Reader(const Json& root, const ReadOptions& options) : _options(options) { _frames.push_back({&root, {}, ""}); }

    bool Reading() const override { return true; }
    const TypeRegistry* Types() const override { return _options.types; }
    Assets* AssetStore() const override { return _options.assets; }

    void Value(std::string_view name, bool& value) override {
        if (const Json* node = Child(name)) {
            if (node->is_boolean()) {
                value = node->get<bool>();
            } else {
                Mismatch(name, "expected true or false");
            }
        }
    }
    void Value(std::string_view name, std::int32_t& value) override { Integer(name, value, "a 32-bit integer"); }
    void Value(std::string_view name, std::int64_t& value) override { Integer(name, value, "a 64-bit integer"); }
    void Value(std::string_view name, std::uint32_t& value) override {
        Integer(name, value, "an unsigned 32-bit integer");
    }
    void Value(std::string_view name, float& value) override {
        double wide = value;
        if (Number(name, wide)) {
            // A lenient read turns 1e39 into the largest float, about 3.4e38. The clamp must
            // precede the cast, since converting a double beyond the float range is undefined.
            if (std::abs(wide) > std::numeric_limits<float>::max()) {
                Mismatch(name, "out of range of a float");
                wide = std::clamp(wide, double(std::numeric_limits<float>::lowest()),
                                  double(std::numeric_limits<float>::max()));
            }
            value = static_cast<float>(wide);
        }
    }
    void Value(std::string_view name, double& value) override { Number(name, value); }
    void Value(std::string_view name, std::string& value) override {
        if (const Json* node = Child(name)) {
            if (node->is_string()) {
                value = node->get_ref<const std::string&>();
            } else {
                Mismatch(name, "expected a string");
            }
        }
    }

    bool BeginObject(std::string_view name) override {
        const Json* node = Child(name);
        if (!node) {
            return false;
        }
        if (!node->is_object()) {
            Mismatch(name, "expected an object");
            return false;
        }
        Enter(node, name);
        return true;
    }
    void EndObject() override {
        // The check looks at the top frame, so it has to come before the pop.
        CheckUnknown();
        _frames.pop_back();
    }
    // A result of -1 means that no frame was entered, so the caller must not call `EndArray`. An
    // empty array gives 0 and does need the call.
    int BeginArray(std::string_view name, int) override {
        const Json* node = Child(name);
        if (!node) {
            return -1;
        }
        if (!node->is_array()) {
            Mismatch(name, "expected an array");
            return -1;
        }
        Enter(node, name);
        return static_cast<int>(node->size());
    }
    void EndArray() override { _frames.pop_back(); }

    // Listing the keys does not mark them as seen: in a strict read each one must still be read as
    // a field, or it is reported as unknown.
    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        const Json& node = *_frames.back().node;
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                keys.push_back(item.key());
            }
        }
        return keys;
    }

    void TypeName(std::string& name) override {
        // Cleared first, so that a missing `type` gives an empty name and not a stale one. Going
        // through `Value` also marks `type` as seen, which keeps a strict read from rejecting it.
        name.clear();
        Value("type", name);
    }

    /// The outermost object's check for members that no field named.
    void Finish() { CheckUnknown(); }

    /// The JSON pointer of the current place, with `name` below it when given.
    std::string Pointer(std::string_view name = {}) const {
        std::string pointer;
        // Skips the outermost frame, which has no name. Open frames `placements` and `2` with the
        // name `name` give `/placements/2/name`; at the root without a name the pointer is empty.
        for (std::size_t i = 1; i < _frames.size(); ++i) {
            pointer += '/' + Escape(_frames[i].name);
        }
        if (!name.empty()) {
            pointer += '/' + Escape(name);
        }
        return pointer;
    }

private:
    // One open object or array: its node, the member names found in it so far, and the segment it
    // adds to the pointer.
    struct Frame {
        const Json* node;
        std::vector<std::string> seen;
        std::string name;
    };

    void Enter(const Json* node, std::string_view name) { _frames.push_back({node, {}, std::string(name)}); }

    // Looks `name` up in the innermost frame and returns null when it is absent. The node may be
    // of any JSON type, so callers test it before they convert.
    const Json* Child(std::string_view name) {
        Frame& frame = _frames.back();
        if (frame.node->is_object()) {
            auto found = frame.node->find(std::string(name));
            if (found == frame.node->end()) {
                return nullptr;
            }
            frame.seen.emplace_back(name);
            return &*found;
        }
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // In an array the name is a decimal index, and all of it must be digits: `2` selects the
        // third element, while `2x` stops short of the end and selects nothing.
        if (frame.node->is_array() && error == std::errc() && end == name.data() + name.size() &&
            index < frame.node->size()) {
            return &(*frame.node)[index];
        }
        return nullptr;
    }

    // Returns normally in a lenient read, so each caller must go on to deal with the bad value
    // itself.
    void Mismatch(std::string_view name, std::string_view message) const {
        if (_options.strict) {
            Fail(Pointer(name), message);
        }
    }

    [[noreturn]] void Fail(const std::string& pointer, std::string_view message) const {
        std::string text = _options.source;
        text += ": ";
        if (!pointer.empty()) {
            text += pointer + ": ";
        }
        text += message;
        throw AssetError(text);
    }

    void CheckUnknown() const {
        const Frame& frame = _frames.back();
        if (!_options.strict || !frame.node->is_object()) {
            return;
        }
        for (const auto& item : frame.node->items()) {
            const std::string& key = item.key();
            // The skipped names count only at the outermost level; the same name deeper down is
            // still unknown.
            const bool outer = _frames.size() == 1;
            if (std::find(frame.seen.begin(), frame.seen.end(), key) == frame.seen.end() &&
                !(outer && std::find(_options.skip.begin(), _options.skip.end(), key) != _options.skip.end())) {
                Fail(Pointer(key), "unknown member");
            }
        }
    }

    // Leaves `value` alone when it returns false. That includes JSON null, which the writer emits
    // for NaN.
    bool Number(std::string_view name, double& value) {
        const Json* node = Child(name);
        if (!node) {
            return false;
        }
        if (!node->is_number()) {
            Mismatch(name, "expected a number");
            return false;
        }
        value = node->get<double>();
        return true;
    }

    template <class Int>
    void Integer(std::string_view name, Int& value, std::string_view what) {
        const Json* node = Child(name);
        if (!node) {
            return;
        }
        constexpr auto min = std::numeric_limits<Int>::min();
        constexpr auto max = std::numeric_limits<Int>::max();
        const std::string range = "expected " + std::string(what);
        // The library reports a non-negative integer as both unsigned and integer, so this test
        // comes first. Read as signed, 18446744073709551615 would wrap to -1 and miss the range
        // check.
        if (node->is_number_unsigned()) {
            const auto raw = node->get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(max)) {
                Mismatch(name, range);
                value = max;
                return;
            }
            value = static_cast<Int>(raw);
        } else if (node->is_number_integer()) {
            const auto raw = node->get<std::int64_t>();
            if (std::cmp_less(raw, min) || std::cmp_greater(raw, max)) {
                Mismatch(name, range);
                // A lenient read of -1 into an unsigned 32-bit field gives 0.
                value = std::cmp_less(raw, min) ? min : max;
                return;
            }
            value = static_cast<Int>(raw);
        } else if (node->is_number_float()) {
            const double raw = node->get<double>();
            // Whole numbers written as `1e3` or `5.0` are accepted. The upper bound is tested
            // against max + 1 because the 64-bit maximum is not exact in a double: it rounds up to
            // 2^63, which a plain `raw > max` would let through.
            if (raw != std::trunc(raw) || raw < static_cast<double>(min) || raw >= static_cast<double>(max) + 1.0) {
                Mismatch(name, range);
            }
            value = SaturatingCast<Int>(raw);
        } else {
            Mismatch(name, range);
        }
    }

    const ReadOptions& _options;
    std::vector<Frame> _frames;
};

std::string Position(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(byte - lineStart + 1);
}

}  // namespace

void detail::Read(std::string_view text, Target target, const ReadOptions& options) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The library counts the byte after the offending one; name the line and column a reader sees.
        const std::size_t byte = error.byte == 0 ? 0 : error.byte - 1;
        throw AssetError(options.source + ": " + Position(text, byte) + ": not valid JSON");
    }
    if (!root.is_object()) {
        throw AssetError(options.source + ": expected an object");
    }
    Reader reader(root, options);
    try {
        target.describe(target.object, reader);
        reader.Finish();
    } catch (const AssetError&) {
        // An error from `Fail` already begins with the source and pointer; wrapping it below would
        // repeat them.
        throw;
    } catch (const std::exception& error) {
        // Frames still open when the exception was thrown were not popped, so the pointer names
        // the object or array being read.
        const std::string pointer = reader.Pointer();
        throw AssetError(options.source + ": " + (pointer.empty() ? "" : pointer + ": ") + error.what());
    }
}

}  // namespace engine::json

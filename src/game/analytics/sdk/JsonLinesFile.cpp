/*
 * Turns described fields into JSON lines and appends them to one file of limited size. `Append`
 * builds the text and `AppendLine` opens, rotates and writes. The first failure sets `_failed`,
 * after which lines are dropped without another warning.
 */
#include "game/analytics/sdk/JsonLinesFile.h"

#include <system_error>

#include "engine/assets/Json.h"
#include "engine/runtime/Diagnostics.h"

namespace game::analytics::sdk {

namespace {

/// A describable made of a function, so that each call can list its own fields in place.
struct Described {
    const std::function<void(engine::Fields&)>& describe;
    void Describe(engine::Fields& f) { describe(f); }
};

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes, engine::Diagnostics& diagnostics)
    : _path(std::move(path)), _maxBytes(maxBytes), _diagnostics(diagnostics) {}

std::filesystem::path JsonLinesFile::OlderPath() const {
    std::filesystem::path older = _path;
    // "firebase.jsonl" becomes "firebase.1.jsonl" in the same folder.
    older.replace_filename(_path.stem().string() + ".1" + _path.extension().string());
    return older;
}

void JsonLinesFile::Append(const std::function<void(engine::Fields&)>& describe) {
    Described described{describe};
    AppendLine(engine::json::Write(described));
}

void JsonLinesFile::AppendLine(const std::string& line) {
    if (_path.empty() || _failed || (!_out.is_open() && !Open())) {
        return;
    }
    // The 1 is the line break. With a bound of 100 and 90 bytes written, a line of 9 still fits,
    // while one of 10 moves the file aside. An empty file is never moved, so a single oversized
    // line is written whole.
    if (_size > 0 && _size + line.size() + 1 > _maxBytes) {
        _out.close();
        std::error_code error;
        std::filesystem::rename(_path, OlderPath(), error);
        if (error) {
            Fail(error.message());
            return;
        }
        if (!Open()) {
            return;
        }
    }
    _out << line << '\n';
    _out.flush();
    if (!_out) {
        Fail("the write failed");
        return;
    }
    _size += line.size() + 1;
}

bool JsonLinesFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    if (error) {
        Fail(error.message());
        return false;
    }
    // Lines left by an earlier run count towards the bound.
    _size = std::filesystem::exists(_path, error) ? std::filesystem::file_size(_path, error) : 0;
    if (error) {
        _size = 0;
    }
    // Binary mode keeps the line break one byte on every platform, so `_size` matches the file.
    _out.open(_path, std::ios::app | std::ios::binary);
    if (!_out) {
        Fail("it cannot be opened");
        return false;
    }
    return true;
}

void JsonLinesFile::Fail(const std::string& why) {
    _failed = true;
    _diagnostics.Warning("analytics cannot write " + _path.string() + ": " + why);
}

}  // namespace game::analytics::sdk

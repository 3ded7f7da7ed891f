#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/Fields.h"

namespace engine {
class Diagnostics;
}

namespace game::analytics::sdk {

/// One JSON object a line, appended to a file that never grows past its bound: a line that would cross it first
/// moves the file aside to a single older copy (".1" before the extension), replacing the copy before. So a file and
/// its copy hold the most recent lines, at most about twice the bound. An empty path writes nothing. A file that
/// cannot be written is reported once, as a warning, and play goes on. The file is opened at the first line and kept
/// open, its size counted as lines go in, and each line is flushed as it is written.
class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes, engine::Diagnostics& diagnostics);

    /// Writes the fields that `describe` lists as one line.
    void Append(const std::function<void(engine::Fields&)>& describe);
    void AppendLine(const std::string& line);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path OlderPath() const;

private:
    bool Open();
    void Fail(const std::string& why);

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    engine::Diagnostics& _diagnostics;
    bool _failed = false;
    std::ofstream _out;
    std::uintmax_t _size = 0;
};

}  // namespace game::analytics::sdk

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// A file that cannot be opened, or that fails while it is read, so that a half-read file is never taken for a whole
/// one. The message begins with the file: `assets/Shaders/Flat.vert: cannot be opened`.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path file, bool opened);

    const std::filesystem::path& File() const { return _file; }
    /// False when there was no file to read (missing, or not allowed); true when it opened and the read failed.
    bool Opened() const { return _opened; }

private:
    std::filesystem::path _file;
    bool _opened;
};

/// Every byte of a file, exactly as stored: text, fonts and images alike. Throws `FileError`.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine

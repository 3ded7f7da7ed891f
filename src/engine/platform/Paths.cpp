/*
 * Finds the per-user data folder from environment variables and the program's own folder from the
 * system, each with a second source to try when the first gives nothing.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path UserDataFolder(std::string_view app,
                                     const std::function<std::optional<std::string>(const char*)>& environment) {
    // A variable that is unset comes back as nullopt, one set to nothing as an empty string; both
    // are passed over below.
    auto read = [&](const char* name) -> std::optional<std::string> {
        if (environment) {
            return environment(name);
        }
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // A relative value is ignored, as the desktop conventions for data folders say.
    if (auto data = read("XDG_DATA_HOME"); data && !data->empty() && data->front() == '/') {
        return std::filesystem::path(*data) / app;
    }
    if (auto home = read("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / app;
    }
    return {};
}

std::filesystem::path ExecutableFolder() {
    // With an error code a failed read, as on a system without `/proc`, falls through to SDL and
    // does not throw.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self.parent_path();
    }
    char* base = SDL_GetBasePath();
    // SDL returns null on failure, which becomes an empty path. The path copies the text, so the
    // buffer can be freed before returning.
    std::filesystem::path folder = base ? base : "";
    SDL_free(base);
    return folder;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where a user's application data lives: `$XDG_DATA_HOME/<app>`, else `~/.local/share/<app>`. Empty when
/// neither can be told. `environment` reads a variable; the process's own by default.
std::filesystem::path UserDataFolder(std::string_view app,
                                     const std::function<std::optional<std::string>(const char*)>& environment = {});

/// The folder holding the running program; empty when the system will not say.
std::filesystem::path ExecutableFolder();

}  // namespace engine

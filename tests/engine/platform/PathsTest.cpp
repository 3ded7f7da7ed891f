/*
 * Feeds UserDataFolder a made-up environment through a lookup function, so that the real variables
 * of the process play no part.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(Paths, UserDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/vendange"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/vendange"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/vendange"},
        {{}, ""},
    };
    // An absolute XDG_DATA_HOME wins; a relative or empty one is passed over in favour of HOME,
    // and with neither variable the result is an empty path.
    for (const Case& c : cases) {
        auto environment = [&](const char* name) -> std::optional<std::string> {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(UserDataFolder("vendange", environment), c.expected);
    }
}

}  // namespace
}  // namespace engine

/*
 * Loads the store page settings through the real asset path and checks the address built from
 * them: a secure prefix, then the query key, then the application id.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "game/RegisterTypes.h"
#include "game/world/URL.h"

namespace {

TEST(StorePage, TheGamesStoreAddressIsTheSettingsPrefixEndingInItsQueryKeyThenTheApplication) {
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    core::RegisterTypes(types);
    game::RegisterTypes(types);
    engine::Assets assets{VENDANGE_TEST_ASSETS, types};
    const auto* config = assets.Load<game::world::StorePageConfig>(game::world::StorePageConfig::Path);
    ASSERT_NE(config, nullptr);
    // With an empty id, the check on the ending below would pass on the prefix alone.
    ASSERT_FALSE(config->applicationId.empty());

    const std::string address = game::world::URL(*config).Android();
    // The id has to follow the query key directly and end the address, so nothing may be appended
    // after it.
    EXPECT_TRUE(address.ends_with("?id=" + config->applicationId)) << address;
    EXPECT_TRUE(address.starts_with("https://")) << address;
    EXPECT_STREQ(game::world::URL::IOS, "");
}

}  // namespace

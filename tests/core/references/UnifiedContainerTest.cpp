/*
 * Checks that a reference looks its object up again while it has found none of the wanted type,
 * and keeps the first match from then on.
 */
#include <gtest/gtest.h>

#include "core/references/UnifiedContainer.h"
#include "core/widgets/SpamBuyButton.h"
#include "core/widgets/UISoundManager.h"

namespace core::references {
namespace {

class SoundReference : public IUnifiedContainer<widgets::SoundConfig> {};

TEST(UnifiedContainer, AFoundObjectIsKeptAndAnEmptyOutcomeIsTriedAgain) {
    widgets::SoundConfig sounds;
    widgets::SpamButtonConfig other;
    SoundReference reference;
    EXPECT_EQ(reference.Result(), nullptr);
    reference.ObjectField = engine::AssetRef<engine::Asset>(&other);  // not a sound configuration
    EXPECT_EQ(reference.Result(), nullptr);
    reference.ObjectField = engine::AssetRef<engine::Asset>(&sounds);
    EXPECT_EQ(reference.Result(), &sounds);
    // The field now holds an object of the wrong type, but `Result()` no longer reads it once a
    // match is kept.
    reference.ObjectField = engine::AssetRef<engine::Asset>(&other);
    EXPECT_EQ(reference.Result(), &sounds);
}

}  // namespace
}  // namespace core::references

#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/house/HouseAdvertLayout.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    // Adverts.
    types.Register<ads::AdsConfig, engine::Asset>("AdsConfig");
    types.Register<ads::house::HouseAdvertLayout, engine::Component>("HouseAdvertLayout");
}

}  // namespace game

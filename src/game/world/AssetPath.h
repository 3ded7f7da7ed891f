/*
 * Collects resource paths as compile-time constants; they are lookup keys, so each must match the
 * resource's name exactly, including spaces as in "Unlock Button".
 */
#pragma once

#include "core/resources/ResourceConfig.h"

namespace game::world {

/// Resource paths that code loads by name.
struct AssetPath {
    static constexpr const char* PathCarDescription = "Configs/Cars Configs";
    static constexpr const char* WorldRegionPurchaseButton = "UILayouts/WorldUILayouts/WorldRegionPurchaseButton";
    // Taken from ResourceConfig, so the folder name is kept in one place.
    static constexpr const char* PathResources = core::resources::ResourceConfig::Folder;
    static constexpr const char* PathRegionPurchasePopup = "UILayouts/RegionPurchasePopup";
    static constexpr const char* PathUnlockButton = "UILayouts/Unlock Button";
    static constexpr const char* PrefabWarehouse = "Models/WarehouseView";
};

}  // namespace game::world

#pragma once

#include <string>

#include "core/IKeyHolder.h"
#include "engine/assets/Asset.h"

namespace core::resources {

/// How the rest of the game sees one resource: its id ("resources/soft"), its display name and its small icon.
class IResourceConfig : public IKeyHolder {
public:
    virtual std::string GetName() const = 0;
    /// The icon's asset path ("Icons/Coin").
    virtual const std::string& GetSprite() const = 0;
};

/// The one definition of a resource, a shared read-only asset under "Configs/ResourcesConfigs". Its key is the id by
/// which wallets, warehouses, orders, rewards and saved records name the resource; wallets and warehouses index their
/// slots by the asset itself, so two configurations are the same resource only when they are the same asset.
class ResourceConfig : public engine::Asset, public IResourceConfig {
public:
    static constexpr const char* Folder = "Configs/ResourcesConfigs";

    ResourceConfig() = default;
    ResourceConfig(std::string key, std::string name) : _key(std::move(key)), _resourceName(std::move(name)) {}

    std::string GetName() const override { return _resourceName; }
    const std::string& GetSprite() const override { return _sprite; }
    std::string GetKey() const override { return _key; }
    /// The larger picture of the resource that lootbox rewards show.
    const std::string& GetWarehouseSprite() const { return _warehouseSprite; }
    bool IsCurrency() const { return _isCurrency; }

    operator const std::string&() const { return _key; }  // NOLINT: a resource reads as its id

    /// Put into the player's wallet on the first play.
    double initialValue = 0;
    /// Read by no rule of the game.
    int drawOrder = -1;

    void Describe(engine::Fields& f) override {
        f("_key", _key);
        f("_resourceName", _resourceName);
        f("initialValue", initialValue);
        f("_isCurrency", _isCurrency);
        f("_sprite", _sprite);
        f("_warehouseSprite", _warehouseSprite);
        f("drawOrder", drawOrder);
    }

private:
    std::string _key;
    std::string _resourceName;
    bool _isCurrency = false;
    std::string _sprite;
    std::string _warehouseSprite;
};

}  // namespace core::resources

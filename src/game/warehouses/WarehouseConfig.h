#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/IKeyHolder.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace game::warehouses {

/// One slot of a warehouse as configured: which resource and how much of it fits. An infinite slot holds the
/// largest double, so that every finite sum fits and the stored text stays a number.
class SlotConfig {
public:
    static constexpr double Infinite = std::numeric_limits<double>::max();

    SlotConfig() = default;
    SlotConfig(core::resources::ResourceConfig* resource, bool infinite, double capacity)
        : _resource(resource), isInfinity(infinite), _capacity(capacity) {}

    /// Null only in a configuration that names no resource.
    const core::resources::IResourceConfig* ResourceConfig() const { return _resource.Get(); }
    double Capacity() const { return isInfinity ? Infinite : _capacity; }

    void Describe(engine::Fields& f) {
        f("_resource", _resource);
        f("isInfinity", isInfinity);
        f("_capacity", _capacity);
    }

private:
    engine::AssetRef<core::resources::ResourceConfig> _resource;

public:
    bool isInfinity = false;

private:
    double _capacity = 0;
};

/// The slots of a warehouse and the key its record is stored under. A configuration read as data always has a prefix
/// text, possibly empty; one built in code has none, so its key starts with "/" (the reserve and booking companions
/// rely on that: their records never meet a configured key).
class WarehouseConfig : public core::IKeyHolder {
public:
    WarehouseConfig() = default;
    WarehouseConfig(std::string key, std::vector<SlotConfig> slotConfigs)
        : SlotConfigs(std::move(slotConfigs)), _key(std::move(key)), _prefixKey(std::nullopt) {}

    std::vector<SlotConfig> SlotConfigs;

    std::string GetKey() const override {
        if (_prefixKey && _prefixKey->empty()) {
            return _key;
        }
        return _prefixKey.value_or(std::string()) + "/" + _key;
    }
    std::string Key() const { return GetKey(); }

    void Describe(engine::Fields& f) {
        f("SlotConfigs", SlotConfigs);
        f("_key", _key);
        std::string prefix = _prefixKey.value_or(std::string());
        f("_prefixKey", prefix);
        if (f.Reading()) {
            _prefixKey = prefix;
        }
        f("_fullKey", _fullKey);
    }

private:
    std::string _key;
    std::optional<std::string> _prefixKey = std::string();
    std::string _fullKey;  // shown by editors, never used for storage
};

/// A warehouse named by routes and installers, with the resources a route delivers into it and takes out of it.
class WarehouseConfigSO : public engine::Asset {
public:
    const WarehouseConfig& Config() const { return _config; }
    const core::resources::IResourceConfig* InputResourceConfig() const { return _input.Get(); }
    const core::resources::IResourceConfig* OutputResourceConfig() const { return _output.Get(); }

    void Describe(engine::Fields& f) override {
        f("_config", _config);
        f("_input", _input);
        f("_output", _output);
    }

private:
    WarehouseConfig _config;
    engine::AssetRef<core::resources::ResourceConfig> _input;
    engine::AssetRef<core::resources::ResourceConfig> _output;
};

}  // namespace game::warehouses

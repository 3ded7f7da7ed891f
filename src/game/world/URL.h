#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/container/Inject.h"

namespace game::world {

/// Where the game's page in the application store is: the store's details-page address, which ends in the query
/// key of the application, and this application's identifier.
class StorePageConfig : public engine::Asset {
public:
    static constexpr const char* Path = "Configs/StorePage";

    std::string detailsPagePrefix;
    std::string applicationId;

    void Describe(engine::Fields& f) override {
        f("detailsPagePrefix", detailsPagePrefix);
        f("applicationId", applicationId);
    }
};

/// The addresses of the game's store pages, which the rating prompt opens. Only one store is served: the other's
/// address is empty.
class URL {
public:
    static constexpr const char* IOS = "";

    ENGINE_INJECT(URL(const StorePageConfig& config)) : _config(config) {}

    std::string Android() const { return _config.detailsPagePrefix + _config.applicationId; }

private:
    const StorePageConfig& _config;
};

}  // namespace game::world

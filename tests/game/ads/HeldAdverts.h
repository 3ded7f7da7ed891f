/*
 * Plays both the adverts service and its mediation initializer for tests, keeping the callback of
 * each accepted request until Answer calls it with the outcome the test wants. It counts as
 * initialised from the start and its list of units is empty.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ads/AdsService.h"

namespace ads_test {

/// Adverts that wait until the test answers them; none is ready when `ready` is off.
class HeldAdverts : public game::ads::IAdsService, public game::ads::IMediationNetworkInitializer {
public:
    void Run() override {}
    void ShowAd(game::ads::AdType, const game::ads::IAdUnitPlace& place, game::ads::AdShowCallback callback) override {
        // When off, the request is dropped along with its callback, which then never runs.
        if (ready) {
            places.push_back(place.StringValue());
            waiting.push_back(std::move(callback));
        }
    }
    IMediationNetworkInitializer& Initializer() override { return *this; }
    const std::vector<game::ads::IAdUnit*>& AdUnits() const override { return _units; }
    bool IsAdReady(game::ads::AdType) override { return ready; }
    engine::Event<>& OnMediationInitialized() override { return _initialized; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}

    // Entries stay after being answered, so an index keeps matching the same place; an index with
    // no request throws.
    void Answer(std::size_t index, bool success) {
        game::ads::AdShowInfo info;
        info.Success = success;
        waiting.at(index)(info);
    }

    bool ready = true;
    std::vector<std::string> places;
    std::vector<game::ads::AdShowCallback> waiting;

private:
    std::vector<game::ads::IAdUnit*> _units;
    engine::Event<> _initialized;
};

}  // namespace ads_test

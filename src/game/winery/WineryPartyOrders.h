#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"

namespace game::winery {

/// Which customer and which line of speech an offer shows, as positions in the guest lists.
struct CharacterIndexInfo {
    CharacterIndexInfo() = default;
    CharacterIndexInfo(int indexIcon, int indexPhrase) : IndexIcon(indexIcon), IndexPhrase(indexPhrase) {}

    int IndexIcon = 0;
    int IndexPhrase = 0;

    void Describe(engine::Fields& f) {
        f("IndexIcon", IndexIcon);
        f("IndexPhrase", IndexPhrase);
    }
};

/// One party offer: what it is called, what it needs and what it pays, priced when it was made.
struct WineryPartyData {
    int Level = 0;
    std::string Name;
    std::string Message;
    int LengthInMins = 0;
    int Barrels = 0;
    int Cheese = 0;
    int Glasses = 0;
    double RewardSoft = 0;
    double RewardHard = 0;
    CharacterIndexInfo CharacterInfo;
    bool IsRejected = false;

    int NeedResourcesCount() const { return Barrels + Cheese + Glasses; }

    void Describe(engine::Fields& f) {
        f("Level", Level);
        f("Name", Name);
        f("Message", Message);
        f("LengthInMins", LengthInMins);
        f("Barrels", Barrels);
        f("Cheese", Cheese);
        f("Glasses", Glasses);
        f("RewardSoft", RewardSoft);
        f("RewardHard", RewardHard);
        f("CharacterInfo", CharacterInfo);
        f("IsRejected", IsRejected);
    }
};

/// The three offers of the present cycle and the one the player has picked. Stored whole under its key on every
/// change; a cycle gets a new record rather than an edited one.
class WineryPartyOrders : public core::storage::Data, public std::enable_shared_from_this<WineryPartyOrders> {
public:
    WineryPartyOrders() = default;
    explicit WineryPartyOrders(std::vector<WineryPartyData> orders) : Orders(std::move(orders)) {}

    std::vector<WineryPartyData> Orders;
    int SelectedOrderIndex = 0;

    /// Where the record is stored from now on; saves it at once.
    void SetSaver(core::storage::IDataStorageService& storage, std::string key);
    void Save();
    /// Picks an offer and saves the pick; a position outside the list picks the nearest offer.
    void SetPosition(int position);
    /// Keeps the pick inside the list, so that a record edited or damaged outside the game still loads.
    void ClampSelection();

    /// The picked offer; the list is never empty once the model has loaded it.
    const WineryPartyData& CurrentOrder() const { return Orders.at(static_cast<std::size_t>(SelectedOrderIndex)); }
    int NeedResourcesCount() const { return CurrentOrder().NeedResourcesCount(); }
    /// The goods the bar must hold before stage `stage` may start: a third of the need for each stage.
    int ResourcesForStage(int stage) const { return NeedResourcesCount() / 3 * (stage + 1); }

    void Describe(engine::Fields& f) override {
        f("Orders", Orders);
        f("SelectedOrderIndex", SelectedOrderIndex);
    }

private:
    core::storage::IDataStorageService* _storage = nullptr;
    std::string _key;
};

}  // namespace game::winery

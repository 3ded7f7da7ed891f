#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/orders/sets/SetPanels.h"

namespace sets_test {

using namespace game::orders::sets;

/// Each face writes down what it was last told.
struct Face {
    bool shown = false;
    // Named apart from Show on purpose: Face is not derived from the panel interfaces, so a Show
    // here would not implement theirs. Each panel overrides Show and forwards to this.
    void Shown(bool value) { shown = value; }
};

struct NewOrderFace : INewOrderPanel, Face {
    void Show(bool value) override { Shown(value); }
    void NormalOrder() override { look = "normal"; }
    void SpecialOrder() override { look = "special"; }
    // Only the customer's icon is kept, copied into a string.
    void SetCharacter(const game::orders::CharacterConfig& customer) override { icon = customer.Character().Icon(); }
    void SetNeedResource(const std::string& id, double value) override { need = {id, value}; }
    void SetReward(const std::vector<core::storage::Resource>& value) override { rewards = value; }
    void SetInteractableAcceptButtons(bool value) override { acceptable = value; }
    std::string look, icon;
    std::pair<std::string, double> need;
    std::vector<core::storage::Resource> rewards;
    // Starts true, so a call that disables the buttons leaves a visible change.
    bool acceptable = true;
};

struct WaitFace : IOrderWaitPanel, Face {
    void Show(bool value) override { Shown(value); }
    void SetTime(double seconds) override { left = seconds; }
    void SetCostForSkip(double value) override { cost = value; }
    void SetInteractableSkipForGems(bool value) override { skippable = value; }
    double left = -1, cost = -1;
    bool skippable = false;
};

struct OrderFace : IOrderPanel, Face {
    void Show(bool value) override { Shown(value); }
    void SetTransportationMode(bool value) override { transporting = value; }
    // The order type is dropped; only the status can be checked.
    void SetCaption(Status status, OrderType) override { caption = status; }
    // Nothing here sets this back to false, so it tells that the look was asked for at some time,
    // not that it is still current.
    void LootboxLook() override { lootbox = true; }
    void SetResource(const std::string& id, double amount) override { resource = {id, amount}; }
    // Soft money comes first in the pair and coins second; the resource ids are not kept.
    void SetPayment(const core::storage::Resource& soft, const core::storage::Resource& coins) override {
        payment = {soft.Value, coins.Value};
    }
    void SetProgress(double uploaded, double required) override { progress = {uploaded, required}; }
    bool transporting = false, lootbox = false;
    Status caption = Status::None;
    std::pair<std::string, double> resource;
    std::pair<double, double> payment{-1, -1}, progress{-1, -1};
};

struct AutoFace : IAutoOrderPanel, Face {
    void Show(bool value) override { Shown(value); }
    // Only the time left is kept; the second argument is ignored.
    void SetTime(double leftTime, double) override { left = leftTime; }
    // The three view calls share one field, so the last one wins, just as one view replaces
    // another on a panel.
    void NotUnlockedView() override { view = "off"; }
    void WaitingView() override { view = "waiting"; }
    void DeliveryView() override { view = "delivery"; }
    void SetProgress(double uploaded, double required) override { progress = {uploaded, required}; }
    void SetCloudInfo(const std::string& id, double) override { cloud = id; }
    void SetPayment(const core::storage::Resource& soft) override { payment = soft.Value; }
    void SetQuantity(int) override {}
    void SetInQueueBanner() override { banner = "queue"; }
    void SetDeliveryBanner() override { banner = "delivery"; }
    void HideReject() override { rejectHidden = true; }
    std::string view, cloud, banner;
    std::pair<double, double> progress{-1, -1};
    double payment = -1, left = -1;
    bool rejectHidden = false;
};

struct SwitcherFace : ICharacterSwitcherPanel {
    void SetSprites(const std::vector<std::string>& value) override { sprites = value; }
    void SetEnabledIconByIndex(bool enabled, int index) override {
        // at() throws for an index outside 0 to 2. A negative index becomes a huge size_t and
        // throws too, so a wrong index fails the test instead of writing past the end.
        icons.at(static_cast<std::size_t>(index)) = enabled;
    }
    void SetArrowsInteractable(bool l, bool r) override { arrows = {l, r}; }
    void Select(int index) override { selected = index; }
    std::vector<std::string> sprites;
    // Parentheses give three elements set to true, one for each offer of a regular set.
    std::vector<bool> icons = std::vector<bool>(3, true);
    std::pair<bool, bool> arrows;
    int selected = -1;
};

}  // namespace sets_test

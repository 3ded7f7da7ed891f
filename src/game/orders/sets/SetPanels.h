#pragma once

#include <string>
#include <vector>

#include "core/storage/Data.h"
#include "engine/runtime/Event.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/sets/SetRecords.h"

namespace engine {
class SceneObject;
}

namespace game::orders::sets {

/// The faces of the set machines' orders panel, as their panel services drive them. The live orders window has
/// panels of its own over the live orders; a face of this older panel offers these operations instead, so that its
/// services stay free of any screen.
class ISetPanel {
public:
    virtual ~ISetPanel() = default;
    virtual void Show(bool shown) = 0;
    /// What is laid out again after the face is shown; none for a face without rows or columns.
    virtual engine::SceneObject* Root() { return nullptr; }
};

/// An offer: the customer, the wanted goods, the reward and the four buttons.
class INewOrderPanel : public ISetPanel {
public:
    virtual void NormalOrder() = 0;
    virtual void SpecialOrder() = 0;
    virtual void SetCharacter(const CharacterConfig& customer) = 0;
    virtual void SetNeedResource(const std::string& id, double value) = 0;
    virtual void SetReward(const std::vector<core::storage::Resource>& rewards) = 0;
    virtual void SetInteractableAcceptButtons(bool interactable) = 0;

    engine::Event<> OnAccept;
    engine::Event<> OnAcceptX2;
    engine::Event<> OnAcceptLootbox;
    engine::Event<> OnReject;
};

/// The pause before the next offers, with its price in gems.
class IOrderWaitPanel : public ISetPanel {
public:
    virtual void SetTime(double seconds) = 0;
    virtual void SetCostForSkip(double cost) = 0;
    virtual void SetInteractableSkipForGems(bool interactable) = 0;
};

/// An accepted order under way or delivered: its caption, goods, payment and loading progress.
class IOrderPanel : public ISetPanel {
public:
    virtual void SetTransportationMode(bool transporting) = 0;
    virtual void SetCaption(Status status, OrderType type) = 0;
    virtual void LootboxLook() = 0;
    virtual void SetResource(const std::string& id, double amount) = 0;
    virtual void SetPayment(const core::storage::Resource& soft, const core::storage::Resource& managerCoin) = 0;
    virtual void SetProgress(double uploaded, double required) = 0;

    engine::Event<> OnTake;
};

/// The automatic order's card.
class IAutoOrderPanel : public ISetPanel {
public:
    virtual void SetTime(double leftTime, double passTime) = 0;
    virtual void NotUnlockedView() = 0;
    virtual void WaitingView() = 0;
    virtual void DeliveryView() = 0;
    virtual void SetProgress(double uploaded, double required) = 0;
    virtual void SetCloudInfo(const std::string& id, double required) = 0;
    virtual void SetPayment(const core::storage::Resource& soft) = 0;
    virtual void SetQuantity(int quantity) = 0;
    virtual void SetInQueueBanner() = 0;
    virtual void SetDeliveryBanner() = 0;
    virtual void HideReject() = 0;

    engine::Event<> OnReject;
};

/// The customers' icons of the offers, between two arrows.
class ICharacterSwitcherPanel {
public:
    virtual ~ICharacterSwitcherPanel() = default;
    virtual void SetSprites(const std::vector<std::string>& sprites) = 0;
    virtual void SetEnabledIconByIndex(bool enabled, int index) = 0;
    virtual void SetArrowsInteractable(bool left, bool right) = 0;
    virtual void Select(int index) = 0;

    engine::Event<int> OnIconClick;
    engine::Event<> OnLeft;
    engine::Event<> OnRight;
};

}  // namespace game::orders::sets

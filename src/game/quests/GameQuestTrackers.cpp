/*
 * Builds live trackers for three kinds of quest and the keys that name those quests. Each factory
 * makes a composite trackable with a function over its members, lets matching game objects join
 * it, and hands it to `CreateTracker`. The composite is also passed as the owner of the container
 * subscription through which later objects join. Masks decide which transport systems and managers
 * may join, and the same masks are turned into text for the keys.
 */
#include "game/quests/GameQuestTrackers.h"

#include <stdexcept>

#include "game/quests/CompositeTrackable.h"

namespace game::quests {

namespace {

// Clearing the lowest set bit must leave nothing: 4 & 3 is 0 and passes, 6 & 5 is 4 and fails.
// Zero and negative masks are refused first.
bool IsSingleBit(int mask) { return mask > 0 && (mask & (mask - 1)) == 0; }

/// Whether every bit of `kind` is in `mask`.
bool Within(int kind, int mask) { return (kind & ~mask) == 0; }

}  // namespace

// These bodies need the full visitor type, which is only forward declared where the configurations
// are defined. Each passes `*this` with its own static type, and that picks the visitor's entry.
void QuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnQuest(*this); }
void AchievementTrackingQuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnAchievement(*this); }
void WarehouseTrackingQuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnWarehouse(*this); }
void ProductionLevelQuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnProductionLevel(*this); }
void TransportQuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnTransport(*this); }
void ManagerLevelQuestConfig::Accept(IQuestConfigVisitor& visitor) const { visitor.OnManagerLevel(*this); }

std::string TransportTypeText(int mask) {
    if (IsSingleBit(mask)) {
        switch (static_cast<transport::TransportType>(mask)) {
            case transport::TransportType::Loader:
                return "Loader";
            case transport::TransportType::Truck:
                return "Truck";
            case transport::TransportType::Worker:
                return "Worker";
        }
    }
    // Reached by a mask of several bits, by zero, and by a single bit that none of the cases
    // names.
    return std::to_string(mask);
}

std::string SectionTypeText(int mask) {
    const std::string_view name =
        IsSingleBit(mask) ? managers::ToString(static_cast<managers::SectionType>(mask)) : std::string_view{};
    return name.empty() ? std::to_string(mask) : std::string(name);
}

std::string ProductionLevelQuestConfig::GenerateKey() const {
    // An unset production adds an empty part, which `JoinKey` swallows: a target of 2.5 then gives
    // "quest/abs/2.5".
    return JoinKey("quest/", {RelativityText(), _productionConfig ? _productionConfig->Key() : std::string()});
}

void ProductionLevelQuestConfig::Describe(engine::Fields& f) {
    QuestConfig::Describe(f);
    f("ProductionConfig", _productionConfig);
    f("TrackingField", _trackingField);
}

std::string TransportQuestConfig::GenerateKey() const {
    // The order must follow the values of `TransportSystemModelTrackingField`, since the number of
    // the field is the index here.
    static constexpr const char* Fields[] = {"Speed", "Capacity", "Quantity", "Level"};
    const int field = static_cast<int>(_trackingField);
    // A field outside 0 to 3 is written as its number instead of reading past the array.
    const std::string fieldText = field >= 0 && field < 4 ? Fields[field] : std::to_string(field);
    return JoinKey("quest/", {RelativityText(), TransportTypeText(_transportType), fieldText});
}

void TransportQuestConfig::Describe(engine::Fields& f) {
    QuestConfig::Describe(f);
    f("TransportType", _transportType);
    f("TrackingField", _trackingField);
}

std::string ManagerLevelQuestConfig::GenerateKey() const {
    return JoinKey("quest/managers/", {RelativityText(), SectionTypeText(_managerSection), std::to_string(_level)});
}

void ManagerLevelQuestConfig::Describe(engine::Fields& f) {
    QuestConfig::Describe(f);
    f("ManagerSection", _managerSection);
    f("Level", _level);
}

std::shared_ptr<ITrackerController> ProductionLevelTrackerFactory::Create(const IProductionLevelTrackingData& data) {
    const TrackingField field = data.GetTrackingField();
    // Checked before anything is built or subscribed, so a bad field leaves nothing behind. The
    // lambda below can then treat anything but `ProductionLevel` as `IsUnlocked`.
    if (field != TrackingField::ProductionLevel && field != TrackingField::IsUnlocked) {
        throw std::out_of_range("TrackingField");
    }
    auto composite = std::make_shared<CompositeTrackable>(CompositeTrackable::Sum);
    // The callback takes a bare pointer, because a shared one would keep the composite alive for
    // as long as the container held the callback.
    CompositeTrackable* sum = composite.get();
    _modelsContainer.GetItemWhenAdded(*composite, data.ProductionConfig().Key(),
                                      [sum, field](const std::shared_ptr<production::ProductionModel>& model) {
                                          if (!model) {
                                              return;
                                          }
                                          core::ITrackable& member =
                                              field == TrackingField::ProductionLevel
                                                  ? static_cast<core::ITrackable&>(model->ProductionLevelTrackable)
                                                  : static_cast<core::ITrackable&>(model->UnlockedTrackable);
                                          // The member is a part of the model, so the model is
                                          // handed over as owner to keep the stored pointer valid.
                                          sum->AddTrackable(member, model);
                                      });
    return CreateTracker(data, composite);
}

std::shared_ptr<ITrackerController> TransportTrackerFactory::Create(const ITransportSystemModelTrackingData& data) {
    auto composite = std::make_shared<CompositeTrackable>(CompositeTrackable::Sum);
    const int mask = data.TransportTypeMask();
    const TransportSystemModelTrackingField field = data.GetTrackingField();
    // The mask and field are copied, not read through `data`, because this also runs for models
    // added after `Create` has returned.
    auto join = [sum = composite.get(), mask, field](transport::ITransportSystemModel& system) {
        auto* model = dynamic_cast<transport::TransportSystemModel*>(&system);
        // With a mask of 3, kinds 1 and 2 join and kind 4 does not. Systems of another class than
        // `TransportSystemModel` are passed over too.
        if (!model || !Within(static_cast<int>(model->Type()), mask)) {
            return;
        }
        switch (field) {
            case TransportSystemModelTrackingField::Speed:
                // No owner is given in these cases, so the system must outlive the composite's use
                // of it.
                sum->AddTrackable(model->SpeedTrackable);
                break;
            case TransportSystemModelTrackingField::Capacity:
                sum->AddTrackable(model->CapacityTrackable);
                break;
            case TransportSystemModelTrackingField::Quantity:
                sum->AddTrackable(model->QuantityTrackable);
                break;
            case TransportSystemModelTrackingField::Level:
                sum->AddTrackable(model->LevelTrackable);
                break;
        }
    };
    // Present systems join before the tracker exists, so their joins are not announced to it;
    // those added later go through the same lambda and are.
    for (transport::ITransportSystemModel* model : _modelsContainer.Models()) {
        join(*model);
    }
    _modelsContainer.OnModelAdded.Subscribe(*composite, join);
    return CreateTracker(data, composite);
}

std::shared_ptr<ITrackerController> ManagerLevelTrackerFactory::Create(const IManagerTrackingData& data) {
    const int level = data.Level();
    // The composite's value is a count, not a sum: with a level of 3, managers at 2, 3 and 5 give
    // 2.
    auto composite = std::make_shared<CompositeTrackable>([level](const std::vector<core::ITrackable*>& managers) {
        double count = 0;
        for (const core::ITrackable* manager : managers) {
            count += manager->Value() >= level ? 1 : 0;
        }
        return count;
    });
    const int mask = data.ManagerSectionMask();
    auto join = [sum = composite.get(), mask](const managers::ManagersContainerData& manager) {
        // Entries without a model or a configuration are skipped before either is dereferenced.
        if (manager.Model && manager.Config && Within(static_cast<int>(manager.Config->Metadata().Type), mask)) {
            // Managers below the level join as well, so that the count rises when one of them
            // reaches it later.
            sum->AddTrackable(*manager.Model);
        }
    };
    for (const managers::ManagersContainerData& manager : _managersContainer.ManagersData()) {
        join(manager);
    }
    _managersContainer.OnDataAdded().Subscribe(*composite, join);
    return CreateTracker(data, composite);
}

}  // namespace game::quests

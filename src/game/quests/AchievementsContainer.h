#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IOriginator.h"
#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/quests/AchievementSlot.h"

namespace game::quests {

/// The stored record of every counter. It holds the very dictionary it was made with, so that the container and
/// the cached record share one set of slots.
class AchievementsContainerMemento : public core::storage::Data {
public:
    AchievementsContainerMemento() : Slots(std::make_shared<AchievementSlots>()) {}
    explicit AchievementsContainerMemento(std::shared_ptr<AchievementSlots> slots) : Slots(std::move(slots)) {}

    std::shared_ptr<AchievementSlots> Slots;

    void Describe(engine::Fields& f) override {
        if (!Slots) {
            Slots = std::make_shared<AchievementSlots>();
        }
        f("Slots", *Slots);
    }
};

/// All counters of play, by key. A slot exists once it was restored from the record or made on request; none is
/// ever removed.
class AchievementsContainer : public core::IOriginator<AchievementsContainerMemento> {
public:
    AchievementsContainer() : _slots(std::make_shared<AchievementSlots>()) {}

    /// Raised with the key and the slot whenever a slot is made.
    engine::Event<const std::string&, AchievementSlot&> OnAchievementAdded;

    /// The slot under the key, made at 0 when there is none yet.
    std::shared_ptr<AchievementSlot> AddAchievement(const std::string& key);
    /// The slot under the key, or null.
    AchievementSlot* GetAchievement(const std::string& key) const;
    /// Every slot, in the order the slots were first made.
    std::vector<AchievementSlot*> Slots() const;

    /// A record over the container's own dictionary, not a copy.
    std::shared_ptr<AchievementsContainerMemento> Backup() override;
    /// Adopts the record's dictionary.
    void Restore(const std::shared_ptr<AchievementsContainerMemento>& memento) override;

private:
    std::shared_ptr<AchievementSlots> _slots;
};

/// Keeps the counters under "AchievementsContainer": adopts the stored dictionary when built, then writes the whole
/// record on every change of any slot, those made later included. Its handler is the first on every slot, so the
/// record is saved before any tracker hears the change.
class AchievementsContainerCaretaker : public engine::Owner {
public:
    static constexpr const char* AchievementsContainerKey = "AchievementsContainer";

    ENGINE_INJECT(AchievementsContainerCaretaker(core::storage::IDataStorageService& dataStorageService,
                                                 AchievementsContainer& achievementsContainer));

    std::shared_ptr<AchievementsContainerMemento> Restore();
    void Backup();

private:
    void Follow(AchievementSlot& slot);

    core::storage::IDataStorageService& _dataStorageService;
    AchievementsContainer& _achievementsContainer;
};

}  // namespace game::quests

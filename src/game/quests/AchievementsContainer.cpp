/*
 * Holds the counters in one shared dictionary and has a caretaker store it whenever a counter
 * changes. The caretaker's constructor loads the record, lets the container adopt its dictionary,
 * and follows the slots found there and those added later. From then on a new value in a followed
 * slot leads to Backup, which stores a record over the same dictionary.
 */
#include "game/quests/AchievementsContainer.h"

namespace game::quests {

std::shared_ptr<AchievementSlot> AchievementsContainer::AddAchievement(const std::string& key) {
    // A known key raises no event, so the caretaker does not subscribe to the same slot twice.
    if (std::shared_ptr<AchievementSlot>* existing = _slots->Find(key)) {
        return *existing;
    }
    auto slot = std::make_shared<AchievementSlot>(0);
    // Added before the event, so a listener that looks the key up finds the slot. Making a slot
    // raises no value change and so does not by itself make the caretaker save.
    _slots->Add(key, slot);
    OnAchievementAdded.Raise(key, *slot);
    return slot;
}

AchievementSlot* AchievementsContainer::GetAchievement(const std::string& key) const {
    const std::shared_ptr<AchievementSlot>* found = _slots->Find(key);
    return found ? found->get() : nullptr;
}

std::vector<AchievementSlot*> AchievementsContainer::Slots() const {
    // The pointers are borrowed; the dictionary's shared pointers keep the slots alive.
    std::vector<AchievementSlot*> slots;
    slots.reserve(_slots->Count());
    for (const auto& [key, slot] : *_slots) {
        slots.push_back(slot.get());
    }
    return slots;
}

std::shared_ptr<AchievementsContainerMemento> AchievementsContainer::Backup() {
    return std::make_shared<AchievementsContainerMemento>(_slots);
}

void AchievementsContainer::Restore(const std::shared_ptr<AchievementsContainerMemento>& memento) {
    // A null record or a null dictionary gives an empty one, so _slots is never null and the other
    // methods can use it unchecked.
    _slots = memento && memento->Slots ? memento->Slots : std::make_shared<AchievementSlots>();
}

AchievementsContainerCaretaker::AchievementsContainerCaretaker(core::storage::IDataStorageService& dataStorageService,
                                                               AchievementsContainer& achievementsContainer)
    : _dataStorageService(dataStorageService), _achievementsContainer(achievementsContainer) {
    _achievementsContainer.Restore(Restore());
    // Restore raises no added event, so the adopted slots are followed here, and only after the
    // dictionary has been swapped.
    for (AchievementSlot* slot : _achievementsContainer.Slots()) {
        Follow(*slot);
    }
    _achievementsContainer.OnAchievementAdded.Subscribe(
        *this, [this](const std::string&, AchievementSlot& slot) { Follow(slot); });
}

std::shared_ptr<AchievementsContainerMemento> AchievementsContainerCaretaker::Restore() {
    auto record = _dataStorageService.GetData<AchievementsContainerMemento>(AchievementsContainerKey);
    if (!record) {
        record = std::make_shared<AchievementsContainerMemento>();
        _dataStorageService.SetData(AchievementsContainerKey, record, core::storage::SaveMode::NotSave);
    }
    return record;
}

void AchievementsContainerCaretaker::Backup() {
    _dataStorageService.SetData(AchievementsContainerKey, _achievementsContainer.Backup(),
                                core::storage::SaveMode::Save);
}

void AchievementsContainerCaretaker::Follow(AchievementSlot& slot) {
    // The new value is ignored because Backup writes the whole dictionary, which already holds it.
    slot.OnValueChange().Subscribe(*this, [this](double) { Backup(); });
}

}  // namespace game::quests

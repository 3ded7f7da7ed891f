#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/quests/QuestConfig.h"

namespace game::quests {

/// Wires the quests: the library set on the installer, the start of every absolute quest's tracker, and the pool of
/// active quests with its factory and selector; the pool is filled by `ActiveQuestsPoolInitializer` when its object
/// starts. The tracker provider and the
/// counters' channel are bound with the game's services, before the features that write the counters.
class QuestSystemInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("questLibrary", _questLibrary); }
    void InstallBindings(engine::Container& container) override;

    /// The tracker provider over the game's five tracker factories, shared with the tutorial's scope.
    static void BindTrackerProvider(engine::Container& container);

private:
    engine::AssetRef<QuestLibraryConfig> _questLibrary;
};

}  // namespace game::quests

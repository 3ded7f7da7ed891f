#pragma once

#include <memory>

#include "core/formatting/DoubleExtensions.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/quests/ActiveQuestsPool.h"
#include "screens/quests/QuestTexts.h"

namespace screens::quests {

/// The quest on the main interface: the title and progress of the first slot's quest, switching to its
/// replacement once it is done. A tap opens the quests window.
class MainWindowQuestLayout : public core::widgets::ButtonLayout {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override;

private:
    void Target(game::quests::PooledQuest& quest);
    void ShowProgress(const game::quests::ReadOnlyQuestProgress& progress);

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<core::widgets::ProgressView> progressView;
    engine::Ref<engine::ui::Text> progressText;

    game::quests::ActiveQuestsPool* _questsPool = nullptr;
    std::shared_ptr<game::quests::PooledQuest> _targetQuest;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    ResourceNameInterpreter _resourceNameInterpreter;
};

}  // namespace screens::quests

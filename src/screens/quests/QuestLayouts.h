#pragma once

#include <memory>
#include <vector>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/IVFXService.h"
#include "game/quests/ActiveQuestsPool.h"
#include "screens/quests/QuestTexts.h"

namespace screens::quests {

/// The root of the quests window.
class QuestWindowLayout : public core::layouts::Layout {};

/// One quest in the quests window: icon, title, progress, the first item of the reward, and the take button, which
/// works once the quest is completed. Taking pays, bursts the reward's coins and removes the row.
class QuestLayout : public core::layouts::Layout {
public:
    void Init(std::shared_ptr<game::quests::IQuestController> controller, const game::quests::QuestConfig& config);
    void SetButtonActive(bool active);

    core::widgets::ButtonLayout* TakeButton() const { return buttonLayout.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    void ShowProgress(const game::quests::ReadOnlyQuestProgress& progress);
    void OnStateChange(game::quests::QuestState state);
    void StopListening();

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<core::widgets::ProgressView> progressView;
    engine::Ref<core::widgets::ButtonLayout> buttonLayout;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> rewardResourceIcon;
    engine::Ref<engine::ui::Text> rewardText;

    game::effects::IVFXService* _vfxService = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    std::shared_ptr<game::quests::IQuestController> _questController;
    std::vector<game::quests::RewardItem> _rewardData;
    ResourceNameInterpreter _resourceNameInterpreter;
};

/// A wine-bar quest's row: the same behaviour in a template of its own.
class PrestigeQuestLayout : public QuestLayout {};

class IQuestLayoutFactory {
public:
    virtual ~IQuestLayoutFactory() = default;
    virtual QuestLayout& Create(core::layouts::ILayout& parent,
                                std::shared_ptr<game::quests::IQuestController> controller,
                                const game::quests::QuestConfig& config) = 0;
};

/// The two row templates as the window's installer hands them over.
struct QuestRowTemplates {
    const engine::SceneTemplate& questLayoutTemplate;
    const engine::SceneTemplate& prestigeQuestLayoutTemplate;
};

/// Rows from the plain template, or from the wine bar's for a quest of the "Vinotheque" category.
class QuestLayoutFactory : public IQuestLayoutFactory {
public:
    static constexpr const char* WineBarCategory = "Vinotheque";

    ENGINE_INJECT(QuestLayoutFactory(core::layouts::ILayoutBuilderService& layoutBuilder,
                                     const QuestRowTemplates& templates))
        : _layoutBuilder(layoutBuilder), _templates(templates) {}

    QuestLayout& Create(core::layouts::ILayout& parent, std::shared_ptr<game::quests::IQuestController> controller,
                        const game::quests::QuestConfig& config) override;

private:
    core::layouts::ILayoutBuilderService& _layoutBuilder;
    QuestRowTemplates _templates;
};

/// The list of the quests window: a row for each quest of the pool, and one at the end for every quest placed
/// later, also while the window is closed.
class ActiveQuestsContainer : public core::layouts::Layout {
public:
    void Inject(engine::Container& container) override;
    void Start() override;

private:
    void AddRow(game::quests::PooledQuest& quest);

    IQuestLayoutFactory* _questLayoutFactory = nullptr;
    game::quests::ActiveQuestsPool* _questsPool = nullptr;
};

/// Binds the row factory over the two row templates set on the installer.
class QuestWindowInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<engine::SceneTemplate> questLayoutTemplate;
    engine::AssetRef<engine::SceneTemplate> prestigeQuestLayoutTemplate;
};

}  // namespace screens::quests

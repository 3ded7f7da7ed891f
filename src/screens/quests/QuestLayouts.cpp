/*
 * Builds the rows of the quests window and ties each one to its quest's controller. The container
 * asks the factory for a row per pooled quest; the factory chooses the template, builds the row
 * and calls Init. From then on the controller's events drive the row: progress repaints it,
 * Completed enables its button and Done removes it. A click only asks the controller for the
 * reward, and the row learns the outcome as a state change.
 */
#include "screens/quests/QuestLayouts.h"

#include <algorithm>

#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace screens::quests {

using game::quests::QuestState;

void QuestLayout::Describe(engine::Fields& f) {
    f("titleText", titleText);
    f("progressText", progressText);
    f("progressView", progressView);
    f("buttonLayout", buttonLayout);
    f("icon", icon);
    f("rewardResourceIcon", rewardResourceIcon);
    f("rewardText", rewardText);
}

void QuestLayout::Inject(engine::Container& container) {
    // Effects are optional: without the service a finished row disappears with no burst.
    _vfxService = container.TryResolve<game::effects::IVFXService>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    _format = format ? format : &_ownFormat;
}

// Meant to run once per row, after Inject: it needs _format, and each call adds subscriptions and
// a click listener.
void QuestLayout::Init(std::shared_ptr<game::quests::IQuestController> controller,
                       const game::quests::QuestConfig& config) {
    _questController = std::move(controller);
    // Named after its quest, so that each row can be told apart ("quest:abs:completed_orders:10").
    std::string name = config.Metadata().Key;
    std::replace(name.begin(), name.end(), '/', ':');
    Object().SetName(name);
    if (titleText) {
        titleText->SetText(GetFormattedTitleText(config, _resourceNameInterpreter, *_format));
    }
    if (icon) {
        icon->SetSprite(config.Metadata().Icon);
    }
    // The row keeps its own list of the items because the Done state reads it long after this
    // call, when the config is no longer at hand. Only the first item is shown; if the list is
    // empty or that item has no resource, the icon and text stay as the template has them.
    _rewardData = config.Metadata().RewardData.Items();
    if (!_rewardData.empty() && _rewardData.front().ResourceConfig) {
        if (rewardResourceIcon) {
            rewardResourceIcon->SetSprite(_rewardData.front().ResourceConfig->GetSprite());
        }
        if (rewardText) {
            rewardText->SetText(_format->FormatBigNum(_rewardData.front().Value, 1));
        }
    }
    ShowProgress(_questController->Progress());

    // Applies the present state first, so a quest that was completed before its row was built gets
    // a working button straight away.
    OnStateChange(_questController->State());
    _questController->OnStateChange().Subscribe(*this, &QuestLayout::OnStateChange);
    _questController->OnProgressChange().Subscribe(*this, &QuestLayout::ShowProgress);
    if (buttonLayout) {
        buttonLayout->AddOnClickListener(*this, [this] {
            if (_questController) {
                // Taking the reward can bring the Done state, which destroys this row and with it
                // _questController. The local pointer keeps the controller alive until TakeReward
                // returns.
                const std::shared_ptr<game::quests::IQuestController> keepAlive = _questController;
                keepAlive->TakeReward();
            }
        });
    }
}

void QuestLayout::SetButtonActive(bool active) {
    if (buttonLayout) {
        buttonLayout->SetInteractable(active);
    }
}

void QuestLayout::ShowProgress(const game::quests::ReadOnlyQuestProgress& progress) {
    if (progressText) {
        progressText->SetText(ProgressText(progress, *_format));
    }
    if (progressView) {
        progressView->SetValue(ProgressValue(progress));
    }
}

// The button works in the Completed state alone. In Done the order matters: the burst still needs
// the reward data, and the listeners go before the row does, so that no later event or click
// reaches a row being destroyed.
void QuestLayout::OnStateChange(QuestState state) {
    switch (state) {
        case QuestState::Pending:
        case QuestState::Active:
            SetButtonActive(false);
            break;
        case QuestState::Completed:
            SetButtonActive(true);
            break;
        case QuestState::Done:
            // A reward without items has nothing to burst.
            if (_vfxService && !_rewardData.empty() && _rewardData.front().ResourceConfig) {
                _vfxService->BoomCoin(_rewardData.front().ResourceConfig->GetKey());
            }
            StopListening();
            Destroy();
            break;
    }
}

// Undoes what Init set up. The button's listeners are cleared without naming an owner, so this is
// not limited to the one that Init added.
void QuestLayout::StopListening() {
    if (_questController) {
        _questController->OnStateChange().Unsubscribe(*this);
        _questController->OnProgressChange().Unsubscribe(*this);
    }
    if (buttonLayout) {
        buttonLayout->RemoveAllListeners();
    }
}

QuestLayout& QuestLayoutFactory::Create(core::layouts::ILayout& parent,
                                        std::shared_ptr<game::quests::IQuestController> controller,
                                        const game::quests::QuestConfig& config) {
    // The category is matched by its exact name; a quest of any other category gets the plain
    // template.
    const bool wineBar = config.Metadata().Category.Name == WineBarCategory;
    const engine::SceneTemplate& source =
        wineBar ? _templates.prestigeQuestLayoutTemplate : _templates.questLayoutTemplate;
    auto* row = _layoutBuilder.BuildLayout<QuestLayout>(parent, source);
    // The build yields null when the template has no QuestLayout at its root. Throwing with the
    // template's path points to the asset to correct.
    if (!row) {
        throw engine::InjectionError("The quest row template " + source.Path() + " has no quest layout at its root");
    }
    row->Init(std::move(controller), config);
    return *row;
}

void ActiveQuestsContainer::Inject(engine::Container& container) {
    _questLayoutFactory = &container.Resolve<IQuestLayoutFactory>();
    _questsPool = &container.Resolve<game::quests::ActiveQuestsPool>();
}

// Quests already in the pool get their rows first and the subscription follows, so none of them is
// added twice. Slots may be null and are skipped.
void ActiveQuestsContainer::Start() {
    for (const auto& quest : _questsPool->Quests()) {
        if (quest) {
            AddRow(*quest);
        }
    }
    _questsPool->OnQuestPooled.Subscribe(*this, &ActiveQuestsContainer::AddRow);
}

// The row shares ownership of the controller, so it does not depend on the pool keeping the quest.
void ActiveQuestsContainer::AddRow(game::quests::PooledQuest& quest) {
    _questLayoutFactory->Create(*this, quest.SharedController(), quest.Config());
    engine::UiSystem& ui = Object().GetScene().Services().ui;
    // A new row changes the size of the list, so the layout groups found from here down are
    // rebuilt at once instead of being left with their former sizes.
    for (auto* group : Object().GetComponentsInChildren<engine::ui::LayoutGroup>()) {
        if (auto* rect = group->Object().GetComponent<engine::ui::RectTransform>()) {
            ui.RebuildImmediate(*rect);
        }
    }
}

void QuestWindowInstaller::Describe(engine::Fields& f) {
    f("questLayoutTemplate", questLayoutTemplate);
    f("prestigeQuestLayoutTemplate", prestigeQuestLayoutTemplate);
}

void QuestWindowInstaller::InstallBindings(engine::Container& container) {
    // Checked before binding because the references below are made by dereferencing both assets.
    if (!questLayoutTemplate || !prestigeQuestLayoutTemplate) {
        throw engine::InjectionError("QuestWindowInstaller on " + engine::ScenePath(Object()) +
                                     " needs its two row templates");
    }
    // QuestRowTemplates holds references, not copies, so both template assets must outlive the
    // factory. The factory receives this value through its constructor.
    container.Bind<QuestRowTemplates>().FromValue(
        QuestRowTemplates{*questLayoutTemplate, *prestigeQuestLayoutTemplate});
    container.Bind<IQuestLayoutFactory, QuestLayoutFactory>().NonLazy();
}

}  // namespace screens::quests

/*
 * Keeps a single quest on the main interface's button. Start offers it the quest in the pool's
 * first slot and then every quest pooled later, and Target decides whether to take it. Once taken,
 * a quest repaints the widget through its progress event.
 */
#include "screens/quests/MainWindowQuestLayout.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"

namespace screens::quests {

using game::quests::QuestState;

void MainWindowQuestLayout::Describe(engine::Fields& f) {
    ButtonLayout::Describe(f);
    f("titleText", titleText);
    f("progressView", progressView);
    f("progressText", progressText);
}

void MainWindowQuestLayout::Inject(engine::Container& container) {
    ButtonLayout::Inject(container);
    _questsPool = container.TryResolve<game::quests::ActiveQuestsPool>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    _format = format ? format : &_ownFormat;
}

void MainWindowQuestLayout::Start() {
    ButtonLayout::Start();
    if (!_questsPool) {
        return;
    }
    // The slot may hold null; the widget then takes the first quest pooled later.
    if (const std::shared_ptr<game::quests::PooledQuest> first = _questsPool->Quests().front()) {
        Target(*first);
    }
    _questsPool->OnQuestPooled.Subscribe(*this, &MainWindowQuestLayout::Target);
}

// A quest that is not yet Done keeps its place, and the newcomer is ignored. After that the next
// quest pooled is taken, whichever slot it fills.
void MainWindowQuestLayout::Target(game::quests::PooledQuest& quest) {
    if (_targetQuest && _targetQuest->Controller().State() != QuestState::Done) {
        return;
    }
    // Without this the former quest could still paint its progress over the new one's.
    if (_targetQuest) {
        _targetQuest->Controller().OnProgressChange().Unsubscribe(*this);
    }
    // Shares ownership, so the quest outlives its place in the pool while it is shown here.
    _targetQuest = quest.shared_from_this();
    _targetQuest->Controller().OnProgressChange().Subscribe(*this, &MainWindowQuestLayout::ShowProgress);
    if (titleText) {
        titleText->SetText(GetFormattedTitleText(quest.Config(), _resourceNameInterpreter, *_format));
    }
    // Shows the present progress at once, without waiting for the first change.
    ShowProgress(_targetQuest->Controller().Progress());
}

void MainWindowQuestLayout::ShowProgress(const game::quests::ReadOnlyQuestProgress& progress) {
    if (progressText) {
        progressText->SetText(ProgressText(progress, *_format));
    }
    if (progressView) {
        progressView->SetValue(ProgressValue(progress));
    }
}

}  // namespace screens::quests

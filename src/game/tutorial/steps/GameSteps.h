#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"
#include "game/analytics/IEventsService.h"
#include "game/tutorial/ITutorialWindows.h"
#include "game/tutorial/ScenarioComponent.h"
#include "game/tutorial/dialog/IDialogFactory.h"

namespace game::tutorial::steps {

/// Shows a dialog and waits until the player has tapped through its last phrase.
class DialogScenarioComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(DialogScenarioComponent(dialog::IDialogFactory& dialogFactory, std::string key))
        : _dialogFactory(dialogFactory), _key(std::move(key)) {}

protected:
    void OnExecute() override;
    void OnComplete() override {}
    void OnDispose() override;

private:
    dialog::IDialogFactory& _dialogFactory;
    std::string _key;
    std::shared_ptr<dialog::IDialogModel> _dialogModel;
};

/// Sends one design event to every analytics service and moves on.
class AnalyticScenarioComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(AnalyticScenarioComponent(analytics::IEventsService& eventsService, std::string eventKey))
        : _eventsService(eventsService), _eventKey(std::move(eventKey)) {}

protected:
    void OnExecute() override;
    void OnComplete() override {}
    void OnDispose() override {}

private:
    analytics::IEventsService& _eventsService;
    std::string _eventKey;
};

/// Runs an action of the game and moves on.
class DoScenarioComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(DoScenarioComponent(std::function<void()> doAction)) : _doAction(std::move(doAction)) {}

protected:
    void OnExecute() override {
        if (_doAction) {
            _doAction();
        }
        Complete();
    }
    void OnComplete() override {}
    void OnDispose() override {}

private:
    std::function<void()> _doAction;
};

/// Closes every window of a layer and moves on.
class CloseUIComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(CloseUIComponent(ITutorialWindows& windows, int windowsLayer))
        : _commonUIService(windows), _windowsLayer(windowsLayer) {}

protected:
    void OnExecute() override {
        _commonUIService.CloseAllWindowsOnLayer(_windowsLayer);
        Complete();
    }
    void OnComplete() override {}
    void OnDispose() override {}

private:
    ITutorialWindows& _commonUIService;
    int _windowsLayer;
};

/// Waits until any window closes, whichever window and whoever opened it.
class WaitForSomeWindowCloseComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(WaitForSomeWindowCloseComponent(ITutorialWindows& windows, engine::Diagnostics& diagnostics))
        : _commonUIService(windows), _diagnostics(diagnostics) {}

protected:
    void OnExecute() override;
    void OnComplete() override { _diagnostics.Log("OnCloseSomeWindow"); }
    void OnDispose() override;

private:
    ITutorialWindows& _commonUIService;
    engine::Diagnostics& _diagnostics;
    engine::Connection _closed;
};

}  // namespace game::tutorial::steps

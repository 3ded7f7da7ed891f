/*
 * Carries loading progress from the scene loader to a slider. The installer binds the layout and
 * builds the service, whose constructor subscribes to the loader; each update then goes through
 * UpdateLoading to the layout, and the loader's final event sets the bar to 1.
 */
#pragma once

#include <string>

#include "core/startup/SceneLoader.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace screens::loading {

/// The loading screen's bar.
class LoadingScreenLayout : public engine::Component {
public:
    // The text that comes with the progress is ignored, as this screen has only a bar; without a
    // bar the call does nothing.
    void UpdateProgress(float value, const std::string&) {
        if (_progressBar) {
            _progressBar->SetValue(value);
        }
    }
    void FinishLoading() { UpdateProgress(1, {}); }
    // Reads the slider itself, so 0 means either no progress or no bar.
    float Progress() const { return _progressBar ? _progressBar->Value() : 0; }

    void Describe(engine::Fields& f) override { f("_progressBar", _progressBar); }

private:
    engine::Ref<engine::ui::Slider> _progressBar;
};

/// Follows the scene loader: the bar shows its progress and is full once every scene is loaded.
class LoadingScreenService : public engine::Owner {
public:
    ENGINE_INJECT(LoadingScreenService(core::startup::SceneLoader& sceneLoader, LoadingScreenLayout& layout))
        : _layout(layout) {
        sceneLoader.OnUpdate.Subscribe(*this, [this](float value, const std::string&) { UpdateLoading(value); });
        // The end has its own event, so the bar is filled even if the last update reported less
        // than 1.
        sceneLoader.OnAllScenesLoaded.Subscribe(*this, [this] { OnFinish(); });
    }

    void UpdateLoading(float value) { _layout->UpdateProgress(value, {}); }
    void OnFinish() { _layout->FinishLoading(); }

private:
    engine::Ref<LoadingScreenLayout> _layout;
};

/// In the loading-screen scene: provides its layout and builds the service at once.
class LoadingScreenInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        if (!_loadingScreenLayout) {
            throw engine::InjectionError("the loading screen's installer has no layout");
        }
        container.Bind<LoadingScreenLayout>().FromInstance(*_loadingScreenLayout);
        // The service must exist before the loader raises its events, or the bar would miss them,
        // so it is not left to be built on request.
        container.Bind<LoadingScreenService>().NonLazy();
    }
    void Describe(engine::Fields& f) override { f("_loadingScreenLayout", _loadingScreenLayout); }

private:
    engine::Ref<LoadingScreenLayout> _loadingScreenLayout;
};

}  // namespace screens::loading

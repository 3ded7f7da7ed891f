#pragma once

#include "core/layouts/Layout.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/ITutorialWindows.h"
#include "game/tutorial/dialog/DialogsConfig.h"
#include "screens/windows/CommonUIService.h"

namespace screens::dialog {

/// The window service as the tutorial's lessons see it.
class TutorialWindows : public game::tutorial::ITutorialWindows {
public:
    ENGINE_INJECT(TutorialWindows(windows::CommonUIService& commonUIService)) : _commonUIService(commonUIService) {}

    void CloseAllWindowsOnLayer(int layer) override { _commonUIService.CloseAllWindowsOnLayer(layer); }
    engine::Event<>& OnCloseWindowEvent() override { return _commonUIService.OnCloseWindowEvent; }

private:
    windows::CommonUIService& _commonUIService;
};

/// Puts what the tutorial's lessons need of the interface into the tutorial's scope: the dialogs' configuration, the
/// dialog factory over the dialogs' root, the window service's face and the opener of the rating popup. It sits in
/// the interface scene after the window services, before the installer that scripts the lessons.
class FtueInterfaceInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<core::layouts::Layout> rootLayout;
    engine::AssetRef<game::tutorial::dialog::DialogsConfigSO> dialogsConfigSo;
};

}  // namespace screens::dialog

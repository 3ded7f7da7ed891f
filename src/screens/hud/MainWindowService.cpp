/*
 * Connects the main interface's buttons to the window service and hides or shows the interface as
 * windows open and close. The constructor does all the wiring: it ties the orders button to
 * availability, gives the buttons their click actions, then subscribes to the window events. From
 * there on the class only reacts, with the fade and the edge elements given the same duration so
 * that they move together. The installer at the end binds the layout, the element list and this
 * service.
 */
#include "screens/hud/MainWindowService.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::hud {

using windows::MainButton;

MainWindowService::MainWindowService(MainWindowLayout& layout, windows::CommonUIService& commonUIService,
                                     ContainerAppearingAnimLayouts& containerAppearingAnimLayouts,
                                     game::transport::TransportSleepCheckerService& transportSleepCheckerService,
                                     engine::UiSystem& ui,
                                     game::orders::availability::OrderAvailableService& orderAvailableService)
    : _layout(layout),
      _commonUIService(commonUIService),
      _containerAppearingAnimLayouts(containerAppearingAnimLayouts),
      _transportSleepCheckerService(transportSleepCheckerService),
      _ui(ui),
      _orderAvailableService(orderAvailableService) {
    AddBlocker();
    AddListeners();
    _commonUIService.OnCloseWindowEvent.Subscribe(*this, &MainWindowService::ShowMainElements);
    _commonUIService.OnOpenWindowEvent.Subscribe(*this, &MainWindowService::HideMainElements);
}

void MainWindowService::AddBlocker() {
    core::widgets::ButtonLayout* orders = _layout.TaskWindowButton.Get();
    if (orders == nullptr) {
        return;
    }
    // The event reports changes, so the state at start has to be read once by hand.
    orders->SetInteractable(_orderAvailableService.IsAvailable());
    _orderAvailableService.OnChangeAvailable.Subscribe(*this, [this](bool available) {
        // The handle is read again at each change instead of capturing the pointer, as the button
        // may be gone by then.
        if (core::widgets::ButtonLayout* button = _layout.TaskWindowButton.Get()) {
            button->SetInteractable(available);
        }
    });
}

void MainWindowService::AddListeners() {
    Wire(_layout.ProductionShopButton.Get(), MainButton::ProductionShop);
    Wire(_layout.PrestigeWindowButton.Get(), MainButton::Prestige);
    Wire(_layout.TaskWindowButton.Get(), MainButton::Task);
    Wire(_layout.ManagersWindowButton.Get(), MainButton::Managers);
    Wire(_layout.StoreButton.Get(), MainButton::Store);
    Wire(_layout.WineryOrderButton.Get(), MainButton::Winery);
    Wire(_layout.AdsCompanyButton.Get(), MainButton::AdsCompany);
    Wire(_layout.FieldsWindowButton.Get(), MainButton::Fields);
    // Quest buttons share one window key, so each of them opens the same window.
    for (const auto& quest : _layout.QuestButtons()) {
        Wire(quest.Get(), MainButton::Quest);
    }
    // This button opens no window, so it bypasses Wire and its check for one.
    if (core::widgets::ButtonLayout* sleep = _layout.SleepTransportButton.Get()) {
        sleep->AddOnClickListener(*this, [this] { _transportSleepCheckerService.SetFocusOnSleepingTransport(); });
    }
}

void MainWindowService::Wire(core::widgets::ButtonLayout* button, MainButton opens) {
    if (button == nullptr) {
        return;
    }
    // The check is made once, while wiring: a window registered after this service is built does
    // not bring its button back.
    if (!_commonUIService.HasWindowFor(opens)) {
        button->SetSceneObjectActive(false);
        return;
    }
    // Also turns on a button that was saved inactive in the scene.
    button->SetSceneObjectActive(true);
    button->AddOnClickListener(*this, [this, opens] { _commonUIService.OpenWindowFor(opens); });
}

void MainWindowService::HideMainElements() {
    if (core::widgets::CanvasFadeComponent* fade = _layout.CanvasFadeComponent()) {
        fade->Hide(FadeAnimDuration);
    }
    const glm::vec2 screen = _ui.ScreenSize();
    // The casts cut off fractions, as HiddenOffset takes whole pixels: a width of 1080.9 becomes
    // 1080, and a side element moves by 216.
    const glm::ivec2 pixels(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (const auto& element : _containerAppearingAnimLayouts.GetItems()) {
        if (AppearingAnimLayout* layout = element.Get()) {
            layout->Move(layout->HiddenOffset(pixels), FadeAnimDuration);
        }
    }
}

void MainWindowService::ShowMainElements() {
    // A closed window may uncover another, which the main interface stays hidden under.
    if (_commonUIService.AnyWindowOpen()) {
        return;
    }
    if (core::widgets::CanvasFadeComponent* fade = _layout.CanvasFadeComponent()) {
        fade->Show(FadeAnimDuration);
    }
    // Showing needs no screen size, since each element returns to (0, 0) whatever offset it was
    // given.
    for (const auto& element : _containerAppearingAnimLayouts.GetItems()) {
        if (AppearingAnimLayout* layout = element.Get()) {
            layout->Show(FadeAnimDuration);
        }
    }
}

void MainWindowInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, because FromInstance below dereferences the handle; the
    // scene path in the message tells which installer to fill in.
    if (!_mainWindowLayout) {
        throw engine::InjectionError("MainWindowInstaller on " + engine::ScenePath(Object()) +
                                     " needs its main window");
    }
    container.Bind<MainWindowLayout>().FromInstance(*_mainWindowLayout);
    container.Bind<ContainerAppearingAnimLayouts>().NonLazy();
    // Built without waiting for a request, since the buttons do nothing until its constructor has
    // run.
    container.Bind<MainWindowService>().NonLazy();
}

}  // namespace screens::hud

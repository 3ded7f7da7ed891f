/*
 * Carries chest announcements from the service into the scene and the end of an opening back to
 * the service. `LootboxViewService` turns the announced kind into a call on the view, which has
 * the factory build the chest with a callback. When that callback fires, the view reports through
 * its view service, which raises the completion event, and marks the chest as open. The installer
 * binds these parts together, while the camera component works alone and only follows the main
 * camera.
 */
#include "game/lootboxes/LootboxView.h"

#include "engine/assets/GlmFields.h"
#include "engine/render/Camera.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Transform.h"

namespace game::lootboxes {

// The public entries differ only in the factory method they pass as `create`; every other step of
// showing a chest is here.
void LootboxView::Show(std::unique_ptr<LootboxChest> (FactoryLootboxChest::*create)(engine::Transform&,
                                                                                    std::function<void()>)) {
    // Until `Construct` has run there is no factory, and a request to show is ignored.
    if (!_factoryLootboxChest) {
        return;
    }
    // The old chest is hidden and released before the new one is made, so two never stand here
    // together.
    HideChest();
    _isOpenChest = false;
    // The callback captures this view, so the chest must not call it once the view is gone; the
    // view owns the chest and releases it in `OnDestroy`.
    _currentChest = (_factoryLootboxChest->*create)(GetTransform(), [this] { CompleteOpenChest(); });
}

void LootboxView::ShowFreeChest() { Show(&FactoryLootboxChest::CreateFreeLootboxChest); }
void LootboxView::ShowPremiumChest() { Show(&FactoryLootboxChest::CreatePremiumLootboxChest); }
void LootboxView::ShowSalesChest() { Show(&FactoryLootboxChest::CreateSalesLootboxChest); }
void LootboxView::ShowVinotequeChest() { Show(&FactoryLootboxChest::CreateVinotequeLootboxChest); }

void LootboxView::SkipOpenAnimation() {
    // A skip that comes after the opening has ended, or with no chest standing, does nothing.
    if (!_isOpenChest && _currentChest) {
        _currentChest->SkipOpenChestAnimation();
    }
}

void LootboxView::CompleteOpenChest() {
    // Jumping the opening to its end restarts its state, which the animator reports as one more exit: the opening
    // ends once.
    if (_isOpenChest) {
        return;
    }
    if (_lootboxViewService) {
        _lootboxViewService->CompleteOpenChest();
    }
    _isOpenChest = true;
}

// With no chest standing this only resets the flag, which is why `Show` can call it every time.
void LootboxView::HideChest() {
    if (_currentChest) {
        _currentChest->HideChest();
    }
    _isOpenChest = false;
    _currentChest.reset();
}

void LootboxView::OnDestroy() {
    // Released before the event is raised, so listeners of `Destroyed` already find no current
    // chest.
    _currentChest.reset();
    Destroyed.Raise();
}

void LootboxCamera::Describe(engine::Fields& f) {
    f("_distance", _distance);
    f("_offset", _offset);
}

void LootboxCamera::LateUpdate() {
    auto* camera = _container ? _container->TryResolve<engine::render::Camera>() : nullptr;
    if (!camera) {
        return;
    }
    const engine::Transform& eye = camera->GetTransform();
    // Rotating `_offset` puts it on the camera's own axes: the default (0, 3, 0) lifts the stage 3
    // units along the camera's up, however the camera is tilted.
    const glm::quat rotation = eye.Rotation();
    // A camera looks down its own -z.
    GetTransform().SetPosition(eye.Position() - eye.Forward() * _distance + rotation * _offset);
    GetTransform().SetRotation(rotation);
}

LootboxViewService::LootboxViewService(LootboxService& lootboxService, const Stage& stage, LootboxView& lootboxView,
                                       FactoryLootboxChest& factory)
    : _lootboxService(lootboxService), _lootBoxSceneCamera(&stage.camera), _lootboxView(lootboxView) {
    // The view needs its factory before the first announcement can arrive, so it is constructed
    // ahead of the subscriptions.
    _lootboxView.Construct(*this, factory);
    _lootboxService.OnShowChest.Subscribe(*this, &LootboxViewService::OnShowChest);
    _lootboxService.OnHideChest.Subscribe(*this, &LootboxViewService::OnHideChest);
    _lootboxService.OnSkipOpenAnimation.Subscribe(*this, [this] { _lootboxView.SkipOpenAnimation(); });
}

void LootboxViewService::OnShowChest(TypeLootbox type) {
    switch (type) {
        case TypeLootbox::Free:
            _lootboxView.ShowFreeChest();
            break;
        case TypeLootbox::Premium:
            _lootboxView.ShowPremiumChest();
            break;
        case TypeLootbox::Sales:
            _lootboxView.ShowSalesChest();
            break;
        case TypeLootbox::Vinotheque:
            _lootboxView.ShowVinotequeChest();
            break;
        default:
            break;
    }
    if (engine::SceneObject* camera = _lootBoxSceneCamera.Get()) {
        camera->SetActive(true);
    }
}

void LootboxViewService::OnHideChest() {
    _lootboxView.HideChest();
    if (engine::SceneObject* camera = _lootBoxSceneCamera.Get()) {
        camera->SetActive(false);
    }
}

void LootboxSceneInstaller::Describe(engine::Fields& f) {
    f("_camera", _camera);
    f("_lootboxView", _lootboxView);
    f("_lootboxTemplates", _lootboxTemplates);
}

void LootboxSceneInstaller::InstallBindings(engine::Container& container) {
    // Both references are dereferenced below; a missing one stops the installation here, before
    // anything is bound.
    if (!_camera || !_lootboxView) {
        throw engine::InjectionError("LootboxSceneInstaller on " + engine::ScenePath(Object()) +
                                     " needs its camera object and its chest view");
    }
    container.Bind<LootboxViewService::Stage>().FromValue(LootboxViewService::Stage{*_camera});
    container.Bind<LootboxTemplates>().FromInstance(_lootboxTemplates);
    container.Bind<LootboxView>().FromInstance(*_lootboxView);
    container.Bind<FactoryLootboxChest>().NonLazy();
    // The view service acts through the subscriptions its constructor makes, so it is built
    // without waiting for someone to ask for it.
    container.Bind<LootboxViewService>().NonLazy();
}

}  // namespace game::lootboxes

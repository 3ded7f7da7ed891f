/*
 * Builds the window on the first open, then toggles its active state, with a scale-in animation on
 * showing. `OpenShop` has to build before `Show`, which uses the layout unchecked. `Close` and
 * `Hide` share `SwitchOff` and differ only in the event raised, after the window is already marked
 * closed.
 */
#include "screens/vineyard/FieldsWindowFactory.h"

#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformTweens.h"

namespace screens::vineyard {

void FieldsWindowFactory::Build() {
    _layout = &_layoutBuilderService.BuildLayoutOfType<core::widgets::ShopLayout>(_rootLayout, Style);
    for (auto* close : _layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true)) {
        close->AddOnClickListener(*this, [this] { Close(); });
    }
}

void FieldsWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> context) {
    if (!_layout) {
        Build();
    }
    SetWindowTrigger(context ? context->WindowTrigger() : nullptr);
    Show();
    SetOpen(true);
    OnOpen.Raise();
}

void FieldsWindowFactory::Show() {
    _layout->SetSceneObjectActive(true);
    engine::Transform& transform = _layout->GetTransform();
    // Stops a tween left from an earlier opening, which could otherwise write the scale alongside
    // the new one from 0.8 to 1.
    _scale.Kill();
    transform.SetLocalScale(glm::vec3(0.8F));
    _scale = engine::Scale(_tweens, transform, 1.0F, AnimDuration);
    if (auto* fade = _rootLayout.CanvasFadeComponent()) {
        fade->Show(static_cast<float>(AnimDuration));
    }
}

// Can run before the first opening, when there is no layout yet.
void FieldsWindowFactory::SwitchOff() {
    if (_layout) {
        _scale.Kill();
        _layout->GetTransform().SetLocalScale(glm::vec3(1.0F));
        _layout->SetSceneObjectActive(false);
    }
    SetOpen(false);
}

void FieldsWindowFactory::Close() {
    SwitchOff();
    OnClose.Raise();
}

void FieldsWindowFactory::Hide() {
    SwitchOff();
    OnHidden.Raise();
}

}  // namespace screens::vineyard

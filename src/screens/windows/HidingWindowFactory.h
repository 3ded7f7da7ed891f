#pragma once

#include <memory>
#include <string>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/IRootLayout.h"
#include "core/windows/CommonWindow.h"
#include "core/windows/IPrebuiltWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace screens::windows {

/// A window that builds its layout once, at its first opening or ahead of it (`Prebuild`), and from then on only
/// switches it on and off: for windows whose content follows the game by itself, so that opening them again costs
/// nothing. Close buttons found under the layout close the window; layout groups settle before the first showing.
template <class TTargetLayout>
class HidingWindowFactoryPreCachedDisable : public core::windows::CommonWindow, public core::windows::IPrebuiltWindow {
public:
    HidingWindowFactoryPreCachedDisable(std::string layoutStyle, core::layouts::ILayoutBuilderService& layoutBuilder,
                                        core::layouts::IRootLayout& rootLayout)
        : _layoutStyle(std::move(layoutStyle)), _layoutBuilderService(layoutBuilder), _rootLayout(rootLayout) {}

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override {
        if (!_layout) {
            BuildLayout();
        }
        SetOpen(true);
        Show(*_layout);
        auto* contextLayout =
            _layout->GetSceneObject().template GetComponentInChildren<core::windows::IContextLayout>();
        if (contextLayout != nullptr) {
            contextLayout->SetContext(std::move(context));
        }
        OnOpen.Raise();
    }
    void Close() override {
        SwitchOff();
        OnClose.Raise();
    }
    void Hide() override {
        SwitchOff();
        OnHidden.Raise();
    }
    /// Builds the layout as the first opening would, and leaves it switched off; its content follows the game from
    /// then on, as it does between openings.
    void Prebuild() override {
        if (!_layout) {
            BuildLayout();
        }
    }

    /// The layout once built; null before the first opening or prebuild.
    TTargetLayout* Layout() const { return _layout.Get(); }

protected:
    virtual void Show(TTargetLayout& layout) { layout.SetSceneObjectActive(true); }
    core::layouts::IRootLayout& RootLayout() const { return _rootLayout; }

private:
    void BuildLayout() {
        TTargetLayout& layout =
            _layoutBuilderService.template BuildLayoutOfType<TTargetLayout>(_rootLayout, _layoutStyle);
        _layout = &layout;
        engine::SceneObject& object = layout.GetSceneObject();
        for (auto* closeButton : object.template GetComponentsInChildren<core::windows::ICloseButtonLayout>()) {
            closeButton->AddOnClickListener(*this, [this] { Close(); });
        }
        engine::UiSystem& ui = object.GetScene().Services().ui;
        for (auto* group : object.template GetComponentsInChildren<engine::ui::LayoutGroup>()) {
            if (auto* rect = group->Object().template GetComponent<engine::ui::RectTransform>()) {
                ui.RebuildImmediate(*rect);
            }
        }
        layout.SetSceneObjectActive(false);
    }
    void SwitchOff() {
        if (_layout) {
            _layout->SetSceneObjectActive(false);
        }
        SetOpen(false);
    }

    std::string _layoutStyle;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    core::layouts::IRootLayout& _rootLayout;
    engine::Ref<TTargetLayout> _layout;
};

/// The pre-cached window that comes in: its layout grows from 0.8 to full size while its whole canvas fades in.
/// Nothing is animated at closing.
template <class TTargetLayout>
class AnimationWindowFactory : public HidingWindowFactoryPreCachedDisable<TTargetLayout> {
public:
    static constexpr float AnimDuration = 0.2F;
    static constexpr float StartScale = 0.8F;

    using HidingWindowFactoryPreCachedDisable<TTargetLayout>::HidingWindowFactoryPreCachedDisable;

protected:
    void Show(TTargetLayout& layout) override {
        HidingWindowFactoryPreCachedDisable<TTargetLayout>::Show(layout);
        engine::Transform& transform = layout.GetTransform();
        transform.SetLocalScale(glm::vec3(StartScale));
        _scale.Kill();
        _scale = engine::Scale(layout.GetSceneObject().GetScene().Services().tweens, transform, 1.0F, AnimDuration);
        if (core::layouts::ICanvasFadeComponent* fade = this->RootLayout().CanvasFadeComponent()) {
            fade->Show(AnimDuration);
        }
    }

private:
    engine::TweenHandle _scale;
};

}  // namespace screens::windows

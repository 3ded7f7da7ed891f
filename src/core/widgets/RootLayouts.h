#pragma once

#include "core/layouts/IRootLayout.h"
#include "core/layouts/Layout.h"
#include "engine/runtime/Tweens.h"
#include "engine/ui/Canvas.h"

namespace core::widgets {

/// Fades a canvas through its canvas group: `Show` starts from transparent and fades in, `Hide` fades out.
class CanvasFadeComponent : public engine::Component, public layouts::ICanvasFadeComponent {
public:
    void Show(float duration) override;
    void Hide(float duration) override;
    void Describe(engine::Fields& f) override { f("_canvasGroup", _canvasGroup); }

private:
    void FadeTo(float target, float duration);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::TweenHandle _fade;
};

/// A canvas root that windows are built under.
class RootLayout : public layouts::Layout, public layouts::IRootLayout {
public:
    layouts::ICanvasFadeComponent* CanvasFadeComponent() const override { return _canvasFadeComponent.Get(); }
    void Describe(engine::Fields& f) override { f("_canvasFadeComponent", _canvasFadeComponent); }

private:
    engine::Ref<widgets::CanvasFadeComponent> _canvasFadeComponent;
};

class MainRootLayout : public RootLayout {};
class CommonRootLayout : public RootLayout {};
class PopupRootLayout : public RootLayout {};
class LootboxRootLayout : public layouts::Layout {};
class SleepButtonLayout : public layouts::Layout {};

/// The full-screen click blocker below the windows: on, it takes every touch, so the world behind an open window
/// is not tapped.
class BlockClickLayout : public layouts::Layout {
public:
    void Enable() { SetSceneObjectActive(true); }
    void Disable() { SetSceneObjectActive(false); }
};

}  // namespace core::widgets

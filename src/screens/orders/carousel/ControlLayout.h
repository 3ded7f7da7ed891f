#pragma once

#include <functional>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/container/Container.h"
#include "engine/scene/Ref.h"

namespace screens::orders::carousel {

/// Whatever shows which item of a carousel is selected.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void Select(int index) = 0;
};

/// The control part of a carousel as its view holder sees it: two arrows, and a selection look.
class IControlLayout : public ISelectable, public engine::IDisposable {
public:
    virtual void AddListenerToPrevious(std::function<void()> action) = 0;
    virtual void AddListenerToNext(std::function<void()> action) = 0;
    virtual void SetEnablePreviousButton(bool enable) = 0;
    virtual void SetEnableNextButton(bool enable) = 0;
};

/// The previous and next arrows of a carousel. It has no selection look of its own; a strip of icons that derives
/// from it shows the selected item. Disposing it takes every listener off both arrows.
class ControlLayout : public core::layouts::Layout, public IControlLayout {
public:
    void AddListenerToPrevious(std::function<void()> action) override;
    void AddListenerToNext(std::function<void()> action) override;
    void SetEnablePreviousButton(bool enable) override;
    void SetEnableNextButton(bool enable) override;
    void Select(int /*index*/) override {}
    void Dispose() override;

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ButtonLayout> _buttonLeft;
    engine::Ref<core::widgets::ButtonLayout> _buttonRight;
};

}  // namespace screens::orders::carousel

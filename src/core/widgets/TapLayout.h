#pragma once

#include <functional>

#include "core/widgets/ButtonLayout.h"

namespace core::widgets {

/// A tab panel with a close button; the base of the building panel's tab container.
class TapLayout : public layouts::Layout {
public:
    void AddCloseListener(std::function<void()> onClose) {
        if (buttonClose) {
            buttonClose->AddOnClickListener(*this, [onClose = std::move(onClose)] {
                if (onClose) {
                    onClose();
                }
            });
        }
    }
    void OnDestroy() override {
        Layout::OnDestroy();
        if (buttonClose) {
            buttonClose->Destroy();
        }
    }
    void Describe(engine::Fields& f) override { f("buttonClose", buttonClose); }

    engine::Ref<ButtonLayout> buttonClose;
};

}  // namespace core::widgets

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Panel.h"

namespace core::widgets {

/// Laid over the button that holds it, at the button's size (the last level's "MAX" badge): while it shows, the
/// button's faces (its own panel and those of its other children) cast no shadow, so that it stands alone where the
/// button stood rather than on the button's shadow. The faces are under it, and the button takes taps as before.
class ButtonCover : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::ui::Panel>> _shadowed;  // the faces whose shadow it took away
};

}  // namespace core::widgets

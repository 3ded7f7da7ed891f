#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace core::widgets {

/// A label that shows the application's version, set once when it is made.
class AppVersionPresenter : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace core::widgets

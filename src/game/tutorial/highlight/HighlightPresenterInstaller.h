#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/highlight/HighlightView.h"

namespace game::tutorial::highlight {

/// Puts the interface scene's overlay into the tutorial's scope, with the presenters that drive it, built at once:
/// finger steps find them there whichever scene they run in.
class HighlightPresenterInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_view", _view); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<HighlightView> _view;
};

}  // namespace game::tutorial::highlight

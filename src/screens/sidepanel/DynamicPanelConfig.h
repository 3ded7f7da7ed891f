#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"

namespace screens::sidepanel {

/// The three slot templates of the side panel: button, time bar, and button with its time as text.
class DynamicPanelConfig : public engine::Asset {
public:
    const engine::SceneTemplate* ButtonSlotTemplate() const { return _buttonSlot.Get(); }
    const engine::SceneTemplate* TimeSlotTemplate() const { return _timeSlot.Get(); }
    const engine::SceneTemplate* ButtonTimeSlotTemplate() const { return _buttonTimeSlot.Get(); }

    void Describe(engine::Fields& f) override {
        f("ButtonSlotTemplate", _buttonSlot);
        f("TimeSlotTemplate", _timeSlot);
        f("ButtonTimeSlotTemplate", _buttonTimeSlot);
    }

private:
    engine::AssetRef<const engine::SceneTemplate> _buttonSlot;
    engine::AssetRef<const engine::SceneTemplate> _timeSlot;
    engine::AssetRef<const engine::SceneTemplate> _buttonTimeSlot;
};

}  // namespace screens::sidepanel

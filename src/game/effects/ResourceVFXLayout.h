#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "core/layouts/Layout.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::effects {

/// One icon of a coin burst: it hops out from where the burst starts, waits a moment and flies into the counter it
/// belongs to, shrinking away as it lands. The layout's object is a full-screen overlay of its own, so that an icon
/// shows above every window whatever scene holds it; the icon image moves inside it. Positions are in the overlay's
/// units from the point the image's anchors name. A new flight ends the one running.
class ResourceVFXLayout : public core::layouts::Layout {
public:
    static constexpr float FlightSeconds = 1.7F;

    /// Random size, a hop of up to 200 units in 0.6 s, up to 0.5 s of waiting, 0.3 s to the target, 0.3 s to vanish.
    void BounceTo(const engine::ui::RectTransform& target, glm::vec2 startPos, std::function<void()> onEnd);
    /// The same flight, without the hop: straight to the target with a springy ease after up to 0.3 s.
    void BoomTo(const engine::ui::RectTransform& target, glm::vec2 startPos, std::function<void()> onEnd);
    void SetResourceSprite(const std::string& sprite);
    /// Ends the flight and gives the icon its own size back.
    void ResetIcon();

    /// Where a screen point (pixels, y up) lies in the overlay, in the units the image's anchored position uses.
    glm::vec2 AnchoredPointOf(glm::vec2 screenUp) const;
    /// The centre of a laid-out element, in screen pixels, y up.
    static glm::vec2 ScreenCentre(const engine::ui::RectTransform& rect);

    void Describe(engine::Fields& f) override { f("_moneyIcons", _moneyIcons); }

private:
    engine::ui::RectTransform& IconRect() const;
    void Fly(const engine::ui::RectTransform& target, glm::vec2 startPos, bool hop, std::function<void()> onEnd);

    engine::Ref<engine::ui::Image> _moneyIcons;
    engine::TweenHandle _sequence;
};

}  // namespace game::effects

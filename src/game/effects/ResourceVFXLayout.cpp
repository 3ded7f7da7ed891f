/*
 * Flies one icon from a start point to a target element as a chain of tweens. BounceTo and BoomTo
 * differ only in the flag they hand to Fly, which places the icon, collects the steps in playing
 * order and keeps the running chain in _sequence. A point on the screen becomes an anchored
 * position in AnchoredPointOf, which works from the icon's parent. A finished flight leaves the
 * icon at scale 0, and BoomTo sets no scale of its own, so ResetIcon has to run between flights.
 */
#include "game/effects/ResourceVFXLayout.h"

#include <stdexcept>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace game::effects {

namespace {
// Whole units on each axis. The integer form of Range leaves out its upper end, so a hop lands
// between -200 and 199 units away in x and in y.
constexpr int OffsetRange = 200;
constexpr float HopHeight = 15;
constexpr double HopSeconds = 0.6;
constexpr double BounceWait = 0.5;
constexpr double BoomWait = 0.3;
constexpr double MoveSeconds = 0.3;
constexpr double VanishSeconds = 0.3;
}  // namespace

engine::ui::RectTransform& ResourceVFXLayout::IconRect() const {
    auto* rect = _moneyIcons ? _moneyIcons->Object().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        throw std::logic_error("ResourceVFXLayout on " + engine::ScenePath(Object()) +
                               " needs an icon with a RectTransform");
    }
    return *rect;
}

glm::vec2 ResourceVFXLayout::ScreenCentre(const engine::ui::RectTransform& rect) {
    const engine::ui::PixelRect& screen = rect.ScreenRect();
    // Turns y over, from counted down to counted up: on a screen 1080 high, an element at y 100
    // with height 50 has its centre at 1080 - 125 = 955.
    return {screen.x + screen.width / 2, rect.ScreenHeight() - (screen.y + screen.height / 2)};
}

glm::vec2 ResourceVFXLayout::AnchoredPointOf(glm::vec2 screenUp) const {
    const engine::ui::RectTransform& icon = IconRect();
    const engine::Transform* parent = icon.GetTransform().Parent();
    const auto* parentRect = parent ? parent->Object().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (parentRect == nullptr || !parentRect->LaidOut()) {
        return {0, 0};
    }
    // Anchored positions count from the anchor, not from the parent's corner. With a parent of
    // 1000 x 600 and an anchor of 0.5, local (700, 300) becomes (200, 0).
    return parentRect->ScreenToLocal(screenUp) - parentRect->Size() * icon.AnchorMin();
}

void ResourceVFXLayout::BounceTo(const engine::ui::RectTransform& target, glm::vec2 startPos,
                                 std::function<void()> onEnd) {
    Fly(target, startPos, true, std::move(onEnd));
}

void ResourceVFXLayout::BoomTo(const engine::ui::RectTransform& target, glm::vec2 startPos,
                               std::function<void()> onEnd) {
    Fly(target, startPos, false, std::move(onEnd));
}

void ResourceVFXLayout::Fly(const engine::ui::RectTransform& target, glm::vec2 startPos, bool hop,
                            std::function<void()> onEnd) {
    _sequence.Kill();
    engine::EngineServices& services = Object().GetScene().Services();
    engine::Tweens& tweens = services.tweens;
    engine::Random& random = services.random;
    engine::ui::RectTransform& rect = IconRect();
    engine::Transform& transform = rect.GetTransform();
    rect.SetAnchoredPosition(startPos);

    std::vector<engine::TweenHandle> parts;
    if (hop) {
        transform.SetLocalScale(glm::vec3(random.Range(0.5F, 1.0F)));
        const glm::vec2 spread(random.Range(-OffsetRange, OffsetRange), random.Range(-OffsetRange, OffsetRange));
        parts.push_back(engine::ui::AnchoredJump(tweens, rect, startPos + spread, HopHeight, 1, HopSeconds));
    }
    // The call does nothing; it only takes up time in the chain, so that icons launched together
    // do not move off together.
    parts.push_back(tweens.DelayedCall(
        *this, random.Range(0.0F, hop ? static_cast<float>(BounceWait) : static_cast<float>(BoomWait)), [] {}));
    // Worked out once at launch, so a target that moves during the flight is not followed.
    const glm::vec2 destination = AnchoredPointOf(ScreenCentre(target));
    engine::TweenHandle move = engine::ui::AnchoredMove(tweens, rect, destination, MoveSeconds);
    if (!hop) {
        move.SetEase(engine::Ease::OutElastic);
    }
    parts.push_back(move);
    parts.push_back(engine::Scale(tweens, transform, 0.0F, VanishSeconds));
    // The steps run one after another. With the longest wait a hop takes 0.6 + 0.5 + 0.3 + 0.3 =
    // 1.7 s, which is FlightSeconds; that constant has to follow any change to the timings.
    _sequence = tweens.Sequence(*this, std::move(parts));
    _sequence.OnComplete(std::move(onEnd));
}

void ResourceVFXLayout::ResetIcon() {
    _sequence.Kill();
    IconRect().GetTransform().SetLocalScale(glm::vec3(1));
}

void ResourceVFXLayout::SetResourceSprite(const std::string& sprite) {
    if (engine::ui::Image* icon = _moneyIcons.Get()) {
        icon->SetSprite(sprite);
    }
}

}  // namespace game::effects

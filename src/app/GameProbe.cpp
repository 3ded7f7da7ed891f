#include "app/GameProbe.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace app {

namespace {

/// The wallet and the resource an id names, when the wallet has a slot for it.
struct WalletSlot {
    game::wallet::PlayerResourcesModel* wallet = nullptr;
    const core::resources::IResourceConfig* resource = nullptr;
};

WalletSlot FindSlot(engine::Container& project, std::string_view id) {
    auto* wallet = project.TryResolve<game::wallet::PlayerResourcesModel>();
    if (!wallet) {
        return {};
    }
    for (const core::resources::IResourceConfig* resource : wallet->GetAllResourceConfigsInSlots()) {
        if (resource && resource->GetKey() == id) {
            return {wallet, resource};
        }
    }
    return {};
}

}  // namespace

bool GameProbe::Offers(PlayFeature feature) const {
    switch (feature) {
        case PlayFeature::Wallet:
            return _project.HasBinding<game::wallet::PlayerResourcesModel>();
        case PlayFeature::Analytics:
            return _analytics.Offered();
        case PlayFeature::Focus:
            return _project.HasBinding<game::tutorial::FTUEContainer>();
        default:
            return false;
    }
}

std::optional<double> GameProbe::WalletAmount(std::string_view id) const {
    const WalletSlot slot = FindSlot(_project, id);
    if (!slot.resource) {
        return std::nullopt;
    }
    return slot.wallet->GetSlotData(*slot.resource).Value();
}

bool GameProbe::Grant(std::string_view id, double amount) {
    const WalletSlot slot = FindSlot(_project, id);
    return slot.resource && slot.wallet->Add(*slot.resource, amount, "unknown", "unknown");
}

engine::SceneObject* GameProbe::FocusTarget(std::string_view key) const {
    auto* ftue = _project.TryResolve<game::tutorial::FTUEContainer>();
    auto* registry = ftue ? ftue->TryResolve<game::tutorial::highlight::ContainerHighlighterObjects>() : nullptr;
    game::tutorial::highlight::IHighlighter* target = registry ? registry->Find(std::string(key)) : nullptr;
    return target ? &target->Object() : nullptr;
}

std::optional<glm::vec2> GameProbe::FocusScreenPoint(std::string_view key) const {
    engine::SceneObject* object = FocusTarget(key);
    auto* camera = _project.TryResolve<engine::render::Camera>();
    if (!object || !camera || object->GetComponent<engine::ui::RectTransform>()) {
        return std::nullopt;
    }
    const glm::vec3 up = camera->WorldToScreenPoint(object->GetTransform().Position());
    if (up.z <= 0) {
        return std::nullopt;
    }
    return glm::vec2(up.x, camera->Viewport().y - up.y);
}

}  // namespace app

/*
 * Wires the rating popup to the service that runs it. Inject only stores the container; Awake then
 * resolves the service's dependencies from it, so injection must come first or no service is made.
 * The service reads the stars and the pointer back from this layout while it is being constructed.
 */
#include "screens/rating/RateUsLayout.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/world/URL.h"
#include "screens/rating/RateUsService.h"

namespace screens::rating {

RateUsLayout::RateUsLayout() = default;
// Defined here, where RateUsService is a complete type, because destroying the unique_ptr needs
// it.
RateUsLayout::~RateUsLayout() = default;

void RateUsLayout::Describe(engine::Fields& f) {
    f("_starsContainer", _starsContainer);
    f("RateUsPointerLayout", _rateUsPointerLayout);
}

void RateUsLayout::Inject(engine::Container& container) { _container = &container; }

void RateUsLayout::Awake() {
    Layout::Awake();
    MakeService();
}

void RateUsLayout::MakeService() {
    // An existing service is kept, since a second one would subscribe to the same stars again.
    if (!_container || _service) {
        return;
    }
    engine::Container& c = *_container;
    auto* url = c.TryResolve<game::world::URL>();
    auto* services = c.TryResolve<engine::EngineServices>();
    std::function<void(const std::string&)> openUrl;
    // Without engine services openUrl stays empty, which the service checks before calling it.
    if (services) {
        openUrl = services->platform.openUrl;
    }
    _service = std::make_unique<RateUsService>(
        *this, c.Resolve<game::effects::IVFXService>(), c.Resolve<game::wallet::PlayerResourcesModel>(),
        url ? url->Android() : std::string(), std::move(openUrl), c.TryResolve<engine::Diagnostics>());
}

std::vector<StarLayout*> RateUsLayout::Stars() const {
    std::vector<StarLayout*> stars;
    if (!_starsContainer) {
        return stars;
    }
    for (StarLayout* star : _starsContainer->Object().GetComponentsInChildren<StarLayout>(false)) {
        stars.push_back(star);
    }
    return stars;
}

}  // namespace screens::rating

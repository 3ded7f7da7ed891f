#pragma once

#include <memory>
#include <vector>

#include "core/layouts/Layout.h"
#include "engine/scene/Ref.h"
#include "screens/rating/StarLayouts.h"

namespace screens::rating {

class RateUsService;

/// The rating popup: five stars over which a finger swings. It makes its service as it wakes, before its window
/// adds its closing to the stars, so that a star pays before it closes the popup; the service lives as long as the
/// popup.
class RateUsLayout : public core::layouts::Layout {
public:
    RateUsLayout();
    ~RateUsLayout() override;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;

    /// The active stars under the stars' container, in order; a new list on every call.
    std::vector<StarLayout*> Stars() const;
    RateUsPointerLayout* PointerLayout() const { return _rateUsPointerLayout.Get(); }
    RateUsService* Service() const { return _service.get(); }

private:
    void MakeService();

    engine::Ref<engine::ui::RectTransform> _starsContainer;
    engine::Ref<RateUsPointerLayout> _rateUsPointerLayout;
    engine::Container* _container = nullptr;
    std::unique_ptr<RateUsService> _service;
};

}  // namespace screens::rating

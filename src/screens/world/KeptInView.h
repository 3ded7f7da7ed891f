#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace screens::world {

/// Keeps a sign standing in the world out of the screen's edges and out from under the interface along them. A
/// building at the side of the view would otherwise show half its sign, or the sign of the farthest row would stand
/// under the resource bar. A sign whose own place shows on the screen between the bars at the top and the bottom is
/// moved, across the screen, just far enough to stand wholly in the room that the bars and the columns of buttons at
/// the sides leave free; one whose place lies outside is faded out and lets taps through, until the camera brings it
/// in. The insets are interface units, as the screen's canvas counts them.
class KeptInView : public engine::Component {
public:
    KeptInView() : Component(engine::Frames::LateUpdate) {}

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { container.Call(*this, &KeptInView::Construct); }
    void Construct(engine::render::Camera& camera);
    void LateUpdate() override;

    /// The smallest move, in pixels across the screen (y up), that brings a rectangle centred on `centre` with the
    /// given half size inside the free room between `freeMin` and `freeMax`; one larger than the room is centred.
    static glm::vec2 MoveInto(glm::vec2 centre, glm::vec2 halfSize, glm::vec2 freeMin, glm::vec2 freeMax);

private:
    void Show(bool shown);

    float _topInset = 0;
    float _bottomInset = 0;
    float _sideInset = 0;
    engine::Ref<engine::render::Camera> _cam;
    std::optional<glm::vec3> _home;
};

}  // namespace screens::world

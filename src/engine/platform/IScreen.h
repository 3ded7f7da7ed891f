#pragma once

#include <glm/glm.hpp>

namespace engine {

/// The drawable surface: its size in pixels and how many pixels make one interface unit's worth of density.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual glm::ivec2 PixelSize() const = 0;
    /// Pixels per point: 1 on an ordinary display, 2 on a dense one.
    virtual float PixelDensity() const = 0;
    /// Whether the window can be seen; nothing is drawn while it cannot.
    virtual bool Visible() const = 0;
    /// Keeps the display from sleeping while the game runs.
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace engine

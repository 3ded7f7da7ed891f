#pragma once

#include "engine/runtime/Event.h"

namespace game::tutorial {

/// The window service as lessons see it: they close the windows of a layer, and wait until some window closes.
/// The interface supplies it to the tutorial's scope.
class ITutorialWindows {
public:
    virtual ~ITutorialWindows() = default;
    /// Closes the layer's windows top first; each close raises the close event.
    virtual void CloseAllWindowsOnLayer(int layer) = 0;
    /// Raised after any window of any layer has closed.
    virtual engine::Event<>& OnCloseWindowEvent() = 0;
};

}  // namespace game::tutorial

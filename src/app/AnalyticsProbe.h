#pragma once

#include <string>
#include <vector>

#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"

namespace app {

/// The analytics side of the play-script probe: the labels of the design events the game hands to analytics,
/// from the moment the probe is made, in order.
class AnalyticsProbe : public engine::Owner {
public:
    explicit AnalyticsProbe(engine::Container& project);

    /// Whether the game has analytics to watch.
    bool Offered() const { return _offered; }
    const std::vector<std::string>& DesignEvents() const { return _labels; }

private:
    std::vector<std::string> _labels;
    bool _offered = false;
};

}  // namespace app

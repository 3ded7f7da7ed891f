#pragma once

#include <utility>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "core/windows/WindowContext.h"

namespace screens::exchange {

/// What the exchange window offers: the amounts the player lacks and receives, and what they cost in other
/// resources. Each list keeps one entry per resource, in the order first added; adding to a resource sums.
class ResourcesWindowContext : public core::windows::WindowContext {
public:
    using Amounts = std::vector<std::pair<const core::resources::IResourceConfig*, double>>;

    explicit ResourcesWindowContext(core::windows::ShopTrigger* windowTrigger = nullptr, int mode = 0)
        : WindowContext(windowTrigger), _mode(mode) {}

    void AddInputResorces(const core::resources::IResourceConfig& resourceConfig, double value) {
        Add(_inputResources, resourceConfig, value);
    }
    void AddOutputResorces(const core::resources::IResourceConfig& resourceConfig, double value) {
        Add(_outputResources, resourceConfig, value);
    }

    const Amounts& InputResources() const { return _inputResources; }
    const Amounts& OutputResources() const { return _outputResources; }
    int Mode() const { return _mode; }

private:
    static void Add(Amounts& amounts, const core::resources::IResourceConfig& resourceConfig, double value) {
        for (auto& [resource, amount] : amounts) {
            if (resource == &resourceConfig) {
                amount += value;
                return;
            }
        }
        amounts.emplace_back(&resourceConfig, value);
    }

    int _mode;
    Amounts _inputResources;
    Amounts _outputResources;
};

}  // namespace screens::exchange

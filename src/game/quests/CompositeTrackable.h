#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ITrackable.h"
#include "engine/runtime/Owner.h"

namespace game::quests {

/// Several trackables read as one through a function of them all (a sum over warehouses, productions, ...). It
/// only grows: members join as the objects they belong to are registered, and each join is a change.
class CompositeTrackable : public core::ITrackable, public engine::Owner {
public:
    using ValueFunc = std::function<double(const std::vector<core::ITrackable*>&)>;

    explicit CompositeTrackable(ValueFunc valueFunc) : _valueFunc(std::move(valueFunc)) {}

    static double Sum(const std::vector<core::ITrackable*>& trackables);

    double Value() const override { return _valueFunc(_trackables); }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// Raised when a member joins, with the change of the value the join makes, before the change itself is told.
    engine::Event<double> OnTrackableJoined;

    /// Appends the member, tells the new value, then follows the member. The composite does not own the member.
    void AddTrackable(core::ITrackable& trackable);
    /// The same, keeping alive the object the member belongs to, for registries that may let it go.
    void AddTrackable(core::ITrackable& trackable, std::shared_ptr<const void> owner) {
        _owners.push_back(std::move(owner));
        AddTrackable(trackable);
    }

private:
    engine::Event<double> _onValueChange;
    std::vector<core::ITrackable*> _trackables;
    std::vector<std::shared_ptr<const void>> _owners;
    ValueFunc _valueFunc;
};

}  // namespace game::quests

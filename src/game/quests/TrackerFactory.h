#pragma once

#include <memory>
#include <typeindex>

#include "core/ITrackable.h"
#include "core/startup/ICreator.h"
#include "game/quests/TrackerController.h"
#include "game/quests/TrackingData.h"

namespace game::quests {

class CompositeTrackable;

/// Makes trackers for one kind of tracking data.
template <class T>
class ITrackerFactory {
public:
    virtual ~ITrackerFactory() = default;
    virtual std::shared_ptr<ITrackerController> Create(const T& data) = 0;
};

/// What every tracker factory shares: the kind it serves, an untyped entry for the provider, and the making of a
/// tracker over a trackable once the factory has found it.
class TrackerFactoryBase {
public:
    explicit TrackerFactoryBase(core::startup::ICreator& creator) : _creator(creator) {}
    virtual ~TrackerFactoryBase() = default;

    virtual std::type_index Kind() const = 0;
    /// `data` is of the factory's kind.
    virtual std::shared_ptr<ITrackerController> CreateUntyped(const ITrackingData& data) = 0;

    /// A new setter for the data's update method; an unknown method throws `std::out_of_range`.
    static std::shared_ptr<IProgressSetter> GetProgressSetter(const ITrackingData& data);

protected:
    /// The model, its caretaker (which restores the stored progress) and a controller that has not started. An
    /// incremental tracker counts the present value only when it follows from the first start of the game and has
    /// no progress yet; otherwise it counts from the present value, and a member joining a composite later moves
    /// that starting point with it, so that goods or levels that were already there are not counted again.
    std::shared_ptr<ITrackerController> CreateTracker(const ITrackingData& data,
                                                      std::shared_ptr<core::ITrackable> trackable);
    std::shared_ptr<ITrackerController> CreateTracker(const ITrackingData& data,
                                                      const std::shared_ptr<CompositeTrackable>& composite);

    core::startup::ICreator& _creator;

private:
    /// `joins`, when given, is the trackable itself as a composite, whose joining members move the baseline.
    std::shared_ptr<ITrackerController> MakeTracker(const ITrackingData& data,
                                                    std::shared_ptr<core::ITrackable> trackable,
                                                    CompositeTrackable* joins);
};

template <class T>
class TrackerFactory : public TrackerFactoryBase, public ITrackerFactory<T> {
public:
    using TrackerFactoryBase::TrackerFactoryBase;

    std::type_index Kind() const override { return typeid(T); }
    std::shared_ptr<ITrackerController> CreateUntyped(const ITrackingData& data) override {
        return this->Create(dynamic_cast<const T&>(data));
    }
};

}  // namespace game::quests

#pragma once

#include <glm/vec3.hpp>

namespace game::transport {

class DestinationTrigger;

/// One end of a transfer order: the trigger a carrier drives into, and where that trigger stands now.
class IDestination {
public:
    virtual ~IDestination() = default;
    virtual DestinationTrigger* Trigger() const = 0;
    virtual glm::vec3 Position() const = 0;
};

/// The end point over one trigger; with no trigger it stands at the origin.
class Destination : public IDestination {
public:
    explicit Destination(DestinationTrigger* trigger) : _trigger(trigger) {}

    DestinationTrigger* Trigger() const override { return _trigger; }
    glm::vec3 Position() const override;

private:
    DestinationTrigger* _trigger;
};

}  // namespace game::transport

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/analytics/EventParameter.h"

namespace game::analytics {

/// A named game event, as every service understands one.
class IDataEventDesign {
public:
    virtual ~IDataEventDesign() = default;
    virtual const std::string& Label() const = 0;
};

class DataEventDesign : public IDataEventDesign {
public:
    explicit DataEventDesign(std::string label) : _label(std::move(label)) {}
    const std::string& Label() const override { return _label; }

private:
    std::string _label;
};

/// A named game event with typed parameters in the caller's order. Services that take no parameters receive its
/// label alone.
class DataEventDesignWithParams : public DataEventDesign {
public:
    DataEventDesignWithParams(std::string label, std::vector<EventParameter> eventParameters)
        : DataEventDesign(std::move(label)), _eventParameters(std::move(eventParameters)) {}
    const std::vector<EventParameter>& EventParameters() const { return _eventParameters; }

private:
    std::vector<EventParameter> _eventParameters;
};

/// A resource gained or spent: which resource, how much, and the source and reason tags of the change.
class IDataEventCurrency {
public:
    virtual ~IDataEventCurrency() = default;
    /// The source tag of the change.
    virtual const std::string& Type() const = 0;
    /// The reason tag of the change.
    virtual const std::string& PlaceId() const = 0;
    virtual const std::string& ResourceId() const = 0;
    virtual double CountResources() const = 0;
};

class DataEventCurrency : public IDataEventCurrency {
public:
    DataEventCurrency(std::string resourceId, double countResources, std::string type, std::string placeId)
        : _resourceId(std::move(resourceId)),
          _countResources(countResources),
          _type(std::move(type)),
          _placeId(std::move(placeId)) {}

    const std::string& Type() const override { return _type; }
    const std::string& PlaceId() const override { return _placeId; }
    const std::string& ResourceId() const override { return _resourceId; }
    double CountResources() const override { return _countResources; }

private:
    std::string _resourceId;
    double _countResources;
    std::string _type;
    std::string _placeId;
};

}  // namespace game::analytics

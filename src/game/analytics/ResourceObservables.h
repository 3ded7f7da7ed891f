#pragma once

#include "engine/runtime/Event.h"
#include "game/analytics/EventRecords.h"

namespace game::analytics {

/// Who tells of resources gained.
class IEarnResourceObservable {
public:
    virtual ~IEarnResourceObservable() = default;
    virtual engine::Event<const IDataEventCurrency&>& ResourceReceived() = 0;
};

/// Who tells of resources spent.
class ISpendResourceObservable {
public:
    virtual ~ISpendResourceObservable() = default;
    virtual engine::Event<const IDataEventCurrency&>& ResourceSpent() = 0;
};

}  // namespace game::analytics

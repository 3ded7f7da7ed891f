#pragma once

#include <string>

namespace screens::orders::manual {

/// The customers' pictures and lines that an offer names by index.
class ICustomerLooks {
public:
    virtual ~ICustomerLooks() = default;
    /// The portrait of customer `character`.
    virtual std::string Icon(int character) const = 0;
    /// Line `phrase` of the customers' lines.
    virtual std::string Phrase(int phrase) const = 0;
};

/// The gems that skipping a wait costs, by the whole seconds left.
class ISkipPrice {
public:
    virtual ~ISkipPrice() = default;
    virtual double GetValue(int seconds) const = 0;
};

}  // namespace screens::orders::manual

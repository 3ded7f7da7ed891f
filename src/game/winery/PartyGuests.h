#pragma once

#include <string>

namespace game::winery {

/// The bar's customers and their lines, as two independent lists that offers point into by position.
class IPartyGuests {
public:
    virtual ~IPartyGuests() = default;
    virtual int CharacterCount() const = 0;
    virtual int PhraseCount() const = 0;
    /// The portrait shown on the customer row; positions are taken modulo the list.
    virtual const std::string& Icon(int index) const = 0;
    /// The full figure shown with the offer.
    virtual const std::string& Body(int index) const = 0;
    virtual const std::string& Phrase(int index) const = 0;
};

/// The unit price of a sellable resource in soft currency, which a party's soft reward is made of.
class IUnitPrice {
public:
    virtual ~IUnitPrice() = default;
    virtual double GetCost(const std::string& resourceId) const = 0;
};

}  // namespace game::winery

#pragma once

#include <string>

namespace game::ads {

/// The kinds of advert a unit can show.
enum class AdType { Inter = 0, Rewarded = 1, Banner = 2 };

/// Where in the game an advert is requested ("order_x2"); travels with a show request and names the unit in the
/// revenue report.
class IAdUnitPlace {
public:
    virtual ~IAdUnitPlace() = default;
    virtual const std::string& StringValue() const = 0;
};

class AdUnitPlace : public IAdUnitPlace {
public:
    AdUnitPlace() : _stringValue("MainView") {}
    explicit AdUnitPlace(std::string value) : _stringValue(std::move(value)) {}
    explicit AdUnitPlace(const IAdUnitPlace& other) : _stringValue(other.StringValue()) {}
    AdUnitPlace(const AdUnitPlace&) = default;
    AdUnitPlace& operator=(const AdUnitPlace&) = default;

    const std::string& StringValue() const override { return _stringValue; }

private:
    std::string _stringValue;
};

/// The mediation service's identifier of one advert unit.
class IAdUnitKey {
public:
    virtual ~IAdUnitKey() = default;
    virtual const std::string& StringValue() const = 0;
    virtual bool Validate() const = 0;
};

class AdUnitKey : public IAdUnitKey {
public:
    AdUnitKey() = default;
    explicit AdUnitKey(std::string value) : _stringValue(std::move(value)) {}
    AdUnitKey(const AdUnitKey&) = default;
    AdUnitKey& operator=(const AdUnitKey&) = default;

    const std::string& StringValue() const override { return _stringValue; }
    bool Validate() const override { return !_stringValue.empty(); }
    bool Equals(const IAdUnitKey* other) const {
        return _stringValue == (other ? other->StringValue() : std::string());
    }
    friend bool operator==(const AdUnitKey& a, const AdUnitKey& b) { return a._stringValue == b._stringValue; }

private:
    std::string _stringValue;
};

/// What a unit reports about one show: which unit, at which placement, and whether the player earned the reward.
struct AdShowInfo {
    AdUnitKey Key;
    AdUnitPlace From;
    bool Success = false;
};

/// Remembers the unit and placement of the show in progress, so that every report of it carries them.
class AdShowInfoFactory {
public:
    AdShowInfoFactory(AdUnitKey key, AdUnitPlace from) : _key(std::move(key)), _from(std::move(from)) {}
    AdShowInfo Create(bool success) const { return AdShowInfo{_key, _from, success}; }

private:
    AdUnitKey _key;
    AdUnitPlace _from;
};

}  // namespace game::ads

#pragma once

#include <string>
#include <utility>

#include "game/analytics/EventsServiceType.h"

namespace game::analytics {

/// Names the mediation SDK that reported an advert's revenue.
class SdkSource {
public:
    explicit SdkSource(std::string source) : _source(std::move(source)) {}
    const std::string& Source() const { return _source; }
    void SetSource(std::string source) { _source = std::move(source); }

private:
    std::string _source;
};

/// One advert shown, with what it earned: the advertising side fills it, the analytics services report it.
class IDataEventAdImpression {
public:
    virtual ~IDataEventAdImpression() = default;
    virtual const SdkSource& GetSdkSource() const = 0;
    /// The advert network.
    virtual const std::string& AdSource() const = 0;
    virtual const std::string& AdFormat() const = 0;
    /// The placement the advert was shown at.
    virtual const std::string& AdUnitName() const = 0;
    virtual const std::string& Currency() const = 0;
    /// The revenue.
    virtual double Value() const = 0;
};

class DataEventAdImpression : public IDataEventAdImpression {
public:
    DataEventAdImpression(SdkSource sdkSource, std::string adSource, std::string adFormat, std::string adUnitName,
                          std::string currency, double value)
        : _sdkSource(std::move(sdkSource)),
          _adSource(std::move(adSource)),
          _adFormat(std::move(adFormat)),
          _adUnitName(std::move(adUnitName)),
          _currency(std::move(currency)),
          _value(value) {}

    const SdkSource& GetSdkSource() const override { return _sdkSource; }
    const std::string& AdSource() const override { return _adSource; }
    const std::string& AdFormat() const override { return _adFormat; }
    const std::string& AdUnitName() const override { return _adUnitName; }
    const std::string& Currency() const override { return _currency; }
    double Value() const override { return _value; }

private:
    SdkSource _sdkSource;
    std::string _adSource;
    std::string _adFormat;
    std::string _adUnitName;
    std::string _currency;
    double _value;
};

/// Where the advertising side reports advert revenue; the analytics events service takes it.
class IAdsEventService {
public:
    virtual ~IAdsEventService() = default;
    virtual void AdRevenuePaidEvent(const IDataEventAdImpression& data, EventsServiceType flags) = 0;
};

}  // namespace game::analytics

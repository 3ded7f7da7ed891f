/*
 * Describes adverts and advert errors through two read-only interfaces, each with a plain class
 * that stores the values in public fields. Code that fills such an object writes the fields
 * directly, and code that holds the interface reads them through the getters, so a later write
 * shows at the next read. The string getters return references into the object, so a string needed
 * for longer than the object lives must be copied.
 */
#pragma once

#include <string>

namespace game::ads {

/// What the mediation service tells about an advert it loaded or showed.
class IAdInfo {
public:
    // Being virtual, it lets an AdInfo be deleted through a pointer to this interface and still
    // free its strings.
    virtual ~IAdInfo() = default;
    virtual const std::string& AdUnitIdentifier() const = 0;
    virtual const std::string& AdFormat() const = 0;
    virtual const std::string& NetworkName() const = 0;
    virtual const std::string& NetworkPlacement() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& CreativeIdentifier() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::string& RevenuePrecision() const = 0;
    virtual const std::string& DspName() const = 0;
};

/// Why the mediation service could not load or show an advert.
class IAdErrorInfo {
public:
    virtual ~IAdErrorInfo() = default;
    virtual const std::string& Message() const = 0;
    virtual int MediatedNetworkErrorCode() const = 0;
    virtual const std::string& MediatedNetworkErrorMessage() const = 0;
};

/// A copy of the service's advert information, so that nothing of the service's own objects is kept.
class AdInfo : public IAdInfo {
public:
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    // Initialised because a plain double would otherwise start with an indeterminate value. A
    // revenue that was not set reads the same as a revenue of zero.
    double revenue = 0;
    std::string revenuePrecision;
    std::string dspName;

    const std::string& AdUnitIdentifier() const override { return adUnitIdentifier; }
    const std::string& AdFormat() const override { return adFormat; }
    const std::string& NetworkName() const override { return networkName; }
    const std::string& NetworkPlacement() const override { return networkPlacement; }
    const std::string& Placement() const override { return placement; }
    const std::string& CreativeIdentifier() const override { return creativeIdentifier; }
    double Revenue() const override { return revenue; }
    const std::string& RevenuePrecision() const override { return revenuePrecision; }
    const std::string& DspName() const override { return dspName; }
};

class AdErrorInfo : public IAdErrorInfo {
public:
    std::string message;
    // Zero until it is set, so a zero code alone does not tell whether a network reported one.
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;

    const std::string& Message() const override { return message; }
    int MediatedNetworkErrorCode() const override { return mediatedNetworkErrorCode; }
    const std::string& MediatedNetworkErrorMessage() const override { return mediatedNetworkErrorMessage; }
};

}  // namespace game::ads

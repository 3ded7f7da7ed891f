#pragma once

namespace engine {

/// How an advert ends when one is shown.
enum class AdvertMode { Reward, Close, Fail, Unready };

/// Decides how adverts answer where no advert network is there: the desktop build's stand-in asks it each time the
/// game shows or checks an advert. Play scripts set it (`adverts close`); left null, the advert waits for the player.
class IAdvertsDriver {
public:
    virtual ~IAdvertsDriver() = default;
    virtual AdvertMode Mode() const = 0;
};

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

/// The life of an owner, shared with everything that must not outlive it: subscriptions, routines, tweens and
/// checked handles read `alive` before they call back. Nothing else is in it.
struct Life {
    bool alive = true;
};

/// Base of anything that subscribes, runs routines or tweens. When an owner is destroyed its life ends, and with it
/// every subscription, routine and tween that names it: none of them calls back into a dead object. A copy is a new
/// owner with a life of its own; nothing it subscribed is copied.
class Owner {
public:
    Owner() : _life(std::make_shared<Life>()) {}
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { _life->alive = false; }

    const std::shared_ptr<Life>& GetLife() const { return _life; }

protected:
    /// Ends the owner's life early, as destruction would; used by objects that die before their memory goes.
    void EndLife() { _life->alive = false; }

private:
    std::shared_ptr<Life> _life;
};

}  // namespace engine

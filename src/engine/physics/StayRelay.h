#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

/// A component whose stay callback only passes the news on to listeners of its own. Stays are told for every pair
/// in touch at every step, so while such a component has no listener the physics step builds no stay for it. Tagged
/// on `Component::Kinds`, as the step asks every object in the world each frame and a cast would cost more.
class StayRelay : public Component {
public:
    /// The physics layer's bit of `Component::Kinds`.
    static constexpr std::uint32_t Kind = 1U << 31U;

    StayRelay() { AddKinds(Kind); }

    /// Whether a stay told now would reach anyone, asked as each physics step begins.
    virtual bool ListensToStay() const = 0;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

namespace core::extensions {

/// Whether the animator's controller has a parameter of exactly this name; movement code asks before it sets one,
/// so that a model without that parameter is left alone.
inline bool ContainsParam(engine::Animator& animator, std::string_view paramName) {
    return animator.HasParameter(paramName);
}

}  // namespace core::extensions

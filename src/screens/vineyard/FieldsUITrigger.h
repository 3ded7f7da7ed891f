#pragma once

#include "core/input/IRaycastable.h"
#include "core/windows/ShopTrigger.h"

namespace screens::vineyard {

/// The vineyard's tap target in the world: tapping it opens the fields window.
class FieldsUITrigger : public core::windows::ShopTrigger, public core::input::IRaycastable {};

}  // namespace screens::vineyard

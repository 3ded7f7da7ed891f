#pragma once

#include "core/storage/JsonPrettify.h"

namespace devtools {

/// The tools show records as the record viewer does.
using core::storage::JsonPrettify;

}  // namespace devtools

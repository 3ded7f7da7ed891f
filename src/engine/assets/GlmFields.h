#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"

namespace engine {

/// Vectors stand in content files as short arrays of numbers (`"position": [1, 0, 2.5]`). A shorter array sets the
/// leading components and keeps the rest.
template <int N>
void Field(Fields& f, std::string_view name, glm::vec<N, float, glm::defaultp>& v) {
    const int size = f.BeginArray(name, N);
    if (size < 0) {
        return;
    }
    for (int i = 0; i < size && i < N; ++i) {
        f.Value(std::to_string(i), v[i]);
    }
    f.EndArray();
}

}  // namespace engine

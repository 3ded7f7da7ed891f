#pragma once

#include <stdexcept>

namespace engine {

/// A content file that cannot be read as written. The message begins with the file and the place in it:
/// `assets/Configs/Ads.json: /placements/2/name: expected a string`.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

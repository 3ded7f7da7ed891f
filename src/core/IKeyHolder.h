#pragma once

#include <string>

namespace core {

/// Anything found and saved under a string key: resources, productions, warehouses and their slots, scenarios.
class IKeyHolder {
public:
    virtual ~IKeyHolder() = default;
    virtual std::string GetKey() const = 0;
};

}  // namespace core

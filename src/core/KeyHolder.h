#pragma once

#include <string>

#include "core/IKeyHolder.h"
#include "engine/assets/Fields.h"

namespace core {

/// One key set in configuration, for anything whose identity and storage key is edited rather than derived.
class KeyHolder : public IKeyHolder {
public:
    KeyHolder() = default;
    explicit KeyHolder(std::string key) : _key(std::move(key)) {}

    std::string GetKey() const override { return _key; }

    void Describe(engine::Fields& f) { f("_key", _key); }

private:
    std::string _key;
};

}  // namespace core

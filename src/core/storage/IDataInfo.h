#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/Data.h"

namespace core::storage {

/// A mirror of the record cache for inspection during development; told of every read and write.
class IDataInfo {
public:
    virtual ~IDataInfo() = default;
    virtual void UpdateStorage(const std::map<std::string, std::shared_ptr<Data>, std::less<>>& storage) = 0;
    virtual void UpdateData(std::string_view key, const std::shared_ptr<Data>& data) = 0;
    virtual void Clear() = 0;
};

}  // namespace core::storage

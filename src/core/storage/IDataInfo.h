#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/Data.h"
#include "engine/assets/Asset.h"

namespace core::storage {

/// A mirror of the record cache for inspection during development; told of every read and write.
class IDataInfo {
public:
    virtual ~IDataInfo() = default;
    virtual void UpdateStorage(const std::map<std::string, std::shared_ptr<Data>, std::less<>>& storage) = 0;
    virtual void UpdateData(std::string_view key, const std::shared_ptr<Data>& data) = 0;
    virtual void Clear() = 0;
};

/// The mirror the game ships: a configuration asset that keeps nothing, so that reads and writes cost nothing extra.
class InfoDataStorageService : public engine::Asset, public IDataInfo {
public:
    void UpdateStorage(const std::map<std::string, std::shared_ptr<Data>, std::less<>>&) override {}
    void UpdateData(std::string_view, const std::shared_ptr<Data>&) override {}
    void Clear() override {}
};

}  // namespace core::storage

#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"

namespace game::warehouses {

/// Reads and writes one record under one key.
template <class T>
class IDataProcessor {
public:
    virtual ~IDataProcessor() = default;
    virtual void SetData(std::shared_ptr<T> data) = 0;
    virtual std::shared_ptr<T> GetData() = 0;
};

/// The record store's record under a key, written through on every `SetData`. A warehouse reads its record at every
/// look at a slot, so the key is held rather than looked up each time.
template <class T>
class DataProcessor : public IDataProcessor<T> {
public:
    ENGINE_INJECT(DataProcessor(core::storage::IDataStorageService& dataStorageService, std::string key))
        : _record(dataStorageService, std::move(key)) {}

    void SetData(std::shared_ptr<T> data) override { _record.Set(std::move(data), core::storage::SaveMode::Save); }
    std::shared_ptr<T> GetData() override { return _record.Get(); }
    const std::string& Key() const { return _record.Key(); }

private:
    core::storage::RecordHold<T> _record;
};

}  // namespace game::warehouses

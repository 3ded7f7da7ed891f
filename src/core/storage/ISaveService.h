#pragma once

#include <memory>
#include <string_view>

#include "core/storage/Data.h"

namespace core::storage {

/// Describes a record type to the savers: how to make an empty one. The store passes it with every load.
struct RecordType {
    const std::type_info& type;
    std::shared_ptr<Data> (*make)();

    template <class T>
    static RecordType Of() {
        return RecordType{typeid(T), [] { return std::static_pointer_cast<Data>(std::make_shared<T>()); }};
    }
};

/// Turns records into stored text and back.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual void SaveData(std::string_view key, Data& data) = 0;
    /// The stored record of the key, or null when none is stored. Text that cannot be read is kept aside, reported,
    /// and reads as no record.
    virtual std::shared_ptr<Data> LoadData(std::string_view key, const RecordType& type) = 0;
    virtual void ClearData(std::string_view key) = 0;
};

/// The save module's entry; forwards to its saver.
class ISaveService : public IDataSaver {};

/// Something that can write itself out when asked.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void Save() = 0;
};

/// The registry of savables. Nothing in the game asks it to save; it exists so that a store could be flushed.
class ISaverService {
public:
    virtual ~ISaverService() = default;
    virtual void AddSavableObject(ISavable& savable) = 0;
    virtual void RemoveSavableObject(ISavable& savable) = 0;
};

}  // namespace core::storage

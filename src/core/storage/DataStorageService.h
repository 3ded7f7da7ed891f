#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/storage/IDataInfo.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"

namespace core::storage {

/// The record store's implementation. Listener removals are queued and applied at the start of the next read or
/// write (and once more after a write's listeners ran), so that listeners can unregister, register and write from
/// inside a notification. A queued removal affects only the registrations that existed when it was asked for.
class DataStorageService : public IDataStorageService, public ISavable {
public:
    ENGINE_INJECT(DataStorageService(ISaveService& saveService, ISaverService& saverService, IDataInfo& info));
    ~DataStorageService() override;

    void RemoveData(std::string_view key) override;
    void RemoveAllUpdateDataListenersOnObject(const engine::Owner& handler) override;
    /// Writes every cached entry as a save would.
    void Save() override;
    /// The keys whose cached record is not what a launch now would read under them (the stored one, or a new one
    /// where none is stored): what the game would lose if it were killed at this moment.
    std::vector<std::string> Unsaved();

protected:
    std::shared_ptr<Data> GetRecord(std::string_view key, const RecordType& type) override;
    void SetRecord(std::string_view key, const std::type_info& type, std::shared_ptr<Data> data,
                   SaveMode mode) override;
    void AddListener(const engine::Owner& handler, std::string_view key, const std::type_info& type,
                     RecordListener listener) override;
    void RemoveListener(const engine::Owner& handler, std::string_view key, const std::type_info& type,
                        const std::array<unsigned char, 16>& method) override;

private:
    struct Registration {
        std::uint64_t serial = 0;
        RecordListener listener;
    };
    using CallbackList = std::vector<Registration>;
    /// A handler's lists, by record type and then key, each in order of first use.
    struct Handler {
        std::shared_ptr<engine::Life> life;
        std::vector<std::pair<std::type_index, std::vector<std::pair<std::string, std::shared_ptr<CallbackList>>>>>
            tables;
        std::shared_ptr<CallbackList> Find(const std::type_info& type, std::string_view key) const;
        std::shared_ptr<CallbackList> FindOrAdd(const std::type_info& type, std::string_view key);
    };
    struct PendingRemoval {
        std::weak_ptr<CallbackList> list;
        std::vector<std::uint64_t> serials;
    };

    Handler* FindHandler(const engine::Owner& owner) const;
    void RunPendingRemovals();
    void Write(std::string_view key, const std::shared_ptr<Data>& data);

    ISaveService& _saveService;
    ISaverService& _saverService;
    IDataInfo& _info;
    std::map<std::string, std::shared_ptr<Data>, std::less<>> _storage;
    std::map<std::string, std::shared_ptr<Data> (*)(), std::less<>> _makers;  // how each key's first read made it
    // What a launch would read under each key, written out: only this store writes its keys, so the text stands until
    // its next write of the key, and a check after every frame need not read every stored record again.
    std::map<std::string, std::string, std::less<>> _readBack;
    std::vector<std::shared_ptr<Handler>> _handlers;  // in order of first registration
    std::deque<PendingRemoval> _removals;
    std::deque<PendingRemoval> _clears;
    std::uint64_t _nextSerial = 1;
};

}  // namespace core::storage

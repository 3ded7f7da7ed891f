#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
    CachedRecord& ReadRecord(std::string_view key, const RecordType& type) override;
    const CachedRecord& ReadRecord(CachedRecord& entry) override;
    CachedRecord& WriteRecord(CachedRecord* entry, std::string_view key, const std::type_info& type,
                              std::shared_ptr<Data> data, SaveMode mode) override;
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
        std::uint64_t order = 0;  // handlers are told in this order: that of their first registration
        std::vector<std::pair<std::type_index, std::vector<std::pair<std::string, std::shared_ptr<CallbackList>>>>>
            tables;
        std::shared_ptr<CallbackList> Find(const std::type_info& type, std::string_view key) const;
        /// The list of (type, key), and whether it was made now.
        std::pair<std::shared_ptr<CallbackList>, bool> FindOrAdd(const std::type_info& type, std::string_view key);
    };
    /// A handler that has a list for one record type and key, as a write of that pair finds it.
    struct Subscriber {
        std::uint64_t order = 0;
        std::shared_ptr<Handler> handler;
        std::shared_ptr<CallbackList> list;
    };
    /// The handlers with a list for one (type, key), in handler order; so a write looks at those alone.
    using Subscribers = std::vector<Subscriber>;
    struct PendingRemoval {
        std::weak_ptr<CallbackList> list;
        std::vector<std::uint64_t> serials;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Storage = std::map<std::string, std::shared_ptr<Data>, std::less<>>;

    std::shared_ptr<Handler> FindHandler(const engine::Owner& owner) const;
    void RunPendingRemovals();
    void Write(std::string_view key, const std::shared_ptr<Data>& data);
    Storage::iterator FindCached(std::string_view key);
    Storage::iterator Cache(std::string_view key, std::shared_ptr<Data> data);
    Subscribers* FindSubscribers(const std::type_info& type, std::string_view key);
    void AddSubscriber(const std::shared_ptr<Handler>& handler, const std::type_info& type, std::string_view key,
                       const std::shared_ptr<CallbackList>& list);
    void DropDeadHandlers();

    ISaveService& _saveService;
    ISaverService& _saverService;
    IDataInfo& _info;
    Storage _storage;
    // The cache's entries by key, hashed: entries are never erased, so the places stay good.
    std::unordered_map<std::string_view, Storage::iterator, KeyHash, std::equal_to<>> _cached;
    std::map<std::string, std::shared_ptr<Data> (*)(), std::less<>> _makers;  // how each key's first read made it
    // What a launch would read under each key, written out: only this store writes its keys, so the text stands until
    // its next write of the key, and a check after every frame need not read every stored record again.
    std::map<std::string, std::string, std::less<>> _readBack;
    std::vector<std::shared_ptr<Handler>> _handlers;  // in order of first registration
    // Per key, per record type: who listens. Never erased, so a write can hold on to its pair's list of subscribers
    // while listeners register.
    std::unordered_map<std::string, std::vector<std::pair<std::type_index, std::unique_ptr<Subscribers>>>, KeyHash,
                       std::equal_to<>>
        _subscribers;
    std::deque<PendingRemoval> _removals;
    std::deque<PendingRemoval> _clears;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _nextHandlerOrder = 1;
};

}  // namespace core::storage

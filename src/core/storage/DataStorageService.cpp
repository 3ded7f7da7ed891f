/*
 * Keeps records in a memory cache over the save service: a first read loads or makes the record,
 * and a write replaces it, tells the listeners for its type and key, and then persists it if
 * asked. Listeners are grouped in one handler per owner, while a second index by key and type
 * points at the same callback lists so that a write finds them quickly; both structures must
 * change together. Removing listeners is only queued, and the queue is applied when records are
 * read or written.
 */
#include "core/storage/DataStorageService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Json.h"

namespace core::storage {

DataStorageService::DataStorageService(ISaveService& saveService, ISaverService& saverService, IDataInfo& info)
    : _saveService(saveService), _saverService(saverService), _info(info) {
    _saverService.AddSavableObject(*this);
    _info.Clear();
}

// Undoes the constructor's registration, so that the saver service is not left with a destroyed
// object.
DataStorageService::~DataStorageService() { _saverService.RemoveSavableObject(*this); }

// Returns the live list, not a copy, so what a caller changes in it is what later writes see. Null
// means that this owner has never listened to the key with that type.
std::shared_ptr<DataStorageService::CallbackList> DataStorageService::Handler::Find(const std::type_info& type,
                                                                                    std::string_view key) const {
    for (const auto& [tableType, keys] : tables) {
        if (tableType != type) {
            continue;
        }
        for (const auto& [tableKey, list] : keys) {
            if (tableKey == key) {
                return list;
            }
        }
    }
    return nullptr;
}

// The flag is true when the list was made by this call. AddListener relies on it to index each
// list once; indexing a list twice would call its callbacks twice for one write.
std::pair<std::shared_ptr<DataStorageService::CallbackList>, bool> DataStorageService::Handler::FindOrAdd(
    const std::type_info& type, std::string_view key) {
    if (auto found = Find(type, key)) {
        return {found, false};
    }
    auto table = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.first == type; });
    if (table == tables.end()) {
        tables.emplace_back(std::type_index(type),
                            std::vector<std::pair<std::string, std::shared_ptr<CallbackList>>>{});
        table = std::prev(tables.end());
    }
    auto list = std::make_shared<CallbackList>();
    table->second.emplace_back(std::string(key), list);
    return {list, true};
}

std::shared_ptr<DataStorageService::Handler> DataStorageService::FindHandler(const engine::Owner& owner) const {
    for (const auto& handler : _handlers) {
        if (handler->life == owner.GetLife()) {
            return handler;
        }
    }
    return nullptr;
}

// Registrations are erased by serial, not by callback, so one added after the request survives. If
// serials 3 and 5 are queued and the same method is registered again as 8, then 8 stays. The list
// is held weakly, and a request whose list has gone is simply dropped.
void DataStorageService::RunPendingRemovals() {
    auto apply = [](std::deque<PendingRemoval>& queue) {
        while (!queue.empty()) {
            PendingRemoval removal = std::move(queue.front());
            queue.pop_front();
            if (auto list = removal.list.lock()) {
                std::erase_if(*list, [&](const Registration& r) {
                    return std::find(removal.serials.begin(), removal.serials.end(), r.serial) != removal.serials.end();
                });
            }
        }
    };
    apply(_removals);
    apply(_clears);
}

// A miss is reported as the end of _storage, not of _cached, so callers compare against that one.
DataStorageService::Storage::iterator DataStorageService::FindCached(std::string_view key) {
    const auto found = _cached.find(key);
    return found == _cached.end() ? _storage.end() : found->second;
}

DataStorageService::Storage::iterator DataStorageService::Cache(std::string_view key, std::shared_ptr<Data> data) {
    const auto added = _storage.emplace(std::string(key), std::move(data)).first;
    // The view must point at the key inside the stored entry, because the caller's text may not
    // live as long. This is also why entries have to stay in _storage once added.
    _cached.emplace(std::string_view(added->first), added);
    return added;
}

DataStorageService::Subscribers* DataStorageService::FindSubscribers(const std::type_info& type, std::string_view key) {
    const auto found = _subscribers.find(key);
    if (found == _subscribers.end()) {
        return nullptr;
    }
    for (const auto& [subscribedType, subscribers] : found->second) {
        if (subscribedType == type) {
            return subscribers.get();
        }
    }
    return nullptr;
}

void DataStorageService::AddSubscriber(const std::shared_ptr<Handler>& handler, const std::type_info& type,
                                       std::string_view key, const std::shared_ptr<CallbackList>& list) {
    auto byKey = _subscribers.find(key);
    if (byKey == _subscribers.end()) {
        byKey = _subscribers.emplace(std::string(key), decltype(byKey->second){}).first;
    }
    auto byType = std::find_if(byKey->second.begin(), byKey->second.end(),
                               [&](const auto& entry) { return entry.first == type; });
    if (byType == byKey->second.end()) {
        // Held by pointer so that the list keeps its address when another type is added for the
        // same key, even while a write is going through it.
        byKey->second.emplace_back(std::type_index(type), std::make_unique<Subscribers>());
        byType = std::prev(byKey->second.end());
    }
    Subscribers& subscribers = *byType->second;
    // Keeps the list sorted by handler order, whenever the handler joins. If orders 1 and 4
    // already listen and handler 2 now adds this key, it goes between them.
    const auto place =
        std::upper_bound(subscribers.begin(), subscribers.end(), handler->order,
                         [](std::uint64_t order, const Subscriber& subscriber) { return order < subscriber.order; });
    subscribers.insert(place, Subscriber{handler->order, handler, list});
}

DataStorageService::CachedRecord& DataStorageService::ReadRecord(std::string_view key, const RecordType& type) {
    RunPendingRemovals();
    if (key.empty()) {
        throw std::invalid_argument("Key is null or empty");
    }
    auto found = FindCached(key);
    // An entry holding null counts as found: after RemoveData a read returns null and does not
    // load the record again.
    if (found == _storage.end()) {
        std::shared_ptr<Data> record = _saveService.LoadData(key, type);
        if (!record) {
            record = type.make();
        }
        found = Cache(key, std::move(record));
        // Remembers how to make a default record of this type, which Unsaved needs. A key first
        // cached by a write gets no maker, and Unsaved passes over it.
        _makers.emplace(std::string(key), type.make);
    }
    _info.UpdateData(key, found->second);
    return *found;
}

// For a caller that already has the entry: it skips the key check and the lookup but still applies
// queued removals and reports to the info object.
const DataStorageService::CachedRecord& DataStorageService::ReadRecord(CachedRecord& entry) {
    RunPendingRemovals();
    _info.UpdateData(entry.first, entry.second);
    return entry;
}

DataStorageService::CachedRecord& DataStorageService::WriteRecord(CachedRecord* entry, std::string_view key,
                                                                  const std::type_info& type,
                                                                  std::shared_ptr<Data> data, SaveMode mode) {
    RunPendingRemovals();
    // Entries are never erased, so the one found here still holds the key after the listeners ran.
    if (entry == nullptr) {
        const auto found = FindCached(key);
        entry = found != _storage.end() ? &*found : &*Cache(key, nullptr);
    }
    CachedRecord& cached = *entry;
    // Stored before the listeners run, so one that reads the key gets the new record.
    cached.second = data;

    // The handlers are told in the order of their first registration. Those that register during the pass wait for
    // the next write; a handler's list is copied when its turn comes, so a callback added to a list not yet reached
    // is called. The next handler is looked up afresh after each one, since listeners may register or go meanwhile.
    // With nobody listening when the pass begins, nobody can begin listening during it.
    if (Subscribers* subscribers = FindSubscribers(type, key)) {
        const std::uint64_t registeredBefore = _nextHandlerOrder;
        // Holds the order of the last handler told. With orders 1 and 3 listening and 4 as the
        // next free order, it goes 0, 1, 3; a handler created meanwhile gets 4 and ends the pass.
        // An older handler that first takes up this key during the pass is still told if its order
        // has not been passed.
        std::uint64_t told = 0;
        for (;;) {
            const auto next = std::upper_bound(
                subscribers->begin(), subscribers->end(), told,
                [](std::uint64_t order, const Subscriber& subscriber) { return order < subscriber.order; });
            if (next == subscribers->end() || next->order >= registeredBefore) {
                break;
            }
            told = next->order;
            const std::shared_ptr<Handler> handler = next->handler;
            if (!handler->life->alive) {
                continue;
            }
            // A callback may add to this list or to the subscribers, which can move the elements
            // being read, so nothing is taken from the iterator after this copy. A callback
            // removed by an earlier one in the same list is therefore still called this time.
            const CallbackList callbacks = *next->list;
            for (const Registration& registration : callbacks) {
                // An earlier callback may have destroyed the owner that the remaining ones belong
                // to.
                if (!handler->life->alive) {
                    break;
                }
                registration.listener.callback(data);
            }
        }
    }
    // Applies the removals that listeners asked for during the pass.
    RunPendingRemovals();

    // A listener may have stored another record under the key: what is written is what the cache holds now.
    const std::shared_ptr<Data> stored = cached.second;
    if (mode == SaveMode::Save) {
        Write(key, stored);
    }
    _info.UpdateData(key, stored);
    return cached;
}

void DataStorageService::Write(std::string_view key, const std::shared_ptr<Data>& data) {
    // The text kept by Unsaved describes what the store held before this write, so it is dropped
    // and will be read again when next needed.
    if (!_readBack.empty()) {
        if (const auto read = _readBack.find(key); read != _readBack.end()) {
            _readBack.erase(read);
        }
    }
    if (data) {
        _saveService.SaveData(key, *data);
    } else {
        // A null record means that the key is to be removed from the store.
        _saveService.ClearData(key);
    }
}

// Empties the entry but keeps it in place, since the key index and callers' entry pointers refer
// to it. Neither the store nor the listeners hear of it here; a later Save clears the stored copy.
// A key that was never cached is left alone.
void DataStorageService::RemoveData(std::string_view key) {
    auto found = FindCached(key);
    if (found != _storage.end()) {
        found->second = nullptr;
    }
}

// Takes dead handlers out of the index first, because their own tables tell where they are listed,
// and then out of the handler list. Subscriber lists that become empty are kept, so a write in
// progress can go on using its pointer to one.
void DataStorageService::DropDeadHandlers() {
    for (const auto& handler : _handlers) {
        if (handler->life->alive) {
            continue;
        }
        for (const auto& [type, keys] : handler->tables) {
            for (const auto& [key, list] : keys) {
                const auto byKey = _subscribers.find(key);
                if (byKey == _subscribers.end()) {
                    continue;
                }
                for (const auto& [subscribedType, subscribers] : byKey->second) {
                    if (subscribedType == type) {
                        std::erase_if(*subscribers, [&](const Subscriber& s) { return s.handler == handler; });
                    }
                }
            }
        }
    }
    std::erase_if(_handlers, [](const auto& h) { return !h->life->alive; });
}

void DataStorageService::AddListener(const engine::Owner& owner, std::string_view key, const std::type_info& type,
                                     RecordListener listener) {
    std::shared_ptr<Handler> handler = FindHandler(owner);
    if (!handler) {
        // Handlers whose owner is gone are dropped here; a pass in progress holds on to those it tells.
        DropDeadHandlers();
        handler = std::make_shared<Handler>();
        handler->life = owner.GetLife();
        // The order is given once per owner, so later registrations by the same owner keep its
        // place among the handlers.
        handler->order = _nextHandlerOrder++;
        _handlers.push_back(handler);
    }
    auto [list, made] = handler->FindOrAdd(type, key);
    // Equal callbacks are not merged: a method registered twice is called twice.
    list->push_back(Registration{_nextSerial++, std::move(listener)});
    if (made) {
        AddSubscriber(handler, type, key, list);
    }
}

void DataStorageService::RemoveListener(const engine::Owner& owner, std::string_view key, const std::type_info& type,
                                        const std::array<unsigned char, 16>& method) {
    const std::shared_ptr<Handler> handler = FindHandler(owner);
    std::shared_ptr<CallbackList> list = handler ? handler->Find(type, key) : nullptr;
    if (!list) {
        return;
    }
    // Only records which serials are to go. With equal registrations 4, 6 and 9, serials 4 and 6
    // are queued and 9 stays.
    PendingRemoval removal{list, {}};
    for (const Registration& registration : *list) {
        if (registration.listener.method == method && removal.serials.size() < 2) {
            removal.serials.push_back(registration.serial);  // up to two equal registrations go
        }
    }
    if (!removal.serials.empty()) {
        _removals.push_back(std::move(removal));
    }
}

// Queues the serials present now, so a callback registered after this call is kept. The handler
// itself stays, and with it the owner's place in the order.
void DataStorageService::RemoveAllUpdateDataListenersOnObject(const engine::Owner& owner) {
    const std::shared_ptr<Handler> handler = FindHandler(owner);
    if (!handler) {
        return;
    }
    for (const auto& [type, keys] : handler->tables) {
        for (const auto& [key, list] : keys) {
            PendingRemoval clear{list, {}};
            for (const Registration& registration : *list) {
                clear.serials.push_back(registration.serial);
            }
            _clears.push_back(std::move(clear));
        }
    }
}

// Lists the keys whose cached record differs from the stored one, by comparing their JSON text.
// The stored side is loaded once and its text kept until the key is next written. A stored Value
// of 3 against a cached 5 lists the key. Null entries are skipped.
std::vector<std::string> DataStorageService::Unsaved() {
    std::vector<std::string> unsaved;
    for (const auto& [key, data] : _storage) {
        const auto maker = _makers.find(key);
        if (!data || maker == _makers.end()) {
            continue;
        }
        auto read = _readBack.find(key);
        if (read == _readBack.end()) {
            std::shared_ptr<Data> stored = _saveService.LoadData(key, RecordType{typeid(*data), maker->second});
            // With nothing stored, the comparison is made with a default record, so one that was
            // read but never changed does not count as unsaved.
            if (!stored) {
                stored = maker->second();
            }
            read = _readBack.emplace(key, engine::json::Write(*stored)).first;
        }
        if (read->second != engine::json::Write(*data)) {
            unsaved.push_back(key);
        }
    }
    return unsaved;
}

// Writes the whole cache, changed or not, without telling listeners. Records written with NotSave
// reach the store here, and emptied entries clear their keys.
void DataStorageService::Save() {
    for (const auto& [key, data] : _storage) {
        Write(key, data);
    }
}

}  // namespace core::storage

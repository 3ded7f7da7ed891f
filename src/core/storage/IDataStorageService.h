#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/storage/Data.h"
#include "core/storage/ISaveService.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/Owner.h"

namespace core::storage {

/// One registered listener: the callback, and what makes two registrations equal (handler object and member function).
struct RecordListener {
    std::function<void(const std::shared_ptr<Data>&)> callback;
    std::array<unsigned char, 16> method{};  // zero for a plain callback, which equals no other
};

/// The keyed record store. Every record lives under one key; the first read loads it (or makes a default one),
/// and every later read returns the same live object. `SetData` caches a record, tells the listeners of its type and
/// key, and writes it through to the preferences store. Listeners belong to a handler, an `engine::Owner`: they are
/// never called once the handler is gone, and can be removed by handler and member function.
class IDataStorageService {
public:
    virtual ~IDataStorageService() = default;

    /// The cached record of the key, loading or creating it first. Null when the key holds no record (after a save of
    /// nothing). Throws "Key is null or empty" for an empty key, and when the cached record is not a `T`.
    template <class T>
    std::shared_ptr<T> GetData(std::string_view key) {
        return Typed<T>(key, ReadRecord(key, RecordType::Of<T>()).second);
    }

    /// Caches `data` under the key, calls the listeners of (`T`, key), and writes it when asked to (a null record
    /// deletes the stored entry).
    template <class T>
    void SetData(std::string_view key, std::shared_ptr<T> data, SaveMode mode = SaveMode::Save) {
        WriteRecord(nullptr, key, typeid(T), std::static_pointer_cast<Data>(std::move(data)), mode);
    }

    /// Makes later reads of a cached key return nothing, without touching the preferences store.
    virtual void RemoveData(std::string_view key) = 0;

    template <class T, class H>
    void AddUpdateDataListener(H& handler, std::string_view key, void (H::*method)(const std::shared_ptr<T>&)) {
        AddListener(handler, key, typeid(T), MakeListener<T>(handler, method));
    }
    /// A listener that cannot be removed alone: only with all of its handler's.
    template <class T>
    void AddUpdateDataListener(const engine::Owner& handler, std::string_view key,
                               std::function<void(const std::shared_ptr<T>&)> callback) {
        AddListener(handler, key, typeid(T), RecordListener{Forward<T>(std::move(callback)), {}});
    }
    /// As `AddUpdateDataListener`, then calls this one callback at once with the key's record.
    template <class T, class H>
    void AddUpdateDataListenerWithUpdateData(H& handler, std::string_view key,
                                             void (H::*method)(const std::shared_ptr<T>&)) {
        AddUpdateDataListener<T>(handler, key, method);
        (handler.*method)(GetData<T>(key));
    }
    /// Queues the removal of this registration (and of one more equal to it), if it is registered now. Registrations
    /// made after this call are not affected.
    template <class T, class H>
    void RemoveUpdateDataListener(H& handler, std::string_view key, void (H::*method)(const std::shared_ptr<T>&)) {
        RemoveListener(handler, key, typeid(T), MakeListener<T>(handler, method).method);
    }
    /// Queues the removal of every registration the handler has now, on every type and key.
    virtual void RemoveAllUpdateDataListenersOnObject(const engine::Owner& handler) = 0;

protected:
    template <class T>
    friend class RecordHold;

    /// The key's entry in the cache, made on the key's first read or write; the cache keeps every entry, at the same
    /// place, for as long as the store lives.
    using CachedRecord = std::pair<const std::string, std::shared_ptr<Data>>;

    /// What `GetData` does, up to the cast: the key's entry, loaded or made first.
    virtual CachedRecord& ReadRecord(std::string_view key, const RecordType& type) = 0;
    /// As `ReadRecord` of the key of this entry, which the store handed out.
    virtual const CachedRecord& ReadRecord(CachedRecord& entry) = 0;
    /// What `SetData` does. `entry`, when not null, is the key's entry, which the store handed out. Returns the key's
    /// entry.
    virtual CachedRecord& WriteRecord(CachedRecord* entry, std::string_view key, const std::type_info& type,
                                      std::shared_ptr<Data> data, SaveMode mode) = 0;
    virtual void AddListener(const engine::Owner& handler, std::string_view key, const std::type_info& type,
                             RecordListener listener) = 0;
    virtual void RemoveListener(const engine::Owner& handler, std::string_view key, const std::type_info& type,
                                const std::array<unsigned char, 16>& method) = 0;

private:
    /// The record as a `T`: null stays null; one of another type is a mistake of the caller's.
    template <class T>
    static std::shared_ptr<T> Typed(std::string_view key, const std::shared_ptr<Data>& record) {
        if (!record) {
            return nullptr;
        }
        if (typeid(*record) == typeid(T)) {
            return std::static_pointer_cast<T>(record);  // the usual case, told without searching the bases
        }
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) {
            throw std::runtime_error("the record under \"" + std::string(key) + "\" is a " +
                                     engine::TypeNameOf(typeid(*record)) + ", not a " + engine::TypeNameOf(typeid(T)));
        }
        return typed;
    }

    template <class T>
    static std::function<void(const std::shared_ptr<Data>&)> Forward(std::function<void(const std::shared_ptr<T>&)> f) {
        return [f = std::move(f)](const std::shared_ptr<Data>& record) { f(std::dynamic_pointer_cast<T>(record)); };
    }

    template <class T, class H>
    static RecordListener MakeListener(H& handler, void (H::*method)(const std::shared_ptr<T>&)) {
        static_assert(sizeof(method) <= 16);
        RecordListener listener;
        listener.callback = [&handler, method](const std::shared_ptr<Data>& record) {
            (handler.*method)(std::dynamic_pointer_cast<T>(record));
        };
        std::memcpy(listener.method.data(), &method, sizeof(method));
        listener.method[15] |= 1;  // never all zero
        return listener;
    }
};

/// A hold on one key of the record store, for whoever reads or writes that key many times a frame: reads and writes
/// through it do exactly what `GetData` and `SetData` of the key do, but from the key's first read or write on they
/// go straight to its entry in the cache instead of looking the key up. The store keeps every entry for as long as
/// it lives; a hold must not outlive its store.
template <class T>
class RecordHold {
public:
    RecordHold(IDataStorageService& store, std::string key) : _store(store), _key(std::move(key)) {}

    std::shared_ptr<T> Get() const {
        if (_entry == nullptr) {
            IDataStorageService::CachedRecord& entry = _store.ReadRecord(_key, RecordType::Of<T>());
            Keep(entry);
            return IDataStorageService::Typed<T>(_key, entry.second);
        }
        return IDataStorageService::Typed<T>(_key, _store.ReadRecord(*_entry).second);
    }
    void Set(std::shared_ptr<T> data, SaveMode mode = SaveMode::Save) {
        Keep(_store.WriteRecord(_entry, _key, typeid(T), std::static_pointer_cast<Data>(std::move(data)), mode));
    }
    const std::string& Key() const { return _key; }

private:
    // An empty key is never held, so that every read of it throws as `GetData` does.
    void Keep(IDataStorageService::CachedRecord& entry) const {
        if (!_key.empty()) {
            _entry = &entry;
        }
    }

    IDataStorageService& _store;
    std::string _key;
    mutable IDataStorageService::CachedRecord* _entry = nullptr;
};

}  // namespace core::storage

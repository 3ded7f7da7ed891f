#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataStorageService.h"

namespace core::storage {

/// A typed handle on one key of the record store. It keeps the record it last read or was given, and does not follow
/// other writers: when someone stores another object under the key, `Value` keeps the old one until `Update`.
template <class T>
class StorageData {
public:
    StorageData(const engine::Owner& handler, IDataStorageService& storage, std::string key)
        : _storage(storage), _handler(handler), _key(std::move(key)) {
        Update();
    }

    const std::shared_ptr<T>& Value() const { return _value; }
    void SetValue(std::shared_ptr<T> value) {
        _value = std::move(value);
        _storage.SetData<T>(_key, _value, SaveMode::Save);
    }
    const std::string& Key() const { return _key; }

    void Update() { _value = _storage.GetData<T>(_key); }
    void Save() { _storage.SetData<T>(_key, _value, SaveMode::Save); }

    template <class H>
    void Subscribe(H& handler, void (H::*method)(const std::shared_ptr<T>&)) {
        _storage.AddUpdateDataListener<T>(handler, _key, method);
    }
    template <class H>
    void Unsubscribe(H& handler, void (H::*method)(const std::shared_ptr<T>&)) {
        _storage.RemoveUpdateDataListener<T>(handler, _key, method);
    }
    /// Every registration of the handle's handler, on every key and type, not only this key's.
    void RemoveAllListeners() { _storage.RemoveAllUpdateDataListenersOnObject(_handler); }

private:
    IDataStorageService& _storage;
    const engine::Owner& _handler;
    std::string _key;
    std::shared_ptr<T> _value;
};

}  // namespace core::storage

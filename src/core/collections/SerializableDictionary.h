#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "engine/assets/Fields.h"

namespace core::collections {

/// A dictionary inside a stored record. It is stored as two parallel arrays, "m_keys" and "m_values" (value i
/// belongs to key i), filled from the entries just before a write and turned back into entries just after a read;
/// the entries are the live state and the arrays are not kept in step with them in between. Entries iterate in the
/// order their keys were first added, so a dictionary that only gains keys writes them in that order.
/// Damaged stored data raises nothing: arrays that are missing or of different lengths leave the entries as they
/// were, and a key read twice keeps its later value. `TStorage` is the form in which a value is stored; a subclass
/// says how a value goes in and out of that form.
template <class TKey, class TValue, class TStorage>
class SerializableDictionaryBase : public OrderedMap<TKey, TValue> {
public:
    virtual ~SerializableDictionaryBase() = default;

    void Describe(engine::Fields& f) {
        if (f.Reading()) {
            const bool keys = ReadArray(f, "m_keys", m_keys);
            const bool values = ReadArray(f, "m_values", m_values);
            _arraysRead = keys && values;
            OnAfterDeserialize();
        } else {
            OnBeforeSerialize();
            f("m_keys", m_keys);
            f("m_values", m_values);
        }
    }

    virtual void OnBeforeSerialize() {
        m_keys.clear();
        m_values.clear();
        m_keys.reserve(this->Count());
        m_values.resize(this->Count());
        std::size_t i = 0;
        for (auto& [key, value] : *this) {
            m_keys.push_back(key);
            SetValue(m_values, i++, value);
        }
    }

    virtual void OnAfterDeserialize() {
        if (!_arraysRead || m_keys.size() != m_values.size()) {
            return;
        }
        this->Clear();
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            this->Set(m_keys[i], GetValue(m_values, i));
        }
        m_keys = {};
        m_values = {};
    }

protected:
    virtual void SetValue(std::vector<TStorage>& storage, std::size_t i, const TValue& value) = 0;
    virtual TValue GetValue(std::vector<TStorage>& storage, std::size_t i) = 0;

private:
    /// Reads an array, telling a missing one from an empty one.
    template <class T>
    static bool ReadArray(engine::Fields& f, std::string_view name, std::vector<T>& out) {
        const int size = f.BeginArray(name, 0);
        if (size < 0) {
            return false;
        }
        out.clear();
        out.resize(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            Field(f, std::to_string(i), out[static_cast<std::size_t>(i)]);
        }
        f.EndArray();
        return true;
    }

    std::vector<TKey> m_keys;
    std::vector<TStorage> m_values;
    bool _arraysRead = false;
};

/// The stored dictionary whose values are stored as they are. Nested dictionaries take the same two-array shape at
/// every level.
template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValue> {
protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) override { storage[i] = value; }
    TValue GetValue(std::vector<TValue>& storage, std::size_t i) override { return storage[i]; }
};

}  // namespace core::collections

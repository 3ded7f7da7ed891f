#pragma once

#include <string>

#include "core/storage/ISaveService.h"
#include "engine/container/Inject.h"
#include "engine/platform/IPreferences.h"
#include "engine/runtime/Diagnostics.h"

namespace core::storage {

/// Stores each record as the compact JSON text of its fields, one preferences entry per key, the key unchanged.
/// Reading is lenient about members (unknown ones are skipped, missing ones keep their defaults), but text that does
/// not parse is never thrown at the caller: it is reported, kept aside under the key with ".unreadable" appended (and
/// "-2", "-3"... when that is taken), so that nothing is lost, and reads as no record: the caller gets a default.
class JsonDataSaver : public IDataSaver {
public:
    ENGINE_INJECT(JsonDataSaver(engine::IPreferences& preferences, engine::Diagnostics& diagnostics))
        : _preferences(preferences), _diagnostics(diagnostics) {}

    void SaveData(std::string_view key, Data& data) override;
    std::shared_ptr<Data> LoadData(std::string_view key, const RecordType& type) override;
    void ClearData(std::string_view key) override;

    static constexpr std::string_view UnreadableSuffix = ".unreadable";

private:
    engine::IPreferences& _preferences;
    engine::Diagnostics& _diagnostics;
    std::string _text;  // the last record's text: its capacity serves the next
};

/// The save module's service: forwards to the saver it was built with.
class SaveService : public ISaveService {
public:
    ENGINE_INJECT(SaveService(IDataSaver& saver)) : _saver(saver) {}

    void SaveData(std::string_view key, Data& data) override { _saver.SaveData(key, data); }
    std::shared_ptr<Data> LoadData(std::string_view key, const RecordType& type) override {
        return _saver.LoadData(key, type);
    }
    void ClearData(std::string_view key) override { _saver.ClearData(key); }

private:
    IDataSaver& _saver;
};

}  // namespace core::storage

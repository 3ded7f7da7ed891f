#include "core/storage/JsonDataSaver.h"

#include <string>

#include "engine/assets/Json.h"

namespace core::storage {

void JsonDataSaver::SaveData(std::string_view key, Data& data) {
    // The buffer is taken while in use, so that a save made from inside a record's own writing has one of its own.
    std::string text = std::move(_text);
    if (!data.WriteText(text)) {
        engine::json::WriteTo(text, data);
    }
    _preferences.SetString(key, text);
    _text = std::move(text);
}

std::shared_ptr<Data> JsonDataSaver::LoadData(std::string_view key, const RecordType& type) {
    const std::string text = _preferences.GetString(key);
    if (text.empty()) {
        return nullptr;
    }
    std::shared_ptr<Data> record = type.make();
    try {
        engine::json::Read(text, *record, engine::json::ReadOptions{.strict = false, .source = std::string(key)});
        return record;
    } catch (const std::exception& error) {
        // A text kept aside before, on an earlier launch, stays: the new one takes the next free name.
        const std::string first = std::string(key) + std::string(UnreadableSuffix);
        std::string aside = first;
        for (int copy = 2; _preferences.HasKey(aside); ++copy) {
            aside = first + "-" + std::to_string(copy);
        }
        _preferences.SetString(aside, text);
        _preferences.DeleteKey(key);
        _diagnostics.Warning("record \"" + std::string(key) + "\" could not be read (" + error.what() +
                             "); its text was kept as \"" + aside + "\" and a new record takes its place");
        return nullptr;
    }
}

void JsonDataSaver::ClearData(std::string_view key) { _preferences.DeleteKey(key); }

}  // namespace core::storage

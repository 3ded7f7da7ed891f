/*
 * Renders a record as indented JSON by re-spacing its written text, and copies the entry picked by
 * key into the one shown.
 */
#include "core/storage/InfoDataStorageService.h"

#include <algorithm>
#include <stdexcept>

#include "core/storage/JsonPrettify.h"
#include "engine/assets/Json.h"

namespace core::storage {

std::string InfoDataStorageService::ConvertToString(Data& data) { return JsonPrettify(engine::json::Write(data)); }

void InfoDataStorageService::ShowData() {
    const auto found =
        std::find_if(storage.begin(), storage.end(), [&](const InfoData& entry) { return entry.name == findDataKey; });
    if (found == storage.end()) {
        throw std::out_of_range("no record named \"" + findDataKey + "\" to show");
    }
    // A copy: later edits to `storage` show only after another call. Of entries sharing a name,
    // the first is taken.
    _data = *found;
}

void InfoDataStorageService::Describe(engine::Fields& f) {
    f("find", find);
    f("storage", storage);
    f("findDataKey", findDataKey);
    f("_data", _data);
    f("_storage", _storage);
}

}  // namespace core::storage

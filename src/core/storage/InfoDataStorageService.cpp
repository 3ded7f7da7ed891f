#include "core/storage/InfoDataStorageService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Json.h"

namespace core::storage {

namespace {

void NewLine(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

/// Spreads compact JSON over lines; text inside strings is kept as it is, escapes included.
std::string Indent(std::string_view compact) {
    std::string out;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (inString) {
            out += c;
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                out += c;
                break;
            case '{':
            case '[':
                out += c;
                if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) {
                    out += compact[++i];
                } else {
                    NewLine(out, ++depth);
                }
                break;
            case '}':
            case ']':
                NewLine(out, --depth);
                out += c;
                break;
            case ',':
                out += c;
                NewLine(out, depth);
                break;
            case ':':
                out += ": ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string InfoDataStorageService::ConvertToString(Data& data) { return Indent(engine::json::Write(data)); }

void InfoDataStorageService::ShowData() {
    const auto found =
        std::find_if(storage.begin(), storage.end(), [&](const InfoData& entry) { return entry.name == findDataKey; });
    if (found == storage.end()) {
        throw std::out_of_range("no record named \"" + findDataKey + "\" to show");
    }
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

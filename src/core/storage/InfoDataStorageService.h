#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/IDataInfo.h"
#include "engine/assets/Asset.h"

namespace core::storage {

/// The record inspector the game ships: a configuration asset that lets the store's reports pass without keeping
/// anything, so that reads and writes cost nothing extra. What it shows is what its asset holds: named records as
/// indented text, and the one picked by key.
class InfoDataStorageService : public engine::Asset, public IDataInfo {
public:
    /// One named record as indented JSON text.
    class InfoData {
    public:
        InfoData() = default;
        InfoData(std::string name, Data& data) : name(std::move(name)) { Update(data); }

        const std::string& Text() const { return _data; }
        void Update(Data& data) { _data = ConvertToString(data); }

        std::string name;

        void Describe(engine::Fields& f) {
            f("name", name);
            f("_data", _data);
        }

    private:
        std::string _data;
    };

    /// The record's fields as JSON, one member a line, indented by two spaces a level.
    static std::string ConvertToString(Data& data);

    void UpdateStorage(const std::map<std::string, std::shared_ptr<Data>, std::less<>>&) override {}
    void UpdateData(std::string_view, const std::shared_ptr<Data>&) override {}
    void Clear() override {}
    void SelectedData() {}
    /// Picks the entry named `findDataKey`; throws when there is none.
    void ShowData();

    const InfoData& Shown() const { return _data; }

    std::string find;
    std::vector<InfoData> storage;
    std::string findDataKey;

    void Describe(engine::Fields& f) override;

private:
    InfoData _data;
    std::vector<InfoData> _storage;
};

}  // namespace core::storage

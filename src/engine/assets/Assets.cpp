/*
 * Turns JSON files under the root into assets and hands out plain pointers that the cache owns. A
 * cache miss in `LoadAsset` runs `Build`, which reads the file's header, follows its includes,
 * creates the object through the registry and fills it from the gathered texts. An `AssetRef` met
 * while filling calls back into `LoadAsset`, so builds nest and `_building` serves as their stack.
 * `LoadFolder` goes through the same cache, while `ReadText` and `Exists` go straight to the disk.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/assets/FileBytes.h"
#include "engine/assets/Json.h"

namespace engine {

namespace {

/// The members of a content file that say what it is rather than what it holds.
struct FileHeader {
    std::string type;
    std::string include;
    void Describe(Fields& f) {
        f("type", type);
        f("include", include);
    }
};

std::string Slurp(const std::filesystem::path& file) {
    try {
        return ReadFileBytes(file);
    } catch (const FileError&) {
        throw AssetError(file.generic_string() + ": cannot be read");
    }
}

}  // namespace

Assets::Assets(std::filesystem::path root, TypeRegistry& types) : _root(std::move(root)), _types(types) {}

Assets::~Assets() = default;

// Appends the extension rather than replacing one, so a path such as "Icons/ui.v2" keeps its
// ".v2".
std::filesystem::path Assets::FileOf(std::string_view path) const { return _root / (std::string(path) + ".json"); }

std::string Assets::SourceOf(std::string_view relativePath) const {
    std::filesystem::path root = _root.lexically_normal();
    // A root written with a trailing slash has an empty last part; its parent is the same folder
    // with a usable name.
    if (root.filename().empty()) {
        root = root.parent_path();
    }
    return (root.filename() / std::filesystem::path(relativePath)).generic_string();
}

Asset* Assets::LoadAsset(std::string_view path) {
    const std::string key(path);
    if (auto found = _cache.find(key); found != _cache.end()) {
        return found->second.get();
    }
    std::unique_ptr<Asset> asset;
    if (std::filesystem::is_regular_file(FileOf(key))) {
        // A file still being built is not in the cache yet, so a reference back to it gets this
        // far and is caught here instead of recursing without end.
        if (std::find(_building.begin(), _building.end(), key) != _building.end()) {
            std::string loop;
            for (const std::string& step : _building) {
                loop += step + " -> ";
            }
            throw AssetError(SourceOf(key + ".json") + ": refers back to itself: " + loop + key);
        }
        _building.push_back(key);
        try {
            asset = Build(key);
        } catch (...) {
            // Without this, a later load of the same path would be taken for a loop. Nothing is
            // cached on failure, so that load reads the file again.
            _building.pop_back();
            throw;
        }
        _building.pop_back();
    }
    Asset* loaded = asset.get();
    // A missing file stores null here, so one created later under that path is not noticed.
    _cache.emplace(key, std::move(asset));
    return loaded;
}

std::unique_ptr<Asset> Assets::Build(const std::string& path) {
    // The file and the files it includes, outermost first.
    std::vector<std::string> chain{path};
    std::vector<std::string> texts{Slurp(FileOf(path))};
    json::ReadOptions options{.strict = false, .types = &_types, .assets = this, .source = SourceOf(path + ".json")};
    FileHeader outer;
    json::Read(texts.back(), outer, options);
    if (outer.type.empty()) {
        throw AssetError(options.source + ": /type: expected the name of the asset's type");
    }
    // `chain` and `texts` grow in step. If A includes B and B includes C, they end as A, B, C. An
    // included file may leave out its type, but one it gives must equal the outermost file's.
    for (FileHeader header = outer; !header.include.empty();) {
        const std::string source = SourceOf(chain.back() + ".json");
        if (std::find(chain.begin(), chain.end(), header.include) != chain.end()) {
            throw AssetError(source + ": /include: \"" + header.include + "\" includes this file again");
        }
        if (!std::filesystem::is_regular_file(FileOf(header.include))) {
            throw AssetError(source + ": /include: there is no file \"" + header.include + "\"");
        }
        chain.push_back(header.include);
        texts.push_back(Slurp(FileOf(header.include)));
        options.source = SourceOf(header.include + ".json");
        header = FileHeader{};
        json::Read(texts.back(), header, options);
        if (!header.type.empty() && header.type != outer.type) {
            throw AssetError(options.source + ": /type: a " + header.type + " cannot be included in a " + outer.type);
        }
    }
    if (!_types.Knows<Asset>(outer.type)) {
        throw AssetError(SourceOf(path + ".json") + ": /type: no asset type is called \"" + outer.type + "\"");
    }
    std::unique_ptr<Asset> asset = _types.Create<Asset>(outer.type);
    // The header pass had to tolerate the asset's own fields; now an unknown member is an error,
    // except the two that only the header uses.
    options.strict = true;
    options.skip = {"type", "include"};
    // Included files first: each file's members then override what came before.
    for (std::size_t i = chain.size(); i-- > 0;) {
        options.source = SourceOf(chain[i] + ".json");
        json::Read(texts[i], *asset, options);
    }
    // Set after the fields are read: until then the asset's name and path are empty.
    asset->_name = std::filesystem::path(path).filename().string();
    asset->_path = path;
    return asset;
}

std::vector<Asset*> Assets::LoadFolder(std::string_view folder) {
    const std::string key(folder);
    if (auto found = _folders.find(key); found != _folders.end()) {
        return found->second;
    }
    std::vector<std::string> paths;
    const std::filesystem::path start = _root / key;
    if (std::filesystem::is_directory(start)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(start)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                // The same key that `LoadAsset` takes: "Configs/Ads.json" below the root becomes
                // "Configs/Ads".
                paths.push_back(entry.path().lexically_relative(_root).replace_extension().generic_string());
            }
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<Asset*> assets;
    for (const std::string& path : paths) {
        if (Asset* asset = LoadAsset(path)) {
            assets.push_back(asset);
        }
    }
    // Reached only when every file loaded; a missing folder is remembered as an empty list.
    _folders.emplace(key, assets);
    return assets;
}

// Unlike `LoadAsset`, takes the path with its extension, and reads the disk on every call.
std::string Assets::ReadText(std::string_view relativePath) const {
    const std::filesystem::path file = _root / std::filesystem::path(relativePath);
    if (!std::filesystem::is_regular_file(file)) {
        throw AssetError(SourceOf(relativePath) + ": there is no such file");
    }
    return Slurp(file);
}

bool Assets::Exists(std::string_view relativePath) const {
    return std::filesystem::is_regular_file(_root / std::filesystem::path(relativePath));
}

}  // namespace engine

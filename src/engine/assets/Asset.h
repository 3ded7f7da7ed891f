#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace engine {

/// Base of configuration assets, models, animation clips, scene templates and the rest: content read from files
/// under `assets/`. An asset is made once by the asset store and keeps its identity for the life of the game.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Describe(Fields&) {}

    /// The file's name without folder or extension, as editors show it.
    const std::string& Name() const { return _name; }
    /// The resource path it was loaded from ("Configs/AdsConfig").
    const std::string& Path() const { return _path; }

private:
    friend class Assets;
    std::string _name;
    std::string _path;
};

}  // namespace engine

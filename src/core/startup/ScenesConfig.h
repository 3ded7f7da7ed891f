#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace core::startup {

/// One scene of the start-up: the name the loading progress carries and the scene file's resource path.
struct SceneDescription {
    std::string nameScene;
    std::string sceneReference;

    const std::string& NameScene() const { return nameScene; }
    const std::string& SceneReference() const { return sceneReference; }

    void Describe(engine::Fields& f) {
        f("nameScene", nameScene);
        f("sceneReference", sceneReference);
    }
};

/// The scenes a game loads at start, in order.
class IScenesConfig {
public:
    virtual ~IScenesConfig() = default;
    virtual const SceneDescription& LoadingScreenScene() const = 0;
    /// The environment scenes in order, then the interface scene, then the location scenes.
    virtual std::vector<SceneDescription> QueueScenes() const = 0;
    virtual float MinLogoDuration() const = 0;
    /// The first environment scene; an empty environment list is a configuration error.
    virtual const SceneDescription& ActiveScene() const = 0;
    virtual const SceneDescription& BootstrapScene() const = 0;
    virtual const std::vector<SceneDescription>& LocationScenes() const = 0;
};

class ScenesConfig : public engine::Asset, public IScenesConfig {
public:
    static constexpr float LogoDuration = 2.5F;

    const SceneDescription& LoadingScreenScene() const override { return loadingScreenScene; }
    std::vector<SceneDescription> QueueScenes() const override;
    float MinLogoDuration() const override { return LogoDuration; }
    const SceneDescription& ActiveScene() const override;
    const SceneDescription& BootstrapScene() const override { return bootstrapScene; }
    const std::vector<SceneDescription>& LocationScenes() const override { return locationScenes; }
    const std::vector<SceneDescription>& EnvironmentWorldScenes() const { return environmentWorldScenes; }
    const SceneDescription& UIScene() const { return uiScene; }

    void Describe(engine::Fields& f) override {
        f("bootstrapScene", bootstrapScene);
        f("loadingScreenScene", loadingScreenScene);
        f("environmentWorldScenes", environmentWorldScenes);
        f("locationScenes", locationScenes);
        f("uiScene", uiScene);
    }

    SceneDescription bootstrapScene;
    SceneDescription loadingScreenScene;
    std::vector<SceneDescription> environmentWorldScenes;
    std::vector<SceneDescription> locationScenes;
    SceneDescription uiScene;
};

}  // namespace core::startup

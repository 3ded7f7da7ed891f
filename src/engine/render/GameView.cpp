/*
 * Builds one frame per Draw: gathers the project scene and the loaded scenes into a reused
 * WorldFrame, then gives it to the renderer with the interface's draw list.
 */
#include "engine/render/GameView.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"

namespace engine::render {

Camera* GameView::MainCamera() const { return FindMainCamera(_services.scenes); }

void GameView::Draw() {
    Scenes& scenes = _services.scenes;
    std::vector<Scene*> all{&scenes.ProjectScene()};
    for (Scene* scene : scenes.Loaded()) {
        all.push_back(scene);
    }
    // Emptied before the camera is looked for, so without a camera the last frame's world is not
    // drawn again, while the interface still is.
    _frame.items.clear();
    _frame.particles.clear();
    if (Camera* camera = MainCamera()) {
        camera->SetViewport(glm::vec2(_renderer.Size()));
        _services.ui.SetViewProjection(camera->ViewProjection());
        GatherWorld(all, *camera, _frame);
    }
    _renderer.Render(_frame, _services.ui.GetDrawList());
}

RendererSettings SettingsFor(EngineServices& services, glm::ivec2 size) {
    RendererSettings settings;
    settings.size = size;
    settings.assets = services.assets.Root();
    Assets& assets = services.assets;
    // The loader holds a reference to the asset store, so the store must outlive these settings
    // and their copies.
    settings.models = [&assets](std::string_view path) { return assets.Load<Model>(path); };
    return settings;
}

}  // namespace engine::render

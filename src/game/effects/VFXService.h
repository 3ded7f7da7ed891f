#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/layouts/ObjectPool.h"
#include "core/startup/AssetProvider.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/IVFXService.h"
#include "game/effects/VFXConfig.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::effects {

/// The game's effects: one pool per configured effect, made at start with its copies, and the coin bursts of the
/// interface. A burst needs the pop-up layer (it comes with the interface scene), a "BoomCoin" pool and a counter
/// registered for the resource; without any of them it shows nothing.
class VFXService : public IVFXService, public engine::Owner {
public:
    static constexpr const char* ConfigPath = "Configs/Effects/VFXConfig";

    /// Fails on two effects of one name and on a template that does not load.
    ENGINE_INJECT(VFXService(VFXConfig& config, core::startup::AssetProvider& assetProvider,
                             core::layouts::IPoolService& poolService, IPopupRootProvider& popupRoot,
                             wallet::ResourceConfigsContainer& resourceConfigsContainer));

    engine::SceneObject* SpawnVFX(const std::string& name, glm::vec3 pos, engine::Transform* parent) override;
    engine::SceneObject* SpawnVFX(VFXEventType eventType, glm::vec3 pos, engine::Transform* parent) override;
    void BoomCoin(const std::string& resourceId, glm::vec2 screenPosition) override;
    void BoomCoin(const std::string& resourceId) override;
    void BoomCoin(const core::resources::IResourceConfig& resourceConfig, glm::vec2 screenPosition) override;
    void DestroyVFX(const std::string& name, engine::SceneObject& vfx) override;
    void DestroyVFX(VFXEventType eventType, engine::SceneObject& vfx) override;
    void AddLayout(const std::string& key, engine::ui::RectTransform& transform) override;

    /// The pool of that name; null when there is none.
    core::layouts::ObjectPool* Pool(const std::string& name) const;

private:
    engine::SceneObject* Spawn(core::layouts::ObjectPool& pool, glm::vec3 pos, engine::Transform* parent, bool turn);

    const int _countRes = 15;
    const std::string _uiResourceVfx = "BoomCoin";
    std::map<std::string, std::unique_ptr<core::layouts::ObjectPool>> _namedVfxPools;
    std::map<VFXEventType, core::layouts::ObjectPool*> _typedVfxPools;
    core::startup::AssetProvider& _assetProvider;
    core::layouts::IPoolService& _poolService;
    wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    std::map<std::string, engine::Ref<engine::ui::RectTransform>> _resourceLayout;
    IPopupRootProvider& _popupRoot;
};

}  // namespace game::effects

/*
 * Builds one pool per configured effect and hands out copies by name or by event type. The named
 * map owns the pools, while the typed map only points into it. World effects go through Spawn,
 * which ties each object to its pool with an AutoPoolObject. Coin bursts take icons from the
 * "BoomCoin" pool, fly them to the counter that AddLayout registered for the resource, and give
 * each one back when its flight ends.
 */
#include "game/effects/VFXService.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "game/effects/AutoPoolObject.h"
#include "game/effects/ResourceVFXLayout.h"

namespace game::effects {

VFXService::VFXService(VFXConfig& config, core::startup::AssetProvider& assetProvider,
                       core::layouts::IPoolService& poolService, IPopupRootProvider& popupRoot,
                       wallet::ResourceConfigsContainer& resourceConfigsContainer)
    : _assetProvider(assetProvider),
      _poolService(poolService),
      _resourceConfigsContainer(resourceConfigsContainer),
      _popupRoot(popupRoot) {
    for (const VFXConfig::VFXDescription& description : config.VFX) {
        const std::string path = description.ObjectReference.PrefabPathInResources();
        const auto* source = _assetProvider.GetAsset<engine::SceneTemplate>(path);
        if (source == nullptr) {
            throw std::runtime_error("the effect '" + description.name + "' has no template at '" +
                                     description.ObjectReference.ObjectPath() + "'");
        }
        // Checked before the pool is made, because emplace below would quietly keep the first
        // entry and drop the new pool, leaving the typed map with a dangling pointer.
        if (_namedVfxPools.contains(description.name)) {
            throw std::invalid_argument("two effects are named '" + description.name + "'");
        }
        auto pool = _poolService.CreateAndInitialize(*source, description.name, description.count);
        // The first effect of an event type wins: if two entries share ObjectUnlocked, spawns by
        // type use the earlier one and the later can be reached only by name. The plain pointer
        // has to be taken before the next line moves the pool; the move changes the owner, not the
        // pool's address.
        _typedVfxPools.try_emplace(description.EventType, pool.get());
        _namedVfxPools.emplace(description.name, std::move(pool));
    }
}

core::layouts::ObjectPool* VFXService::Pool(const std::string& name) const {
    auto found = _namedVfxPools.find(name);
    return found == _namedVfxPools.end() ? nullptr : found->second.get();
}

engine::SceneObject* VFXService::Spawn(core::layouts::ObjectPool& pool, glm::vec3 pos, engine::Transform* parent,
                                       bool turn) {
    engine::SceneObject& vfx = pool.GetSceneObject();
    engine::Transform& transform = vfx.GetTransform();
    // An object cannot leave its scene: under a parent of another scene (a building) the effect stands at the top
    // of its own, where it also outlives the parent.
    const bool sameScene = parent != nullptr && &parent->Object().GetScene() == &vfx.GetScene();
    transform.SetParent(sameScene ? parent : nullptr, true);
    // The rotation is copied even from a parent in another scene, where the effect could not be
    // attached. Only spawns by name ask for this; spawns by event type leave the rotation alone.
    if (turn && parent != nullptr) {
        transform.SetRotation(parent->Rotation());
    }
    vfx.AddComponent<AutoPoolObject>().Init(pool);
    // Set last, after the parent is settled, so that pos decides where the effect ends up.
    transform.SetPosition(pos);
    return &vfx;
}

engine::SceneObject* VFXService::SpawnVFX(const std::string& name, glm::vec3 pos, engine::Transform* parent) {
    core::layouts::ObjectPool* pool = Pool(name);
    // An unknown name gives null instead of an error, so callers have to test the result.
    return pool ? Spawn(*pool, pos, parent, true) : nullptr;
}

engine::SceneObject* VFXService::SpawnVFX(VFXEventType eventType, glm::vec3 pos, engine::Transform* parent) {
    auto found = _typedVfxPools.find(eventType);
    return found == _typedVfxPools.end() ? nullptr : Spawn(*found->second, pos, parent, false);
}

void VFXService::DestroyVFX(const std::string& name, engine::SceneObject& vfx) {
    // The name must be the one the object was spawned with, since it alone decides which pool
    // takes the object back. An unknown name does nothing.
    if (core::layouts::ObjectPool* pool = Pool(name)) {
        pool->Release(&vfx);
    }
}

void VFXService::DestroyVFX(VFXEventType eventType, engine::SceneObject& vfx) {
    // Finds the same pool as a spawn by this type. An effect spawned by name whose type belongs to
    // an earlier entry has to be released by name.
    if (auto found = _typedVfxPools.find(eventType); found != _typedVfxPools.end()) {
        found->second->Release(&vfx);
    }
}

void VFXService::AddLayout(const std::string& key, engine::ui::RectTransform& transform) {
    if (!_resourceLayout.try_emplace(key, &transform).second) {
        throw std::invalid_argument("a counter is already registered for '" + key + "'");
    }
}

void VFXService::BoomCoin(const std::string& resourceId) {
    // With no start point given, the burst begins at the centre of the pop-up root.
    core::layouts::ILayout* root = _popupRoot.PopupRoot();
    if (root == nullptr) {
        return;
    }
    const auto* rect = root->GetSceneObject().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    BoomCoin(resourceId, ResourceVFXLayout::ScreenCentre(*rect));
}

void VFXService::BoomCoin(const core::resources::IResourceConfig& resourceConfig, glm::vec2 screenPosition) {
    BoomCoin(resourceConfig.GetKey(), screenPosition);
}

void VFXService::BoomCoin(const std::string& resourceId, glm::vec2 screenPosition) {
    auto counter = _resourceLayout.find(resourceId);
    core::layouts::ObjectPool* pool = Pool(_uiResourceVfx);
    core::layouts::ILayout* root = _popupRoot.PopupRoot();
    // Everything is tested before the first icon is taken, so giving up here leaves the pool
    // untouched. The Ref test covers a counter that was registered but whose element is gone.
    if (counter == _resourceLayout.end() || !counter->second || pool == nullptr || root == nullptr) {
        return;
    }
    // A resource without a configuration does not stop the burst; it only goes without a sprite of
    // its own.
    const std::string sprite = _resourceConfigsContainer.Resources().ContainsKey(resourceId)
                                   ? _resourceConfigsContainer.Resource(resourceId).GetSprite()
                                   : std::string();
    const engine::Ref<engine::ui::RectTransform> target = counter->second;
    for (int i = 0; i < _countRes; ++i) {
        engine::SceneObject& icon = pool->GetSceneObject();
        auto* layout = icon.GetComponent<ResourceVFXLayout>();
        if (layout == nullptr) {
            // The icon goes back to the pool at once, as no flight will return it. Icons already
            // sent keep flying.
            pool->Release(&icon);
            return;
        }
        // The pop-up layer holds the icons when it lives in their scene; otherwise each icon's own overlay shows
        // it from the top of its scene.
        if (&root->GetSceneObject().GetScene() == &icon.GetScene()) {
            root->AppendChildElement(*layout);
        } else {
            icon.GetTransform().SetParent(nullptr, false);
        }
        // The callback runs up to 1.7 s later, when the icon or the pop-up layer may be gone, so
        // both are held as Refs and tested then. The plain layout pointer is used only after the
        // icon is found alive.
        const engine::Ref<core::layouts::ILayout> rootRef(root);
        const engine::Ref<engine::SceneObject> iconRef(&icon);
        layout->SetResourceSprite(sprite);
        // All 15 icons get the same start and target; the random size, hop and wait drawn in Fly
        // spread them out.
        layout->BounceTo(*target, layout->AnchoredPointOf(screenPosition), [pool, iconRef, rootRef, layout] {
            if (!iconRef || iconRef->Destroying()) {
                return;
            }
            pool->Release(iconRef.Get());
            // The flight ended at scale 0, so without this the pooled icon would keep that size.
            layout->ResetIcon();
            if (core::layouts::ILayout* parent = rootRef.Get()) {
                parent->RemoveElement(*layout);
            }
            layout->SetParent(nullptr);
        });
    }
}

}  // namespace game::effects

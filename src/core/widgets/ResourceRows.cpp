/*
 * Shows amounts of resources as entries made on demand. The layout and the button each build a row
 * when injected and forward amounts to it; the row refreshes the entry it holds for an id or makes
 * one from the template. Amounts that arrive while there is no row are dropped.
 */
#include "core/widgets/ResourceRows.h"

#include "engine/container/Container.h"
#include "engine/scene/Scene.h"

namespace core::widgets {

void ResourceValueLayout::SetIcon(std::string picture) {
    if (resourceIcon) {
        resourceIcon->SetSprite(std::move(picture));
    }
}

void ResourceValueLayout::SetValue(double value) {
    if (valueText) {
        valueText->SetText(_format->FormatBigNum(value, 1));
    }
}

void ResourceValueLayout::Describe(engine::Fields& f) {
    f("valueText", valueText);
    f("resourceIcon", resourceIcon);
}

void ResourceValueLayout::Inject(engine::Container& container) {
    // The entry's own formatter stays in use when the container has none, so `SetValue` can use
    // the pointer unchecked.
    if (const auto* format = container.TryResolve<formatting::DoubleExtensions>()) {
        _format = format;
    }
}

ContainerResources::ContainerResources(const engine::SceneTemplate& valueLayoutPrefab, engine::SceneObject& valuesRoot,
                                       IResourceIcons& resourceConfigs, startup::ICreator& creator)
    : _valueLayoutPrefab(valueLayoutPrefab),
      _valuesRoot(&valuesRoot),
      _resourceConfigs(resourceConfigs),
      _creator(creator) {}

void ContainerResources::SetResource(const std::string& id, double value) {
    // The icon is looked up before anything else, so an unknown id neither creates an entry nor
    // takes a place in the map.
    const std::string* sprite = _resourceConfigs.FindSprite(id);
    if (sprite == nullptr) {
        return;
    }
    auto found = _layouts.find(id);
    // A stored reference can be empty; the id is then treated as new and gets a fresh entry.
    if (found != _layouts.end() && found->second) {
        found->second->SetValue(value);
        return;
    }
    if (!_valuesRoot) {
        return;
    }
    engine::SceneObject& made = _creator.InstantiatePrefab(_valueLayoutPrefab, &_valuesRoot->GetTransform());
    auto* entry = made.GetComponent<ResourceValueLayout>();
    // The template must carry the value layout on the object it creates. The throw comes before
    // the map is touched, so no null entry is recorded.
    if (entry == nullptr) {
        throw std::runtime_error("the template " + _valueLayoutPrefab.Path() + " has no resource value layout");
    }
    entry->SetIcon(*sprite);
    entry->SetValue(value);
    // Assignment through the index also replaces an emptied reference under the same id, which a
    // plain insert would leave in place.
    _layouts[id] = entry;
}

namespace {

// Gives null when the template or the root is unset, which is why both callers test the row before
// use. Only these two arguments are passed by hand; the icons and the creator are left to the
// creator's `Instantiate`. The row keeps a plain reference to the template, which must outlive it.
std::unique_ptr<ContainerResources> MakeRow(engine::Container& container,
                                            const engine::AssetRef<engine::SceneTemplate>& prefab,
                                            const engine::Ref<engine::SceneObject>& root) {
    if (!prefab || !root) {
        return nullptr;
    }
    return container.Resolve<startup::ICreator>().Instantiate<ContainerResources>(*prefab, *root);
}

}  // namespace

void ContainerResourcesLayout::SetResource(const std::string& id, double value) {
    if (_containerResources) {
        _containerResources->SetResource(id, value);
    }
}

void ContainerResourcesLayout::Describe(engine::Fields& f) {
    f("valueLayoutPrefab", valueLayoutPrefab);
    f("valuesRoot", valuesRoot);
}

void ContainerResourcesLayout::Inject(engine::Container& container) {
    // Both fields are read at this moment, so they have to be filled before injection; setting
    // them later makes no row.
    _containerResources = MakeRow(container, valueLayoutPrefab, valuesRoot);
}

void ButtonWithResources::SetResource(const std::string& id, double value) {
    if (_containerResources) {
        _containerResources->SetResource(id, value);
    }
}

void ButtonWithResources::Describe(engine::Fields& f) {
    ButtonLayout::Describe(f);
    f("valueLayoutPrefab", valueLayoutPrefab);
    f("valuesRoot", valuesRoot);
}

void ButtonWithResources::Inject(engine::Container& container) {
    // The base has its own injection, which this override would otherwise replace.
    ButtonLayout::Inject(container);
    _containerResources = MakeRow(container, valueLayoutPrefab, valuesRoot);
}

}  // namespace core::widgets

#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/startup/ICreator.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core::widgets {

/// Whatever shows amounts of resources by id.
class ISetResource {
public:
    virtual ~ISetResource() = default;
    virtual void SetResource(const std::string& id, double value) = 0;
};

/// Where a row of resources finds the picture of a resource id; null for an id it does not know.
class IResourceIcons {
public:
    virtual ~IResourceIcons() = default;
    virtual const std::string* FindSprite(const std::string& id) const = 0;
};

/// A resource icon with its amount, shortened ("1.5K").
class ResourceValueLayout : public layouts::Layout {
public:
    void SetIcon(std::string picture);
    void SetValue(double value);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<engine::ui::Image> resourceIcon;
    formatting::DoubleExtensions _ownFormat;
    const formatting::DoubleExtensions* _format = &_ownFormat;
};

/// A row of resource entries that grows as resources are first shown: an entry per known id, in order of first
/// use, never removed. Ids the registry does not know are ignored.
class ContainerResources : public ISetResource {
public:
    ENGINE_INJECT(ContainerResources(const engine::SceneTemplate& valueLayoutPrefab, engine::SceneObject& valuesRoot,
                                     IResourceIcons& resourceConfigs, startup::ICreator& creator));

    void SetResource(const std::string& id, double value) override;
    std::size_t Count() const { return _layouts.size(); }

private:
    const engine::SceneTemplate& _valueLayoutPrefab;
    engine::Ref<engine::SceneObject> _valuesRoot;
    std::map<std::string, engine::Ref<ResourceValueLayout>> _layouts;
    IResourceIcons& _resourceConfigs;
    startup::ICreator& _creator;
};

/// A layout holding such a row.
class ContainerResourcesLayout : public layouts::Layout, public ISetResource {
public:
    void SetResource(const std::string& id, double value) override;
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::AssetRef<engine::SceneTemplate> valueLayoutPrefab;
    engine::Ref<engine::SceneObject> valuesRoot;
    std::unique_ptr<ContainerResources> _containerResources;
};

/// A button that shows a row of prices.
class ButtonWithResources : public ButtonLayout, public ISetResource {
public:
    void SetResource(const std::string& id, double value) override;
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::AssetRef<engine::SceneTemplate> valueLayoutPrefab;
    engine::Ref<engine::SceneObject> valuesRoot;
    std::unique_ptr<ContainerResources> _containerResources;
};

}  // namespace core::widgets

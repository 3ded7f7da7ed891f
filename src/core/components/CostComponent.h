#pragma once

#include "core/progression/ProgressionValue.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"

namespace core::components {

/// Something that prepares derived attributes once its configuration is read; the base prepares nothing.
class IAttributesHandler {
public:
    virtual ~IAttributesHandler() = default;
    virtual void InitializeAttributes() = 0;
};

/// A configured part of a larger configuration (a production upgrade, a field worker's price).
class Component : public IAttributesHandler {
public:
    void InitializeAttributes() override {}
    virtual void Describe(engine::Fields&) {}
};

/// A levelled value counted in one resource: the pair that upgrade and hiring configurations use for a price or an
/// amount. The resource is a shared configuration asset; the value is the component's own.
class ResourceProgression : public Component {
public:
    const resources::ResourceConfig* ResourceConfig() const { return _resourceConfig.Get(); }
    double GetValue(int level) const { return _cost.GetValue(level); }
    /// Rebuilds the editor's preview of the value up to `level`.
    void SetMaxLevel(int level) { _cost.SetMaxLevel(level); }
    const progression::ProgressionValue& Value() const { return _cost; }

    /// Set in configuration; code sets them only to build components of its own.
    void SetResourceConfig(const resources::ResourceConfig* config) {
        _resourceConfig = engine::AssetRef<const resources::ResourceConfig>(config);
    }
    progression::ProgressionValue& EditValue() { return _cost; }

    void Describe(engine::Fields& f) override {
        f("_resourceConfig", _resourceConfig);
        f("_cost", _cost);
    }

private:
    engine::AssetRef<const resources::ResourceConfig> _resourceConfig;
    progression::ProgressionValue _cost;
};

/// What a level costs, in which resource.
class CostComponent final : public ResourceProgression {};

/// What a level gives, in which resource.
class ValueComponent final : public ResourceProgression {};

}  // namespace core::components

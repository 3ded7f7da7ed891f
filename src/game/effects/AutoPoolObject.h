#pragma once

#include "core/layouts/ObjectInterfaces.h"
#include "core/layouts/ObjectPool.h"
#include "engine/scene/Component.h"

namespace game::effects {

/// Put on an effect as it is handed out, so that the effect can go back to the pool it came from without knowing
/// the pool: `Destroy` returns the object, announces it and takes this component off again.
class AutoPoolObject : public engine::Component, public core::layouts::IDestroyable {
public:
    void Init(core::layouts::ObjectPool& pool) { _objectPool = &pool; }
    /// Still holds its pool: not yet sent home (removal takes effect at the end of the frame).
    bool Bound() const { return _objectPool != nullptr; }

    engine::Event<core::layouts::IDestroyable&>& Destroyed() override { return _destroyed; }
    engine::Event<>& OnStartDestroy() override { return _onStartDestroy; }
    void Destroy() override;
    void SetDestroyType(core::layouts::DestroyType) override {}

private:
    core::layouts::ObjectPool* _objectPool = nullptr;
    engine::Event<core::layouts::IDestroyable&> _destroyed;
    engine::Event<> _onStartDestroy;
};

}  // namespace game::effects

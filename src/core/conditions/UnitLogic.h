#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace core::conditions {

/// A boolean condition that announces every write: buttons, purchases, tutorial steps and features follow one to
/// know whether they are available. The event is raised on each write, also when the value does not change, so a
/// listener can count on hearing a re-check. Disposing a condition clears its listeners; a subclass that observes a
/// source also unsubscribes from it in its own `Dispose`.
class UnitLogic : public engine::Owner, public engine::IDisposable {
public:
    ~UnitLogic() override = default;

    bool IsAvailable() const { return _isAvailable; }

    void Dispose() override { OnChangeAvailable.Clear(); }

    engine::Event<bool> OnChangeAvailable;

protected:
    /// Stores the flag, then raises `OnChangeAvailable`; nothing of the condition is touched after the raise, so a
    /// listener may dispose or release it.
    void SetIsAvailable(bool value) {
        _isAvailable = value;
        OnChangeAvailable.Raise(value);
    }

private:
    bool _isAvailable = false;
};

}  // namespace core::conditions

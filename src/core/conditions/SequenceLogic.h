#pragma once

#include <memory>
#include <vector>

#include "core/conditions/UnitLogic.h"

namespace core::conditions {

/// True when all its member conditions are. Members are shared: a condition may sit in several sequences and with
/// its owners at once. Every announcement of a member re-evaluates the whole conjunction and re-announces it; an
/// empty sequence takes the value passed to `Check`. Disposing the sequence disposes its members.
class SequenceLogic : public UnitLogic {
public:
    /// Subscribes the re-check to the member and appends it; no re-check is made now, and a member added twice is
    /// heard twice.
    void Add(std::shared_ptr<UnitLogic> unit);

    /// Writes the conjunction of the members (walked in order, stopping at the first false one), or `isAvailable`
    /// when there are none, and announces it.
    void Check(bool isAvailable);

    void Dispose() override;

    const std::vector<std::shared_ptr<UnitLogic>>& Units() const { return _unitComponents; }

private:
    std::vector<std::shared_ptr<UnitLogic>> _unitComponents;
};

}  // namespace core::conditions

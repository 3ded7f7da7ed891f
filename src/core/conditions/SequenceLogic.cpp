#include "core/conditions/SequenceLogic.h"

#include <utility>

namespace core::conditions {

void SequenceLogic::Add(std::shared_ptr<UnitLogic> unit) {
    unit->OnChangeAvailable.Subscribe(*this, &SequenceLogic::Check);
    _unitComponents.push_back(std::move(unit));
}

void SequenceLogic::Check(bool isAvailable) {
    bool result = isAvailable;
    if (!_unitComponents.empty()) {
        result = true;
        for (const auto& unit : _unitComponents) {
            if (!unit->IsAvailable()) {
                result = false;
                break;
            }
        }
    }
    SetIsAvailable(result);
}

void SequenceLogic::Dispose() {
    UnitLogic::Dispose();
    // Members may dispose or drop this sequence from inside their own notifications: walk a copy, and keep the
    // members alive until the walk is over.
    std::vector<std::shared_ptr<UnitLogic>> units = std::move(_unitComponents);
    _unitComponents.clear();
    for (const auto& unit : units) {
        unit->OnChangeAvailable.Unsubscribe(*this, &SequenceLogic::Check);
        unit->Dispose();
    }
}

}  // namespace core::conditions

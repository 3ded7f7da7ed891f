#pragma once

#include "core/storage/Data.h"

namespace game::managers {

/// The saved state of one manager, under the manager's own key: only its level.
class ManagerMemento : public core::storage::Data {
public:
    ManagerMemento() = default;
    explicit ManagerMemento(int level) : Level(level) {}

    int Level = 0;

    void Describe(engine::Fields& f) override { f("Level", Level); }
};

}  // namespace game::managers

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/vineyard/BushView.h"

namespace game::vineyard {

/// One field of a plot: its bush places in order and the key of the plot's warehouse, with the counts the fields
/// window shows.
class FieldContext : public engine::Component {
public:
    std::string Key;

    void Describe(engine::Fields& f) override;

    /// The live bush views, in order.
    std::vector<BushView*> BushesEcs() const;
    int TotalBushes() const { return static_cast<int>(_bushes.size()); }
    /// Bushes grown and ready to gather.
    int GetGrowthBushes() const;
    /// Bushes growing (levels 1 to 3).
    int GetSeedlings() const;

private:
    std::vector<engine::Ref<BushView>> _bushes;
};

}  // namespace game::vineyard

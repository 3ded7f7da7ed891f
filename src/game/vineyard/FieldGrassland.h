#pragma once

#include <utility>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/vineyard/FieldsConfigs.h"

namespace game::vineyard {

class BushView;
class FieldContext;

/// Which plots are open and what the next one costs. Keeps no count of its own: the record is read at every call.
class FieldGrasslandModel {
public:
    static constexpr const char* Key = "FieldsData";
    static constexpr const char* AchievementKey = "plantation_level";

    /// A count that was lost (no record, or one that holds no plot) is rebuilt from "plantation_level", which every
    /// opening writes with the same number; a new estate has neither.
    ENGINE_INJECT(FieldGrasslandModel(const FieldGrasslandConfig& config, core::storage::IDataStorageService& storage,
                                      quests::IAchievementsChannel& achievements));

    int GetOpenedFields();
    double GetCostFor(int index) const { return _grasslandConfig.GetCost(index); }
    /// One plot more, counted as "plantation_level", saved.
    void OpenField();
    /// Back to one open plot.
    void Wipe();

private:
    const FieldGrasslandConfig& _grasslandConfig;
    core::storage::IDataStorageService& _dataStorageService;
    quests::IAchievementsChannel& _achievementsChannel;
};

/// The vineyard's plots as the rest of the game meets them: opening the next plot (its warehouse first, then its
/// bushes), the fields of a plot, and the news the fields window and the plots follow. Takes no payment: whoever
/// offers a plot charges for it.
class FieldGrasslandService : public engine::Owner {
public:
    ENGINE_INJECT(FieldGrasslandService(FieldGrasslandModel& model, const GrowConfig& growConfig))
        : _model(model), _growConfig(growConfig) {}

    /// After a reset: the plots lock again and the window rebuilds its rows.
    engine::Event<> OnRefresh;
    /// Once per field of a newly opened plot, with its bushes.
    engine::Event<const std::vector<BushView*>&> OpenedField;
    /// When a plot opens, with the number now open.
    engine::Event<int> OpenedWarehouse;
    /// Whenever a bush shows another level.
    engine::Event<> OnUpdateFields;

    float GrowTime() const { return _growConfig.GrowTime; }
    /// The vineyard's fields, plot by plot (plot i is entries 2i and 2i+1), handed over by the simulation host.
    void Init(std::vector<engine::Ref<FieldContext>> fields) { _fields = std::move(fields); }
    void OpenNewField();
    /// The plots whose two fields were handed over; none before `Init`.
    int PlotCount() const { return static_cast<int>(_fields.size() / 2); }
    /// The plot's two fields; both null before `Init`. Throws `std::out_of_range` past the list.
    std::pair<FieldContext*, FieldContext*> GetFieldsByIndex(int index) const;
    void OnUpdateBush() { OnUpdateFields.Raise(); }
    void Wipe();

private:
    FieldGrasslandModel& _model;
    const GrowConfig& _growConfig;
    std::vector<engine::Ref<FieldContext>> _fields;
};

}  // namespace game::vineyard

#pragma once

#include "core/storage/Data.h"

namespace game::vineyard {

/// How many plots of the vineyard are open, stored under "FieldsData".
class FieldsData : public core::storage::Data {
public:
    int FieldsBought = 0;

    void Describe(engine::Fields& f) override { f("FieldsBought", FieldsBought); }
};

/// The training level and the number hired of each kind of field worker, stored under "FieldWorkersData".
class WorkersData : public core::storage::Data {
public:
    int GatherersLevel = 0;
    int PlantersLevel = 0;
    int AmountGatherers = 0;
    int AmountPlanters = 0;

    void Describe(engine::Fields& f) override {
        f("GatherersLevel", GatherersLevel);
        f("PlantersLevel", PlantersLevel);
        f("AmountGatherers", AmountGatherers);
        f("AmountPlanters", AmountPlanters);
    }
};

/// One bush place: its growth timer, the level it shows and its state, stored under the plot's warehouse key, "/"
/// and the bush's index. A new place is empty and waits for a planter.
class BushViewData : public core::storage::Data {
public:
    float Timer = 0;
    int Level = 0;
    int State = -2;

    void Describe(engine::Fields& f) override {
        f("Timer", Timer);
        f("Level", Level);
        f("State", State);
    }
};

}  // namespace game::vineyard

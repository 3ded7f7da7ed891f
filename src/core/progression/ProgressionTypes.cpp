/*
 * Ties the concrete growth functions to the text names under which configuration refers to them.
 * The abstract bases, GrowthFunction and FunctionSkipTime, have no entry because no object can be
 * made of them.
 */
#include "core/progression/ProgressionTypes.h"

#include "core/progression/AddingGrowthFunctions.h"
#include "core/progression/ConstGrowthFunctions.h"
#include "core/progression/ExponentGrowthFunctions.h"
#include "core/progression/MultiplierGrowthFunction.h"
#include "core/progression/SkipTimeFunctions.h"

namespace core::progression {

// The names are plain strings, independent of the class names they match today. Renaming a class
// must leave its string alone, or configuration that uses the old name no longer matches.
void RegisterProgressionTypes(engine::TypeRegistry& types) {
    types.Register<AddingGrowthFunction, GrowthFunction, engine::Asset>("AddingGrowthFunction");
    types.Register<MultiplierGrowthFunction, GrowthFunction, engine::Asset>("MultiplierGrowthFunction");
    // The spelling "Grow" is part of the stored name.
    types.Register<AddingSkippedGrowFunction, GrowthFunction, engine::Asset>("AddingSkippedGrowFunction");
    types.Register<ConstListGrowthFunction, GrowthFunction, engine::Asset>("ConstListGrowthFunction");
    types.Register<ConstStartValue, GrowthFunction, engine::Asset>("ConstStartValue");
    types.Register<ExponentGrowthFunction, GrowthFunction, engine::Asset>("ExponentGrowthFunction");
    types.Register<ExponentGrowthWithZFunction, GrowthFunction, engine::Asset>("ExponentGrowthWithZFunction");
    types.Register<FunctionSkipOrder, GrowthFunction, engine::Asset>("FunctionSkipOrder");
    types.Register<FunctionSkipWineryOrder, GrowthFunction, engine::Asset>("FunctionSkipWineryOrder");
}

}  // namespace core::progression

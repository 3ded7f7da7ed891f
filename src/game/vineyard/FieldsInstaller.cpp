/*
 * Binds the vineyard's configurations, models and services, and separately the creator that the
 * simulation host uses to make its objects.
 */
#include "game/vineyard/FieldsInstaller.h"

#include "core/startup/ICreator.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsWorkersService.h"
#include "game/vineyard/LookCommands.h"
#include "game/vineyard/WorkerModels.h"

namespace game::vineyard {

void FieldsInstaller::InstallBindings(engine::Container& c) {
    // Both progressions have the same type, so the id alone tells them apart, and whoever wants
    // one has to ask for it by id.
    c.Bind<FieldWorkersProgression>().WithId("planter").FromAsset(PlantersPath).NonLazy();
    c.Bind<FieldWorkersProgression>().WithId("gatherer").FromAsset(GatherersPath).NonLazy();
    c.Bind<GrowConfig>().FromAsset(GrowPath).NonLazy();
    c.Bind<FieldGrasslandConfig>().FromAsset(GrassPath).NonLazy();
    c.Bind<FieldsWorkersModel>().NonLazy();
    c.Bind<FieldGrasslandModel>().NonLazy();
    c.Bind<FieldGrasslandService>().NonLazy();
    c.Bind<FieldsWorkersService>().NonLazy();
    c.Bind<CommandTweenerFactory>().NonLazy();
}

void EcsInstaller::InstallBindings(engine::Container& c) {
    // EcsStartup resolves ICreator in Start and passes it to the system that creates the workers.
    c.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
}

}  // namespace game::vineyard

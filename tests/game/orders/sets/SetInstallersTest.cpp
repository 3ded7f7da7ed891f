/*
 * Checks that the panel installers bind the faces their reference fields point at, and refuse to
 * bind when a field is wrong or unset. Each test builds scene objects, aims the installer's fields
 * by name, and then runs InstallBindings on an empty container. The results are read by resolving
 * from that container or by the injection error thrown.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/orders/sets/Aim.h"
#include "game/orders/sets/SetFaces.h"
#include "game/orders/sets/SetInstallers.h"
#include "support/SceneFixture.h"

namespace sets_test {
namespace {

// Each type joins a scene component with a recording face, so that it can be added to an object
// and still be found through its panel interface.
struct OfferObject : engine::Component, NewOrderFace {};
struct WaitObject : engine::Component, WaitFace {};
struct OrderObject : engine::Component, OrderFace {};

class SetInstallers : public testing_support::SceneFixture {
protected:
    engine::SceneObject& Panel() { return Project().CreateObject("Orders Panel"); }
};

TEST_F(SetInstallers, ThePanelSwitcherBindsItsFacesAndTheOrderFaceTwiceUnderItsTwoNames) {
    engine::SceneObject& panel = Panel();
    auto& offer = panel.AddComponent<OfferObject>();
    auto& wait = panel.AddComponent<WaitObject>();
    auto& order = panel.AddComponent<OrderObject>();
    auto& reward = Project().CreateObject("Reward").AddComponent<OrderObject>();
    auto& installer = panel.AddComponent<RefreshOrdersSwitcherInstaller>();
    Aim::Into(installer, "_newOrderLayout", offer);
    Aim::Into(installer, "_orderWaitLayout", wait);
    Aim::Into(installer, "_orderLayout", order);
    Aim::Into(installer, "_rewardLayout", reward);
    engine::Container context;
    installer.InstallBindings(context);
    // The cast selects the interface part of the object, whose address can differ from that of the
    // whole object under multiple inheritance.
    EXPECT_EQ(&context.Resolve<INewOrderPanel>(), static_cast<INewOrderPanel*>(&offer));
    EXPECT_EQ(&context.Resolve<IOrderWaitPanel>(), static_cast<IOrderWaitPanel*>(&wait));
    // Two faces share one interface type, so each is resolved by its name.
    EXPECT_EQ(&context.Resolve<IOrderPanel>("order"), static_cast<IOrderPanel*>(&order));
    EXPECT_EQ(&context.Resolve<IOrderPanel>("reward"), static_cast<IOrderPanel*>(&reward));
}

TEST_F(SetInstallers, AFaceThatThePanelServicesCannotDriveIsRefusedWhereItStands) {
    engine::SceneObject& panel = Panel();
    auto& wait = panel.AddComponent<WaitObject>();
    auto& installer = panel.AddComponent<NewOrderInstaller>();
    Aim::Into(installer, "_layout", wait);
    engine::Container context;
    try {
        installer.InstallBindings(context);
        // FAIL records the failure and returns from the test, so the handler below does not
        // swallow it. An exception of another type is not caught here and fails the test as well.
        FAIL() << "a wait face bound as an offer";
    } catch (const engine::InjectionError& error) {
        // The message must contain the object's path, so that a wrong reference can be traced to
        // its place in the scene.
        EXPECT_NE(std::string(error.what()).find(panel.Path()), std::string::npos) << error.what();
    }
    auto& offers = panel.AddComponent<OrderInstaller>();
    // None of this installer's fields were aimed, so it must throw rather than bind an incomplete
    // panel.
    EXPECT_THROW(offers.InstallBindings(context), engine::InjectionError) << "no skip prices nor customers";
}

}  // namespace
}  // namespace sets_test

/*
 * Wires the advert system together in the container, from the mediation service up to the revenue
 * reports. Later bindings resolve earlier ones: `MaxSdkAds` creates both the ads service and the
 * analytics, and one composite skip command serves both the skip condition and the payment. A
 * request therefore asks that composite before the advert and runs it after the reward.
 */
#include "game/ads/AdsInstaller.h"

#include "core/startup/ICreator.h"
#include "game/ads/CommandAds.h"
#include "game/ads/SkipAdCommands.h"
#include "game/ads/SkipForTickets.h"
#include "game/ads/house/HouseMediationSdk.h"
#include "game/ads/mediation/MaxSdkAds.h"
#include "game/ads/mediation/MaxSdkAnalytics.h"
#include "game/analytics/AnalyticsBindings.h"

namespace game::ads {

void AdsInstaller::InstallBindings(engine::Container& c) {
    using core::startup::ICreator;

    c.Bind<mediation::IMediationSdk, house::HouseMediationSdk>().NonLazy();
    c.Bind<mediation::MaxSdkAds>()
        .FromMethod([](engine::Container& in) { return in.Resolve<ICreator>().Instantiate<mediation::MaxSdkAds>(); })
        .NonLazy();
    c.Bind<IAdsService>()
        .FromMethod([](engine::Container& in) { return in.Resolve<mediation::MaxSdkAds>().CreateAdsService(); })
        .NonLazy();

    c.Bind<INoAdsModel, NoAdsModel>().NonLazy();
    // Its constructor restores the saved state, and no other binding here resolves it, so it has
    // to be built without being asked for.
    c.Bind<NoAdsModelCaretaker>().NonLazy();

    c.Bind<CompositeSkipAdCommand>()
        .FromMethod([](engine::Container& in) {
            ICreator& creator = in.Resolve<ICreator>();
            auto composite = std::make_unique<CompositeSkipAdCommand>();
            // The order of adding sets the priority: tickets are tried before the advert-free
            // state.
            composite->Add(creator.Instantiate<SkipForTickets>());
            composite->Add(creator.Instantiate<SkipForNoAds>());
            return composite;
        })
        .NonLazy();
    c.Bind<SkipAdsCondition>()
        .FromMethod([](engine::Container& in) {
            CompositeSkipAdCommand& composite = in.Resolve<CompositeSkipAdCommand>();
            // The condition holds a reference to the composite, not a copy, so it sees the current
            // state on each call; the composite must outlive it.
            return std::make_unique<SkipAdsCondition>([&composite] { return composite.CanExecute(); });
        })
        .NonLazy();
    c.Bind<CommandAdsFactory>()
        .FromMethod([](engine::Container& in) {
            CompositeSkipAdCommand& composite = in.Resolve<CompositeSkipAdCommand>();
            auto factory = in.Resolve<ICreator>().Instantiate<CommandAdsFactory>();
            // A skip is paid for once the feature has had its reward; a watched advert costs nothing.
            factory->AdSkipped.Subscribe(*factory, [&composite](AdType) {
                // Asked again because the feature's own callback has run since the skip was
                // granted and may have changed what can be spent.
                if (composite.CanExecute()) {
                    composite.Execute();
                }
            });
            // Returning moves the pointer, not the factory, so the subscription made above still
            // refers to the same object.
            return factory;
        })
        .NonLazy();

    analytics::BindAnalyticsServices(c);
    c.Bind<mediation::IMediationNetworkAnalytics>()
        .FromMethod([](engine::Container& in) { return in.Resolve<mediation::MaxSdkAds>().CreateAnalytics(); })
        .NonLazy();
    c.Bind<mediation::AdRevenueAnalytics>().NonLazy();
}

}  // namespace game::ads

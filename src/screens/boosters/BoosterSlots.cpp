/*
 * Connects boosters to the side panel. BoosterSlotsInitializer hears of a new booster, builds its
 * BoosterSlotView and binds it into the booster's scope; the booster's status callbacks then add,
 * replace or remove slots. A click runs a command that finds the popup in BoosterWindowTable.
 */
#include "screens/boosters/BoosterSlots.h"

#include "core/KeyHolder.h"
#include "screens/boosters/BoosterPopups.h"

namespace screens::boosters {

// A popup needs a line here as well as its factory class: a name that is not listed makes Find
// throw, and that happens at the click, not when the slot is made.
BoosterWindowTable::BoosterWindowTable() {
    Add<WineCarPopupFactory>("WineCarPopupFactory");
    Add<SpeedUpPopupFactory>("SpeedUpPopupFactory");
    Add<VIPInvestorPopupFactory>("VIPInvestorPopupFactory");
    Add<SalePopupFactory>("SalePopupFactory");
}

const BoosterWindowTable::Opener& BoosterWindowTable::Find(const std::string& windowType) const {
    auto found = _openers.find(windowType);
    if (found == _openers.end()) {
        throw std::out_of_range("no booster popup is called " + windowType);
    }
    return found->second;
}

sidepanel::SlotSprites BoosterSlotView::Sprites() const {
    const auto& metadata = _controller.GetMetadata();
    return {metadata.Sprite, metadata.BgSprite, metadata.Name};
}

void BoosterSlotView::OnAvailable() {
    const auto& metadata = _controller.GetMetadata();
    const core::KeyHolder key(metadata.Key);
    auto slot = std::make_shared<sidepanel::ButtonSlotCreationModel>(key);
    slot->SetSlotSprites(Sprites());
    slot->OnClickCommand =
        _commandFactory.Create(metadata.WindowType, std::make_shared<BoosterWindowContext>(_controller));
    _panel.AddSlot(key, slot);
}

// The button may already be gone, for example replaced by the timer when a boost began, hence the
// check.
void BoosterSlotView::OnCooldown(bool /*rejected*/) {
    const core::KeyHolder key(_controller.GetMetadata().Key);
    if (_panel.HasSlot(key)) {
        _panel.DestroySlot(key);
    }
}

// A zero, negative or NaN duration gets no timer slot. Otherwise a key "sale" gives the timer key
// "sale/timer-slot", and the timer takes the button's place if there is one. The start time is
// copied, so the slot has a Time object of its own.
void BoosterSlotView::OnBoost(const std::shared_ptr<core::clock::Time>& startTime, float duration) {
    if (!(duration > 0)) {
        return;
    }
    const core::KeyHolder key(_controller.GetMetadata().Key);
    const core::KeyHolder timerKey(_controller.GetMetadata().Key + TimerSlotSuffix);
    auto slot = std::make_shared<sidepanel::TimeSlotCreationModel>(timerKey);
    slot->SetSlotSprites(Sprites());
    slot->Duration = duration;
    slot->StartTime = startTime ? std::make_shared<core::clock::Time>(*startTime) : nullptr;
    if (_panel.HasSlot(key)) {
        _panel.ReplaceSlotWithNew(key, timerKey, slot);
    } else {
        _panel.AddSlot(timerKey, slot);
    }
}

void BoosterSlotsInitializer::Inject(engine::Container& container) {
    _container = &container.Resolve<game::boosters::BoostersContainer>();
    _diContainer = &container;
    // Listening from injection on: the interface scene is built before the scene that makes the boosters, but
    // scenes loaded close together may start their components in the same frame.
    _container->OnItemAdded.Subscribe(*this, &BoosterSlotsInitializer::OnBoosterAdded);
}

// The controller is passed in by hand, while the panel and the command factory come from this
// container.
void BoosterSlotsInitializer::OnBoosterAdded(game::boosters::BoosterContainer& booster) {
    std::shared_ptr<BoosterSlotView> view = _diContainer->Instantiate<BoosterSlotView>(booster.Controller());
    booster.Bind([view](engine::Container& c) { c.Bind<BoosterSlotView>().FromInstance(*view); });
    BoosterSlotView* made = view.get();
    // The booster's scope keeps the view for as long as the booster lives.
    booster.Bind([view](engine::Container& c) { c.Bind<std::shared_ptr<BoosterSlotView>>().FromValue(view); });
    // Hands out a plain reference, valid only because the scope holds the shared pointer bound
    // above.
    booster.BindView([made](engine::Container&) -> game::boosters::IBoosterView& { return *made; });
}

void SlotsDrawerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<BoosterWindowTable>().NonLazy();
    container.Bind<OpenWindowCommandFactory>().NonLazy();
}

}  // namespace screens::boosters

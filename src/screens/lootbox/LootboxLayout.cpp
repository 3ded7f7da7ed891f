/*
 * Runs the chest window's buttons, the place for its rounds and its teardown. Callers add click
 * actions, build rounds through CreateRound and call SetAcceptButton to swap Skip for Accept;
 * unset buttons are passed over. Destroy and OnDestroy share one flag to announce the end.
 */
#include "screens/lootbox/LootboxLayout.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::lootbox {

void LootboxLayout::Describe(engine::Fields& f) {
    f("_contentContainer", _contentContainer);
    f("_buttonSkip", _buttonSkip);
    f("_buttonAccept", _buttonAccept);
}

void LootboxLayout::AddSkipListener(const engine::Owner& owner, std::function<void()> action) {
    if (_buttonSkip) {
        _buttonSkip->AddOnClickListener(owner, std::move(action));
    }
}

void LootboxLayout::AddAcceptListener(const engine::Owner& owner, std::function<void()> action) {
    if (_buttonAccept) {
        _buttonAccept->AddOnClickListener(owner, std::move(action));
    }
}

void LootboxLayout::RemoveAllButtonListener() {
    if (_buttonSkip) {
        _buttonSkip->RemoveAllListeners();
    }
    if (_buttonAccept) {
        _buttonAccept->RemoveAllListeners();
    }
}

void LootboxLayout::SetAcceptButton() {
    if (_buttonSkip) {
        _buttonSkip->Object().SetActive(false);
    }
    if (_buttonAccept) {
        _buttonAccept->Object().SetActive(true);
    }
}

core::layouts::ILayout& LootboxLayout::CreateRound(core::layouts::ILayoutBuilderService& builder,
                                                   const engine::SceneTemplate& source) {
    // Without a content container the round is built under the window itself; the cast gives both
    // branches the type ILayout.
    return builder.BuildLayout(_contentContainer ? static_cast<core::layouts::ILayout&>(*_contentContainer) : *this,
                               source);
}

void LootboxLayout::Destroy() {
    // Teardown may begin here or in OnDestroy, so the flag keeps OnStartDestroy to one raise per
    // layout. It is set before raising, so a listener that calls Destroy again does not raise the
    // event twice.
    if (!_destroying) {
        _destroying = true;
        OnStartDestroy.Raise();
    }
    Layout::Destroy();
    RemoveAllButtonListener();
}

void LootboxLayout::OnDestroy() {
    // Covers an object that goes without a call to Destroy: its listeners still hear of the end,
    // before the base class handles it.
    if (!_destroying) {
        _destroying = true;
        OnStartDestroy.Raise();
    }
    Layout::OnDestroy();
}

}  // namespace screens::lootbox

#pragma once

#include <deque>
#include <functional>
#include <typeinfo>

#include "core/windows/CommonWindow.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"

namespace screens::windows {

/// The buttons of the main interface that open a window. A button opens the window listed for it, and shows only
/// while there is one.
enum class MainButton : int {
    None,
    ProductionShop,
    Prestige,
    Task,
    Managers,
    Store,
    Winery,
    AdsCompany,
    Quest,
    Fields
};

/// The game's windows, in the order the window service registers them on layer 0, each with what opens it: a
/// button of the main interface, a tap on a world object that carries a given trigger, or neither (the window is
/// opened by code). The application lists them; the interface scene binds each one and its window service
/// registers them. A window is bound as a single instance built when the interface scene starts.
class GameWindows {
public:
    struct Entry {
        const std::type_info* type = nullptr;
        std::function<void(engine::Container&)> bind;
        std::function<core::windows::CommonWindow&(engine::Container&)> resolve;
        MainButton button = MainButton::None;
        /// The trigger on a tapped world object that opens this window for that object; null when none does.
        std::function<core::windows::ShopTrigger*(engine::SceneObject&)> tapTrigger;
        /// The building panel: opening it brings the camera to its building, closing it zooms back out.
        bool buildingPanel = false;

        Entry& OpenedBy(MainButton opener) {
            button = opener;
            return *this;
        }
        template <class TTrigger>
        Entry& OpenedOnTap() {
            tapTrigger = [](engine::SceneObject& hit) -> core::windows::ShopTrigger* {
                return hit.GetComponent<TTrigger>();
            };
            return *this;
        }
        Entry& AsBuildingPanel() {
            buildingPanel = true;
            return *this;
        }
    };

    /// Lists `TWindow`, bound as itself.
    template <class TWindow>
    Entry& Add() {
        return Add<TWindow>([](engine::Container& container) { container.Bind<TWindow>().NonLazy(); });
    }
    /// Lists `TWindow` with a binding of its own, for a window that is bound with its helpers.
    template <class TWindow>
    Entry& Add(std::function<void(engine::Container&)> bind) {
        Entry& entry = _entries.emplace_back();
        entry.type = &typeid(TWindow);
        entry.bind = std::move(bind);
        entry.resolve = [](engine::Container& container) -> core::windows::CommonWindow& {
            return container.Resolve<TWindow>();
        };
        return entry;
    }

    const std::deque<Entry>& Entries() const { return _entries; }
    /// The window that `button` opens; null when none is listed, and the button is then hidden.
    const Entry* ForButton(MainButton button) const {
        for (const Entry& entry : _entries) {
            if (button != MainButton::None && entry.button == button) {
                return &entry;
            }
        }
        return nullptr;
    }

private:
    std::deque<Entry> _entries;
};

}  // namespace screens::windows

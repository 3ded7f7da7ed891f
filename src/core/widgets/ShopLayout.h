#pragma once

#include <string>
#include <vector>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace core::widgets {

/// The body of one tab of a tabbed window; every content shows and hides itself by switching its object.
class ITabContent {
public:
    virtual ~ITabContent() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The character that speaks for a tab, and what it says.
struct TalkingHeadSettings {
    std::string CloudText;
    engine::Ref<engine::SceneObject> TalkingHead;

    void Describe(engine::Fields& f) {
        f("CloudText", CloudText);
        f("TalkingHead", TalkingHead);
    }
};

/// One tab: its button, its content (a layout that is an `ITabContent`), its title and its talking head.
struct TabSettings {
    engine::Ref<layouts::Layout> tabContent;
    TalkingHeadSettings TalkingHead;
    engine::Ref<ButtonLayout> TabButton;
    std::string TabName;

    ITabContent* Content() const { return dynamic_cast<ITabContent*>(tabContent.Get()); }
    void Describe(engine::Fields& f) {
        f("tabContent", tabContent);
        f("TalkingHeadSettings", TalkingHead);
        f("TabButton", TabButton);
        f("TabName", TabName);
    }
};

/// A window of tabs of which one is shown at a time. It opens the first when it comes to life and then whichever
/// tab button is tapped; hidden, it keeps the last one opened.
class ShopLayout : public layouts::Layout {
public:
    /// Hides every tab, then shows the one at `index` with its selected button, talking head, cloud text and name
    /// (upper case, a line per word). An index past the tabs leaves them all hidden.
    void OpenTab(int index);
    int OpenedTab() const { return _openedTab; }
    const std::vector<TabSettings>& Tabs() const { return tabs; }

    void Describe(engine::Fields& f) override;
    void Awake() override;

private:
    std::vector<TabSettings> tabs;
    engine::Ref<engine::ui::Text> cloudText;
    engine::Ref<engine::ui::Text> tabName;
    int _openedTab = -1;
};

}  // namespace core::widgets

/*
 * Switches a window between tabs. Waking opens the first tab and wires each tab button to
 * `OpenTab`, which first turns everything off and then turns on the parts of the chosen tab.
 */
#include "core/widgets/ShopLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace core::widgets {

namespace {

// Makes "Gold Pack" into GOLD and PACK on two lines. The unsigned parameter matters, because
// `toupper` is undefined for negative character values.
std::string TitleOf(const std::string& name) {
    std::string title = name;
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return c == ' ' ? '\n' : static_cast<char>(std::toupper(c)); });
    return title;
}

}  // namespace

void ShopLayout::Describe(engine::Fields& f) {
    f("tabs", tabs);
    f("cloudText", cloudText);
    f("tabName", tabName);
}

void ShopLayout::Awake() {
    Layout::Awake();
    OpenTab(0);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (ButtonLayout* button = tabs[i].TabButton.Get()) {
            // The index is captured by value, so each button keeps its own tab number after the
            // loop moves on.
            button->AddOnClickListener(*this, [this, i] { OpenTab(static_cast<int>(i)); });
        }
    }
}

void ShopLayout::OpenTab(int index) {
    // All tabs are hidden before one is shown, so a talking head shared by two tabs ends up
    // visible.
    for (TabSettings& tab : tabs) {
        if (tab.TabButton) {
            tab.TabButton->SetSelected(false);
        }
        if (tab.TalkingHead.TalkingHead) {
            tab.TalkingHead.TalkingHead->SetActive(false);
        }
        if (ITabContent* content = tab.Content()) {
            content->Hide();
        }
    }
    // Leaving here keeps `_openedTab` at its former value, although nothing is shown.
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return;
    }
    TabSettings& tab = tabs[static_cast<std::size_t>(index)];
    _openedTab = index;
    if (ITabContent* content = tab.Content()) {
        content->Show();
    }
    if (tab.TabButton) {
        tab.TabButton->SetSelected(true);
    }
    if (tab.TalkingHead.TalkingHead) {
        tab.TalkingHead.TalkingHead->SetActive(true);
    }
    if (cloudText) {
        cloudText->SetText(tab.TalkingHead.CloudText);
    }
    if (tabName) {
        tabName->SetText(TitleOf(tab.TabName));
    }
}

}  // namespace core::widgets

/*
 * Looks dialogs up by key and prepares their phrases for display. GetPhrases asks the colour owner
 * for its hex digits and writes them into copies of the stored phrases, so a later colour change
 * affects the next call but not a queue already handed out.
 */
#include "game/tutorial/dialog/DialogsConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Describe.h"

namespace game::tutorial::dialog {

namespace {

constexpr std::string_view ColourTag = "<color1>";

// Clamping first keeps the result in 0 to 255, which is two hex digits: 0.5 gives 127.5, rounded
// to 128, written as "80".
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

std::deque<std::string> DialogConfig::GetPhrases(const IDialogColorOwner& colorOwner) const {
    const std::string opening = "<color=#" + colorOwner.GetHexColor1() + ">";
    std::deque<std::string> phrases;
    for (std::string phrase : _phrases) {
        // The search resumes behind the inserted tag. In "a<color1>b" the match at 1 becomes 15
        // characters long, so the next search starts at 16, on the "b".
        for (std::size_t at = phrase.find(ColourTag); at != std::string::npos;
             at = phrase.find(ColourTag, at + opening.size())) {
            phrase.replace(at, ColourTag.size(), opening);
        }
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

const DialogConfig* DialogsConfigSO::Find(const std::string& key) const {
    const auto found = std::find_if(_dialogConfigs.begin(), _dialogConfigs.end(),
                                    [&](const DialogConfig& dialog) { return dialog.GetKey() == key; });
    // Points into the stored list, so SetDialogs makes it invalid.
    return found == _dialogConfigs.end() ? nullptr : &*found;
}

std::string DialogsConfigSO::GetHexColor1() const {
    constexpr const char* Digits = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {_color1.x, _color1.y, _color1.z}) {
        const int value = Channel(channel);
        hex += Digits[value / 16];
        hex += Digits[value % 16];
    }
    return hex;
}

void DialogsConfigSO::Describe(engine::Fields& f) {
    f("_dialogConfigs", _dialogConfigs);
    engine::ui::DescribeColour(f, "_color1", _color1);
    f("ViewTemplate", _viewTemplate);
}

}  // namespace game::tutorial::dialog

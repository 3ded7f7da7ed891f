/*
 * Turns a quest's config and progress into the title, the progress text and the bar value that the
 * quest widgets show. For a title, the config's Accept calls the visitor method for its kind,
 * which adds that kind's tags; the target value is then added for every kind, and the name's own
 * Format fills them in.
 */
#include "screens/quests/QuestTexts.h"

#include <algorithm>
#include <cctype>

#include "game/quests/GameQuestTrackers.h"

namespace screens::quests {

using namespace game::quests;

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The tags a title takes from its quest's kind; a kind with none adds nothing.
class TitleTags : public IQuestConfigVisitor {
public:
    // Keeps references only, so the tag list, interpreter and formatter must outlive the visitor.
    // It is used within a single GetFormattedTitleText call.
    TitleTags(std::vector<std::pair<std::string, std::string>>& tags, const IResourceNameInterpreter& interpreter,
              const core::formatting::DoubleExtensions& format)
        : _tags(tags), _interpreter(interpreter), _format(format) {}

    void OnQuest(const QuestConfig& /*quest*/) override {}
    void OnWarehouse(const WarehouseTrackingQuestConfig& quest) override {
        _tags.emplace_back("{resource}", _interpreter.GetName(quest.ResourceConfig()));
    }
    void OnProductionLevel(const ProductionLevelQuestConfig& quest) override {
        _tags.emplace_back("{prodName}", quest.ProductionConfig().Name());
    }
    void OnManagerLevel(const ManagerLevelQuestConfig& quest) override {
        _tags.emplace_back("{type}", Lower(SectionTypeText(quest.ManagerSectionMask())));
        _tags.emplace_back("{level}", std::to_string(quest.Level()));
        // This is the same target value that every title also gets as {value}, but in the general
        // format instead of the big-number one.
        _tags.emplace_back("{count}", _format.FormatGeneral(quest.TargetValue()));
    }
    void OnTransport(const TransportQuestConfig& quest) override {
        const std::string type = Lower(TransportTypeText(quest.TransportTypeMask()));
        _tags.emplace_back("{type}", type);
        // The plural is just the lower-case name with an "s", so "Van" would give "van" and
        // "vans". A name with an irregular plural would come out wrong.
        _tags.emplace_back("{typePlural}", type + "s");
    }

private:
    std::vector<std::pair<std::string, std::string>>& _tags;
    const IResourceNameInterpreter& _interpreter;
    const core::formatting::DoubleExtensions& _format;
};

}  // namespace

// Works on a copy, so the config keeps its name: "old_wine" is returned as "old wine".
std::string ResourceNameInterpreter::GetName(const core::resources::IResourceConfig& resource) const {
    std::string name = resource.GetName();
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string GetFormattedTitleText(const QuestConfig& config, const IResourceNameInterpreter& interpreter,
                                  const core::formatting::DoubleExtensions& format) {
    std::vector<std::pair<std::string, std::string>> tags;
    TitleTags kindTags(tags, interpreter, format);
    config.Accept(kindTags);
    // Added outside the visitor, so a quest kind without tags of its own can still show its
    // target.
    tags.emplace_back("{value}", format.FormatBigNum(config.TargetValue(), 1));
    return config.Metadata().Name.Format(tags);
}

std::string ProgressText(const ReadOnlyQuestProgress& progress, const core::formatting::DoubleExtensions& format) {
    // The current value is capped at the target: 12 against a target of 10 reads as 10 of 10.
    return format.FormatGeneral(std::min(progress.CurrentValue(), progress.TargetValue())) + "/" +
           format.FormatGeneral(progress.TargetValue());
}

float ProgressValue(const ReadOnlyQuestProgress& progress) {
    // A target of zero gives an empty bar and avoids dividing by zero. Unlike the text, the
    // quotient is not capped here.
    return progress.TargetValue() == 0 ? 0.0F : static_cast<float>(progress.CurrentValue() / progress.TargetValue());
}

}  // namespace screens::quests

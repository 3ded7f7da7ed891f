/*
 * Fills one shop tab with manager cards grouped into sections. Inject passes the services to
 * Construct, and Start then runs Fill, which sorts the managers, drops those outside the tab's
 * types and asks SectionOf for the section each card belongs in. SectionOf builds a section on
 * first need and remembers it in _sections, so later managers of that type join it.
 */
#include "screens/managers/ManagerShopContent.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "screens/managers/ManagerCardLayouts.h"

namespace screens::managers {

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The parameter is unsigned char because std::toupper has undefined behaviour for negative
    // values other than EOF, which a plain char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

void ManagerShopContent::Describe(engine::Fields& f) {
    f("_cardTemplate", _cardTemplate);
    f("_sectionTemplate", _sectionTemplate);
    f("drawTypes", drawTypes);
}

void ManagerShopContent::Inject(engine::Container& container) {
    Construct(container.Resolve<core::layouts::ILayoutBuilderService>(),
              container.Resolve<game::managers::ManagersContainer>());
}

void ManagerShopContent::Construct(core::layouts::ILayoutBuilderService& layoutBuilder,
                                   game::managers::ManagersContainer& managers) {
    _layoutBuilder = &layoutBuilder;
    _managers = &managers;
}

void ManagerShopContent::Fill() {
    // Leaving before _filled is set means a call made too early, without services or templates,
    // does not use up the single fill.
    if (_filled || !_layoutBuilder || !_managers || !_cardTemplate || !_sectionTemplate) {
        return;
    }
    _filled = true;
    // The sort works on a copy, so the container keeps its own order; being stable, it leaves
    // managers of equal SortOrder in that order.
    std::vector<game::managers::ManagersContainerData> sorted = _managers->ManagersData();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.Config->Metadata().SortOrder < b.Config->Metadata().SortOrder;
    });
    for (const game::managers::ManagersContainerData& data : sorted) {
        const game::managers::SectionType type = data.Config->Metadata().Type;
        // The type is tested as a bit mask: a manager stays only if drawTypes contains its every
        // bit. With drawTypes 5, type 1 leaves 0 and is kept, while type 2 leaves 2 and is
        // skipped.
        if ((static_cast<int>(type) & ~drawTypes) != 0) {
            continue;
        }
        // Asked for only after the filter, so a section with no manager in this tab is not built.
        ManagerSectionLayout& section = SectionOf(type);
        // A section without an item container takes the cards directly.
        core::layouts::ILayout& parent =
            section.ItemContainer() ? static_cast<core::layouts::ILayout&>(*section.ItemContainer()) : section;
        auto* card = _layoutBuilder->BuildLayout<ManagerCardItemLayout>(parent, *_cardTemplate);
        if (!card) {
            throw std::runtime_error("the manager card template " + _cardTemplate->Path() +
                                     " has no ManagerCardItemLayout at its root");
        }
        card->Initialize(*data.Model, *data.Config, DrawType::ShopItem);
    }
}

ManagerSectionLayout& ManagerShopContent::SectionOf(game::managers::SectionType type) {
    // A remembered section counts only while its reference still holds; otherwise a new one is
    // built and replaces the entry.
    if (auto found = _sections.find(type); found != _sections.end() && found->second) {
        return *found->second;
    }
    auto* section = _layoutBuilder->BuildLayout<ManagerSectionLayout>(*this, *_sectionTemplate);
    if (!section) {
        throw std::runtime_error("the manager section template " + _sectionTemplate->Path() +
                                 " has no ManagerSectionLayout at its root");
    }
    section->SetHeader(Upper(game::managers::ToString(type)) + SectionTitleSuffix);
    _sections[type] = section;
    return *section;
}

}  // namespace screens::managers

#pragma once

#include <string>

#include "core/layouts/ILayoutBuilderService.h"
#include "engine/scene/SceneTemplate.h"
#include "game/transport/TransportSystemModel.h"
#include "game/tutorial/FTUEContainer.h"
#include "screens/shop/TransportItemLayouts.h"

namespace screens::shop {

/// The row templates of the transport tab.
struct TransportRowTemplates {
    const engine::SceneTemplate& truckInfo;
    const engine::SceneTemplate& truckUpgrade;
    const engine::SceneTemplate& header;
    const engine::SceneTemplate& loaderUpgrade;
};

/// Builds the rows of one transport system: a header, then for trucks an information row and an upgrade row, for
/// loaders an upgrade row. An upgrade row's button is the tutorial's target under the system's key.
class TransportItemLayoutFactory {
public:
    static constexpr const char* TruckTitle = "Truck";
    static constexpr const char* LoaderTitle = "Loader";

    TransportItemLayoutFactory(core::layouts::ILayoutBuilderService& layoutBuilder, TransportRowTemplates templates,
                               game::tutorial::FTUEContainer* ftueContainer)
        : _layoutBuilder(layoutBuilder), _templates(templates), _ftueContainer(ftueContainer) {}

    /// Nothing for a kind other than trucks and loaders.
    void Create(game::transport::TransportSystemModel& model, core::layouts::ILayout& parent);
    core::layouts::ILayout& CreateHeaderLayout(const std::string& title, const std::string& description,
                                               core::layouts::ILayout& parent);
    /// A copy of `source` under `parent`, filled from `model`; with a key, its first button becomes a focus target.
    template <class T>
    T& CreateItemLayout(const engine::SceneTemplate& source, game::transport::TransportSystemModel& model,
                        core::layouts::ILayout& parent, const std::string& focusKey) {
        T* row = _layoutBuilder.BuildLayout<T>(parent, source);
        if (row == nullptr) {
            throw std::runtime_error("the transport row template " + source.Path() + " has no row of its kind");
        }
        row->Initialize(model);
        if (!focusKey.empty()) {
            AddFocus(*row, focusKey);
        }
        return *row;
    }

private:
    void AddFocus(TransportItemLayout& row, const std::string& focusKey);

    core::layouts::ILayoutBuilderService& _layoutBuilder;
    TransportRowTemplates _templates;
    game::tutorial::FTUEContainer* _ftueContainer;
};

}  // namespace screens::shop

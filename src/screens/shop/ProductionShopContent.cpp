/*
 * Builds the shop's production rows and sets up the container bindings they depend on. The
 * installer binds the template, the content and the presenter; the presenter's Initialize then
 * creates a row for each known model and listens for additions. Both paths go through
 * CreateItemLayout, so early and late rows are set up alike.
 */
#include "screens/shop/ProductionShopContent.h"

#include <stdexcept>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::shop {

void ProductionShopContentPresenter::Initialize() {
    for (const auto& model : _models.SortedListItems()) {
        CreateItemLayout(model);
    }
    _models.OnValueAdd().Subscribe(
        *this, [this](const std::shared_ptr<game::production::ProductionModel>& model) { CreateItemLayout(model); });
}

ProductionItemLayout& ProductionShopContentPresenter::CreateItemLayout(
    const std::shared_ptr<game::production::ProductionModel>& model) {
    auto* item = _layoutBuilder.BuildLayout<ProductionItemLayout>(_root, _itemTemplate.source);
    if (item == nullptr) {
        throw std::runtime_error("the production row template " + _itemTemplate.source.Path() +
                                 " has no ProductionItemLayout at its root");
    }
    item->Initialize(model, _ftueContainer);
    return *item;
}

void ProductionShopContentInstaller::Describe(engine::Fields& f) {
    f("_layout", _layout);
    f("_template", _template);
}

void ProductionShopContentInstaller::InstallBindings(engine::Container& container) {
    // Checked before the first binding, because both references are dereferenced below.
    if (!_layout || !_template) {
        throw engine::InjectionError("ProductionShopContentInstaller on " + engine::ScenePath(Object()) +
                                     " needs its content and its row template");
    }
    // The bound value holds a reference to the template and not a copy, so the template must
    // outlive the presenter.
    container.Bind<ProductionItemTemplate>().FromValue(ProductionItemTemplate{*_template});
    container.Bind<ProductionShopContent>().FromInstance(*_layout);
    // The content holds no reference to its presenter, so NonLazy gets it created without being
    // asked for.
    container.Bind<ProductionShopContentPresenter>().NonLazy();
}

}  // namespace screens::shop

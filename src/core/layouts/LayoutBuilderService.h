/*
 * Declares the service that joins layout creation to attachment: the factory supplies the layout,
 * and the diagnostics receive the context of a failure before it is rethrown.
 */
#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/LayoutFactory.h"

namespace core::layouts {

class LayoutBuilderService : public ILayoutBuilderService {
public:
    ENGINE_INJECT(LayoutBuilderService(LayoutFactory& layoutFactory, engine::Diagnostics& diagnostics));

    using ILayoutBuilderService::BuildLayout;
    using ILayoutBuilderService::BuildLayoutOfType;
    ILayout& BuildLayout(ILayout& rootLayout, const engine::SceneTemplate& source) override;
    ILayout& BuildLayoutOfType(ILayout& rootLayout, const std::type_info& type, const std::string& style) override;

private:
    // Held by reference, so the factory must outlive this service.
    LayoutFactory& _layoutFactory;
    engine::Diagnostics& _diagnostics;
};

}  // namespace core::layouts

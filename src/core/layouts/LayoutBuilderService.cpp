/*
 * Builds a layout and hangs it under a given root, either from a template or from a layout type
 * plus style name. Both paths ask the factory for the layout, treat null as an error and append
 * the result to the root. Failures are logged with the request's details and then rethrown, so
 * callers get either an attached layout or an exception.
 */
#include "core/layouts/LayoutBuilderService.h"

#include <stdexcept>

#include "engine/assets/TypeRegistry.h"

namespace core::layouts {

LayoutBuilderService::LayoutBuilderService(LayoutFactory& layoutFactory, engine::Diagnostics& diagnostics)
    : _layoutFactory(layoutFactory), _diagnostics(diagnostics) {}

ILayout& LayoutBuilderService::BuildLayout(ILayout& rootLayout, const engine::SceneTemplate& source) {
    try {
        ILayout* layout = _layoutFactory.CreateCopy(source);
        // Thrown inside the try on purpose: a null result is logged with the root and template
        // like any other failure.
        if (layout == nullptr) {
            throw std::runtime_error("the template " + source.Path() + " has no layout at its root");
        }
        rootLayout.AppendChildElement(*layout);
        return *layout;
    } catch (const std::exception& error) {
        _diagnostics.Log(error.what());
        _diagnostics.Log("Root: " + rootLayout.GetSceneObject().Name() + "\t");
        _diagnostics.Log("Template: " + source.Path() + "\t");
        throw;
    }
}

ILayout& LayoutBuilderService::BuildLayoutOfType(ILayout& rootLayout, const std::type_info& type,
                                                 const std::string& style) {
    try {
        ILayout* layout = _layoutFactory.Create(type, style);
        if (layout == nullptr) {
            throw std::runtime_error("no style \"" + style + "\" for this layout type");
        }
        // Appending stays within the try, so an exception from the root's side is reported with
        // the same context.
        rootLayout.AppendChildElement(*layout);
        return *layout;
    } catch (const std::exception& error) {
        _diagnostics.Log(error.what());
        _diagnostics.Log("Type: " + engine::TypeNameOf(type));
        _diagnostics.Log("Root: " + rootLayout.GetSceneObject().Name() + "\t");
        _diagnostics.Log("Style: " + style + "\t");
        throw;
    }
}

}  // namespace core::layouts

#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/resources/ResourceConfig.h"

namespace screens::store {

/// What a purchase button says; its kind also decides the button's look.
class ITextModel {
public:
    virtual ~ITextModel() = default;
    virtual std::string GetText() const = 0;
};

class TextModel : public ITextModel {
public:
    explicit TextModel(std::string text) : Text(std::move(text)) {}
    std::string GetText() const override { return Text; }

    std::string Text;
};

class SoonTextModel : public TextModel {
public:
    SoonTextModel() : TextModel("Soon") {}
};

class OpenTextModel : public TextModel {
public:
    OpenTextModel() : TextModel("Open") {}
};

class GetTextModel : public TextModel {
public:
    GetTextModel() : TextModel("GET") {}
};

class FreeTextModel : public TextModel {
public:
    FreeTextModel() : TextModel("Free") {}
};

/// A price: its amount, shortened, or "Free" when it is next to nothing; the resource gives the icon.
class ResourceTextModel : public TextModel {
public:
    ResourceTextModel(const core::resources::IResourceConfig& resource, double value,
                      const core::formatting::DoubleExtensions& format)
        : TextModel(value < 0.01 ? "Free" : format.FormatBigNum(value, 1)), _resource(resource) {}

    const core::resources::IResourceConfig& Resource() const { return _resource; }

private:
    const core::resources::IResourceConfig& _resource;
};

}  // namespace screens::store

#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/resources/ResourceConfig.h"

namespace screens::store {

/// The look a purchase button takes when it is bound: yellow for a price, grey for what cannot be had, green else.
enum class ButtonFace { Green, Yellow, Grey };

/// What a purchase button says; its kind also decides the button's look.
class ITextModel {
public:
    virtual ~ITextModel() = default;
    virtual std::string GetText() const = 0;
    virtual ButtonFace Face() const { return ButtonFace::Green; }
    /// The resource of the price it shows, whose icon stands beside it; null for words.
    virtual const core::resources::IResourceConfig* PriceResource() const { return nullptr; }
    /// Whether the button is then green while its payment can be made and grey while it cannot.
    virtual bool FollowsAvailability() const { return false; }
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
    ButtonFace Face() const override { return ButtonFace::Grey; }
};

class OpenTextModel : public TextModel {
public:
    OpenTextModel() : TextModel("Open") {}
    bool FollowsAvailability() const override { return true; }
};

class GetTextModel : public TextModel {
public:
    GetTextModel() : TextModel("GET") {}
};

class FreeTextModel : public TextModel {
public:
    FreeTextModel() : TextModel("Free") {}
    bool FollowsAvailability() const override { return true; }
};

/// A price: its amount, shortened, or "Free" when it is next to nothing; the resource gives the icon.
class ResourceTextModel : public TextModel {
public:
    ResourceTextModel(const core::resources::IResourceConfig& resource, double value,
                      const core::formatting::DoubleExtensions& format)
        : TextModel(value < 0.01 ? "Free" : format.FormatBigNum(value, 1)), _resource(resource) {}

    const core::resources::IResourceConfig& Resource() const { return _resource; }
    ButtonFace Face() const override { return ButtonFace::Yellow; }
    const core::resources::IResourceConfig* PriceResource() const override { return &_resource; }
    bool FollowsAvailability() const override { return true; }

private:
    const core::resources::IResourceConfig& _resource;
};

}  // namespace screens::store

#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/resources/ResourceConfig.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens::orders::layouts {

/// The amount text every order panel shows: shortened at one decimal ("1.5K").
std::string AmountText(const core::formatting::DoubleExtensions& format, double value);

/// An icon and a text: a row of a storage panel, a reward, a wanted good.
class ResourceLayout : public core::layouts::Layout {
public:
    void SetIcon(std::string sprite);
    virtual void SetText(std::string text);

    void Describe(engine::Fields& f) override;

    engine::Ref<engine::ui::Image> IconResource;
    engine::Ref<engine::ui::Text> TextResource;
};

/// One reward slot: a resource's icon and amount, or a lootbox's picture alone.
class OrderResourceRootLayout : public core::layouts::Layout {
public:
    void SetResource(const core::resources::IResourceConfig& config, double value);
    void SetActive(bool active) { SetSceneObjectActive(active); }
    void SetLootboxSprite(std::string sprite);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<ResourceLayout> _resourceLayout;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The reward slot that soft currency usually fills.
class OrderVolumeRootLayout : public OrderResourceRootLayout {};
/// The reward slot that manager coins usually fill.
class SpectaclesRootLayout : public OrderResourceRootLayout {};

/// A countdown: minutes and seconds, never hours.
class TimeLayout : public core::layouts::Layout {
public:
    /// "2m 5s " for 125 seconds: the minutes and seconds of the span, each with its letter and a blank.
    void SetTime(double seconds);
    static std::string Text(double seconds);

    void Describe(engine::Fields& f) override { f("_text", _text); }

private:
    engine::Ref<engine::ui::Text> _text;
};

/// A text with an optional resource row beneath it; the row starts switched off, unless a value came before the
/// layout woke (a panel filled while its window is being built).
class OrderDialogLayout : public core::layouts::Layout {
public:
    void SetValue(std::string text, const core::resources::IResourceConfig* config, double value);
    void SetDialog(std::string text);

    void Awake() override;
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::ui::Text> _textDialog;
    engine::Ref<ResourceLayout> _resourceLayout;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
    bool _valueSet = false;
};

}  // namespace screens::orders::layouts

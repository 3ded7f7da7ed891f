#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/IActionCommand.h"
#include "core/KeyHolder.h"
#include "core/clock/Time.h"

namespace screens::sidepanel {

/// The pictures of a slot: its icon, a background and a caption under the icon; the background and the caption may
/// be empty (the template's own then stay).
struct SlotSprites {
    std::string Sprite;
    std::string BgSprite;
    std::string Caption;
};

/// The three kinds of slot, each with its own creation model, container, controller and view template. Code that
/// treats a kind apart asks the creation model's or the slot's `Kind()`.
enum class SlotKind { Button, Time, ButtonTime };

/// What a feature hands the side panel to make a slot: the slot's key and pictures, and the kind of slot it makes.
class ISlotCreationModel {
public:
    virtual ~ISlotCreationModel() = default;
    /// The kind of slot the model makes: each kind's own model below declares it, and a class derived from one
    /// keeps it; any other model has none, and the panel refuses it.
    virtual std::optional<SlotKind> Kind() const = 0;
    virtual const SlotSprites& GetSlotSprites() const = 0;
    virtual void SetSlotSprites(SlotSprites sprites) = 0;
    virtual const core::KeyHolder& GetSlotKeyHolder() const = 0;
    virtual void SetSlotKeyHolder(core::KeyHolder keyHolder) = 0;
};

class SlotCreationModel : public ISlotCreationModel {
public:
    explicit SlotCreationModel(core::KeyHolder keyHolder) : _slotKeyHolder(std::move(keyHolder)) {}

    std::optional<SlotKind> Kind() const override { return std::nullopt; }
    const SlotSprites& GetSlotSprites() const override { return _slotSprites; }
    void SetSlotSprites(SlotSprites sprites) override { _slotSprites = std::move(sprites); }
    const core::KeyHolder& GetSlotKeyHolder() const override { return _slotKeyHolder; }
    void SetSlotKeyHolder(core::KeyHolder keyHolder) override { _slotKeyHolder = std::move(keyHolder); }

private:
    SlotSprites _slotSprites;
    core::KeyHolder _slotKeyHolder;
};

/// A slot that runs a command when tapped, until its owner removes it.
class ButtonSlotCreationModel : public SlotCreationModel {
public:
    using SlotCreationModel::SlotCreationModel;
    std::optional<SlotKind> Kind() const final { return SlotKind::Button; }
    std::shared_ptr<core::IActionCommand> OnClickCommand;
};

/// A slot that shows the share of its time left and removes itself when the time is up. An empty start counts
/// from now; a saved one lets a slot restored after a restart show what is really left.
class TimeSlotCreationModel : public SlotCreationModel {
public:
    using SlotCreationModel::SlotCreationModel;
    std::optional<SlotKind> Kind() const final { return SlotKind::Time; }
    float Duration = 999;
    std::shared_ptr<core::clock::Time> StartTime = std::make_shared<core::clock::Time>();
};

/// A tappable slot that shows the time left as text; with no duration it counts nothing and stays.
class ButtonTimeSlotCreationModel : public SlotCreationModel {
public:
    using SlotCreationModel::SlotCreationModel;
    std::optional<SlotKind> Kind() const final { return SlotKind::ButtonTime; }
    std::shared_ptr<core::IActionCommand> OnClickCommand;
    float Duration = 999;
    std::shared_ptr<core::clock::Time> StartTime = std::make_shared<core::clock::Time>();
};

}  // namespace screens::sidepanel

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/IActionCommand.h"
#include "core/windows/BaseCommonUIService.h"
#include "core/windows/WindowContext.h"
#include "engine/container/Inject.h"
#include "game/boosters/BoosterController.h"

namespace screens::boosters {

/// What every booster popup is opened with: the booster it offers.
class BoosterWindowContext : public core::windows::WindowContext {
public:
    explicit BoosterWindowContext(game::boosters::IBoosterController& boosterController)
        : core::windows::WindowContext(nullptr), BoosterController(boosterController) {}

    game::boosters::IBoosterController& BoosterController;
};

/// The booster popups by the name a configuration gives as `WindowType`: a configuration names a class by text,
/// so the names are listed here with the window each opens.
class BoosterWindowTable {
public:
    using Opener =
        std::function<void(core::windows::BaseCommonUIService&, std::shared_ptr<core::windows::WindowContext>)>;

    BoosterWindowTable();

    /// Throws `std::out_of_range` for a name no popup has.
    const Opener& Find(const std::string& windowType) const;
    bool Has(const std::string& windowType) const { return _openers.contains(windowType); }

private:
    template <class TWindow>
    void Add(const std::string& name) {
        _openers[name] = [](core::windows::BaseCommonUIService& service,
                            std::shared_ptr<core::windows::WindowContext> context) {
            service.OpenWindow<TWindow>(std::move(context), 0);
        };
    }

    std::map<std::string, Opener> _openers;
};

/// Opens a given window with a given context, on layer 0, as often as it is run.
class OpenWindowCommand : public core::IActionCommand {
public:
    OpenWindowCommand(std::string windowFactoryType, core::windows::BaseCommonUIService& commonUIService,
                      const BoosterWindowTable& table, std::shared_ptr<core::windows::WindowContext> windowContext)
        : _windowFactoryType(std::move(windowFactoryType)),
          _commonUIService(commonUIService),
          _table(table),
          _windowContext(std::move(windowContext)) {}

    void Execute() override { _table.Find(_windowFactoryType)(_commonUIService, _windowContext); }

private:
    std::string _windowFactoryType;
    core::windows::BaseCommonUIService& _commonUIService;
    const BoosterWindowTable& _table;
    std::shared_ptr<core::windows::WindowContext> _windowContext;
};

/// Makes the commands of the booster slots.
class OpenWindowCommandFactory {
public:
    ENGINE_INJECT(OpenWindowCommandFactory(core::windows::BaseCommonUIService& commonUIService,
                                           BoosterWindowTable& table))
        : _commonUIService(commonUIService), _table(table) {}

    std::shared_ptr<core::IActionCommand> Create(const std::string& windowType,
                                                 std::shared_ptr<core::windows::WindowContext> context) {
        return std::make_shared<OpenWindowCommand>(windowType, _commonUIService, _table, std::move(context));
    }

private:
    core::windows::BaseCommonUIService& _commonUIService;
    BoosterWindowTable& _table;
};

}  // namespace screens::boosters

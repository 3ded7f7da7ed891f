#pragma once

#include <filesystem>
#include <string>

#include "core/clock/TimeService.h"
#include "engine/container/Container.h"

namespace app {

/// The engine's services, bound in the project-wide container as the instances the engine owns.
class EngineInstaller : public engine::IInstaller {
public:
    explicit EngineInstaller(engine::EngineServices& services) : _services(services) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::EngineServices& _services;
};

/// Everything the project-wide container holds, bound in the order of start-up: constructors do real work, so this
/// order is the order in which the game starts. Features add their rows here as they arrive, in their place.
class ServiceInstaller : public engine::IInstaller {
public:
    static constexpr const char* ScenesConfigPath = "Configs/ScenesConfig";

    /// Services that keep files of their own put them in `saveDir`, beside the preferences store; views write
    /// their numbers with `decimalSeparator` and `minusSign`, the device culture's.
    ServiceInstaller(core::clock::TimeSettings timeSettings, std::filesystem::path saveDir,
                     std::string decimalSeparator = ".", std::string minusSign = "-")
        : _timeSettings(std::move(timeSettings)),
          _saveDir(std::move(saveDir)),
          _decimalSeparator(std::move(decimalSeparator)),
          _minusSign(std::move(minusSign)) {}
    void InstallBindings(engine::Container& container) override;

private:
    core::clock::TimeSettings _timeSettings;
    std::filesystem::path _saveDir;
    std::string _decimalSeparator;
    std::string _minusSign;
};

}  // namespace app

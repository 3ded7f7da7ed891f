#pragma once

#include <string>

#include "game/tutorial/config/ScenarioConfig.h"

namespace game::tutorial::config {

/// A step that names a focus key or a dialog key.
class KeyedStepConfig : public ScenarioStepConfig {
public:
    std::string key;
    void Describe(engine::Fields& f) override {
        ScenarioStepConfig::Describe(f);
        f("key", key);
    }
};

/// Camera to the object under the key.
class CameraStep : public KeyedStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.ActionFocusCamera(key); }
};

/// The dialog with the key.
class DialogStep : public KeyedStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.ActionDialog(key); }
};

/// The finger on the object under the key, until it is tapped.
class FingerStep : public KeyedStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.ActionFocusFinger(key); }
};

/// Until some object holds the key.
class WaitForFocusStep : public KeyedStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.WaitForFocusAppear(key); }
};

/// A design event with the label.
class EventStep : public ScenarioStepConfig {
public:
    std::string label;
    void Describe(engine::Fields& f) override {
        ScenarioStepConfig::Describe(f);
        f("label", label);
    }
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.ActionAnalytic(label); }
};

/// Every window of the layer closed.
class CloseWindowsStep : public ScenarioStepConfig {
public:
    int layer = 0;
    void Describe(engine::Fields& f) override {
        ScenarioStepConfig::Describe(f);
        f("layer", layer);
    }
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.ActionCloseWindows(layer); }
};

/// Until any window closes.
class WaitWindowCloseStep : public ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.WaitForSomeWindowClose(); }
};

/// The done mark, written here already.
class BackupStep : public ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext&) const override { factory.Backup(); }
};

/// Asks the game for the first field, as a new game's first lesson does.
class BuyFieldStep : public ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, ScenarioBuildContext& context) const override;
};

}  // namespace game::tutorial::config

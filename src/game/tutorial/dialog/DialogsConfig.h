#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/IKeyHolder.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"

namespace game::tutorial::dialog {

/// Whoever knows the colour that "<color1>" in a phrase stands for.
class IDialogColorOwner {
public:
    virtual ~IDialogColorOwner() = default;
    /// Six upper-case hexadecimal digits of red, green and blue, without '#' or alpha.
    virtual std::string GetHexColor1() const = 0;
};

/// One dialog: its key and the phrases it shows in turn.
class DialogConfig : public core::IKeyHolder {
public:
    DialogConfig() = default;
    DialogConfig(std::string key, std::vector<std::string> phrases)
        : _key(std::move(key)), _phrases(std::move(phrases)) {}

    std::string GetKey() const override { return _key; }
    /// The phrases in order, each "<color1>" turned into the colour's opening tag.
    std::deque<std::string> GetPhrases(const IDialogColorOwner& colorOwner) const;
    const std::vector<std::string>& RawPhrases() const { return _phrases; }

    void Describe(engine::Fields& f) {
        f("_key", _key);
        f("_phrases", _phrases);
    }

private:
    std::string _key;
    std::vector<std::string> _phrases;
};

/// Every dialog of the tutorial, the highlight colour its phrases use and the template of the speech panel.
class DialogsConfigSO : public engine::Asset, public IDialogColorOwner {
public:
    static constexpr const char* ConfigPath = "Configs/Tutorial/Dialogs";

    const std::vector<DialogConfig>& DialogConfigs() const { return _dialogConfigs; }
    /// The first dialog with the key (exact case), or null.
    const DialogConfig* Find(const std::string& key) const;
    std::string GetHexColor1() const override;
    const glm::vec4& Color1() const { return _color1; }
    const engine::SceneTemplate* ViewTemplate() const { return _viewTemplate.Get(); }

    void SetDialogs(std::vector<DialogConfig> dialogs, glm::vec4 color1, engine::SceneTemplate* viewTemplate) {
        _dialogConfigs = std::move(dialogs);
        _color1 = color1;
        _viewTemplate = engine::AssetRef<engine::SceneTemplate>(viewTemplate);
    }
    void Describe(engine::Fields& f) override;

private:
    std::vector<DialogConfig> _dialogConfigs;
    glm::vec4 _color1{1.0F};
    engine::AssetRef<engine::SceneTemplate> _viewTemplate;
};

}  // namespace game::tutorial::dialog

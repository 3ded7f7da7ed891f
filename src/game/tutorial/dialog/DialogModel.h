#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"

namespace game::tutorial::dialog {

/// What a dialog step follows of a dialog: its end, and the tap that asks for the next phrase.
class IDialogModel {
public:
    virtual ~IDialogModel() = default;
    virtual engine::Event<>& OnDispose() = 0;
    virtual engine::Event<std::string>& OnNextPhrase() = 0;
    virtual void OnClick() = 0;
};

/// The phrases of one showing of a dialog. Each call of `OnClick` hands out the next phrase; with none left, a
/// dialog that hides itself ends (its listeners dispose the view and move the lesson on), and one that does not
/// ignores the tap. It stays alive until its own notification has returned, whoever lets go of it meanwhile.
class DialogModel : public IDialogModel, public std::enable_shared_from_this<DialogModel> {
public:
    DialogModel(std::deque<std::string> phrases, bool autoHide) : _autoHide(autoHide), _phrases(std::move(phrases)) {}

    engine::Event<>& OnDispose() override { return _onDispose; }
    engine::Event<std::string>& OnNextPhrase() override { return _onNextPhrase; }
    void OnClick() override;
    void Dispose() { _onDispose.Raise(); }
    std::size_t PhrasesLeft() const { return _phrases.size(); }

private:
    engine::Event<> _onDispose;
    engine::Event<std::string> _onNextPhrase;
    bool _autoHide;
    std::deque<std::string> _phrases;
};

}  // namespace game::tutorial::dialog

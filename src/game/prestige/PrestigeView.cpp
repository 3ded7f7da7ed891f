/*
 * Turns the prestige record into what the scene shows. PrestigeViewService hears of a record
 * change, asks the model for the view level and passes it to PrestigeView, which shows its own
 * preset and then hands the same index to its sub-views. The installer binds the view and creates
 * the service.
 */
#include "game/prestige/PrestigeView.h"

#include "engine/scene/RefField.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Transform.h"

namespace game::prestige {

void PrestigePreset::Describe(engine::Fields& f) {
    f("_gameObjects", _gameObjects);
    f("_storage", _storage);
    f("_storagePoint", _storagePoint);
}

void PrestigePreset::Show() {
    for (auto& object : _gameObjects) {
        if (object) {
            object->SetActive(true);
        }
    }
    MoveStorage();
}

void PrestigePreset::Hide() {
    for (auto& object : _gameObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    // Hiding moves the storage object too, so its final place is that of the preset handled last.
    MoveStorage();
}

void PrestigePreset::MoveStorage() {
    if (_storage && _storagePoint) {
        _storage->GetTransform().SetPosition(_storagePoint->GetTransform().Position());
    }
}

void BasePrestigeView::Describe(engine::Fields& f) { f("_presets", _presets); }

void BasePrestigeView::ShowPreset(int index) {
    // Hiding comes first because presets may share objects and the storage: the chosen one must
    // have the last word. An index out of range, such as 3 with three presets, leaves all of them
    // hidden.
    for (auto& preset : _presets) {
        if (preset) {
            preset->Hide();
        }
    }
    if (index >= 0 && index < Count() && _presets[static_cast<std::size_t>(index)]) {
        _presets[static_cast<std::size_t>(index)]->Show();
    }
}

void PrestigeView::Describe(engine::Fields& f) {
    BasePrestigeView::Describe(f);
    f("_subPrestigeViews", _subPrestigeViews);
}

void PrestigeView::ShowPreset(int index) {
    BasePrestigeView::ShowPreset(index);
    for (auto& view : _subPrestigeViews) {
        if (view) {
            view->ShowPreset(index);
        }
    }
}

void PrestigeView::ShowNext() {
    // With three looks, index 2 gives (2 + 1) % 3 = 0. The count check avoids a modulo by zero.
    Index = Count() > 0 ? (Index + 1) % Count() : 0;
    ShowPreset(Index);
}

PrestigeViewService::PrestigeViewService(PrestigeModel& prestigeModel, PrestigeView& view)
    : _prestigeModel(prestigeModel), _view(view) {
    _prestigeModel.AddListener(*this, [this](const std::shared_ptr<PrestigeData>& data) {
        // A null record shows the look of a default PrestigeData.
        _view.ShowPreset(_prestigeModel.GetViewLevel(data ? *data : PrestigeData()));
    });
}

void PrestigeInstaller::InstallBindings(engine::Container& container) {
    if (!_prestigeView) {
        throw engine::InjectionError("PrestigeInstaller on " + engine::ScenePath(Object()) +
                                     " needs the scene's prestige view");
    }
    container.Bind<PrestigeView>().FromInstance(*_prestigeView);
    // The service does its work through the listener its constructor adds, so it is created
    // without waiting for a request.
    container.Bind<PrestigeViewService>().NonLazy();
}

}  // namespace game::prestige

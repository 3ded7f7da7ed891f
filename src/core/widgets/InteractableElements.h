#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/RefField.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace core::widgets {

/// A part of a button recoloured with its state: the normal colour when on, the disabled one when off.
struct InteractableElement {
    engine::Ref<engine::ui::Graphic> _graphic;
    glm::vec4 _colorNormal{1.0F};
    glm::vec4 _colorDisable{1.0F};

    void SetInteractable(bool interactable) {
        if (engine::ui::Graphic* graphic = _graphic.Get()) {
            graphic->SetColour(interactable ? _colorNormal : _colorDisable);
        }
    }
    void Describe(engine::Fields& f) {
        f("_graphic", _graphic);
        engine::ui::DescribeColour(f, "_colorNormal", _colorNormal);
        engine::ui::DescribeColour(f, "_colorDisable", _colorDisable);
    }
};

/// The parts of a button that follow one of its states, all switched together.
template <class Element>
struct StateElements {
    std::vector<Element> _elements;

    void SetNormal() {
        for (auto& element : _elements) {
            element.SetInteractable(true);
        }
    }
    void SetDisable() {
        for (auto& element : _elements) {
            element.SetInteractable(false);
        }
    }
    void Describe(engine::Fields& f) { f("_elements", _elements); }
};

using InteractableElements = StateElements<InteractableElement>;

/// A part of a button whose picture changes with its state.
struct InteractableImageElement {
    engine::Ref<engine::ui::Image> _graphic;
    std::string _spriteNormal;
    std::string _spriteDisable;

    void SetInteractable(bool interactable) {
        if (engine::ui::Image* image = _graphic.Get()) {
            image->SetSprite(interactable ? _spriteNormal : _spriteDisable);
        }
    }
    void Describe(engine::Fields& f) {
        f("_graphic", _graphic);
        f("_spriteNormal", _spriteNormal);
        f("_spriteDisable", _spriteDisable);
    }
};

using InteractableSpritesElements = StateElements<InteractableImageElement>;

}  // namespace core::widgets

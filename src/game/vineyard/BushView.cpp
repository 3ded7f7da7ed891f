/*
 * Shows a bush's state in the scene: the look of its level, the particle burst and the timed
 * harvest object. SetLevel is the centre: it switches looks on every call, but punches the scale
 * and tells the fields service only when the level differs from the last one. Inject supplies the
 * tweens and the service, and the code does without either while its pointer is null.
 */
#include "game/vineyard/BushView.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/TransformTweens.h"
#include "game/vineyard/FieldGrassland.h"

namespace game::vineyard {

void BushAnimator::Inject(engine::Container& container) { _tweens = &container.Resolve<engine::Tweens>(); }

void BushAnimator::Gather() {
    if (_animator) {
        _animator->Play("Gather");
    }
    Object().SetActive(true);
    if (_tweens) {
        // The delayed call holds a Ref and tests it, since the object may be gone before the time
        // is up.
        engine::Ref<engine::SceneObject> self(&Object());
        _tweens
            ->DelayedCall(*this, ShowSeconds,
                          [self] {
                              if (self) {
                                  self->SetActive(false);
                              }
                          })
            .SetUnscaled();
    }
}

void BushView::Describe(engine::Fields& f) {
    f("Key", Key);
    f("Levels", Levels);
    f("Index", Index);
    f("_particleSystems", _particleSystems);
    f("_bushAniamtor", _bushAniamtor);
}

void BushView::Inject(engine::Container& container) {
    _tweens = &container.Resolve<engine::Tweens>();
    _fieldGrasslandService = container.TryResolve<FieldGrasslandService>();
}

void BushView::SetLevel(int level) {
    // A negative level turns into a huge index, so it throws too, before any look is switched.
    engine::SceneObject* shown = Levels.at(static_cast<std::size_t>(level)).Get();
    // The shown look is left on rather than switched off and on again: growth sets the level every frame.
    for (const auto& look : Levels) {
        if (look && look.Get() != shown) {
            look->SetActive(false);
        }
    }
    if (shown) {
        shown->SetActive(true);
    }
    // _currentLevel starts at 0, so a first SetLevel(0) ends here without punch or notice.
    if (level == _currentLevel) {
        return;
    }
    if (shown && _tweens) {
        engine::PunchScale(*_tweens, shown->GetTransform(), glm::vec3(0.5F), 0.25, 10, 1);
    }
    // Stored before the notice, so a listener reading CurrentLevel() gets the new level.
    _currentLevel = level;
    if (_fieldGrasslandService) {
        _fieldGrasslandService->OnUpdateBush();
    }
}

void BushView::PlayVFX() {
    for (const auto& effect : _particleSystems) {
        if (effect) {
            effect->Object().SetActive(true);
            effect->System().Burst(BurstCount, effect->GetTransform().Position());
        }
    }
}

}  // namespace game::vineyard

#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game::vineyard {

class FieldGrasslandService;

/// The harvest shown over a bush: its own object, switched on with the "Gather" clip and off again 1.7 real seconds
/// later, whatever the time scale.
class BushAnimator : public engine::Component {
public:
    static constexpr double ShowSeconds = 1.7;

    void Describe(engine::Fields& f) override { f("_animator", _animator); }
    void Inject(engine::Container& container) override;
    void Gather();

private:
    engine::Ref<engine::Animator> _animator;
    engine::Tweens* _tweens = nullptr;
};

/// One bush place in the scene: five looks, one a growth level, of which it shows one; its number within the plot
/// and its plot's warehouse key make the key of its saved record. Telling the fields service whenever the shown level
/// changes lets the fields window follow the vineyard.
class BushView : public engine::Component {
public:
    static constexpr int BurstCount = 12;

    std::string Key;
    std::vector<engine::Ref<engine::SceneObject>> Levels;
    int Index = 0;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    /// Shows `level`'s look only; a change of level punches the look and tells the service. Throws
    /// `std::out_of_range` for a level without a look.
    void SetLevel(int level);
    void PlayVFX();
    int CurrentLevel() const { return _currentLevel; }
    BushAnimator* Animator() const { return _bushAniamtor.Get(); }
    std::string RecordKey() const { return Key + "/" + std::to_string(Index); }

private:
    std::vector<engine::Ref<engine::render::ParticleEmitter>> _particleSystems;
    engine::Ref<BushAnimator> _bushAniamtor;
    int _currentLevel = 0;
    FieldGrasslandService* _fieldGrasslandService = nullptr;
    engine::Tweens* _tweens = nullptr;
};

}  // namespace game::vineyard

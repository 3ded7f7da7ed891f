/*
 * Plays one of two configured click sounds, picked at random, through the injected audio source.
 */
#include "core/widgets/UISoundManager.h"

namespace core::widgets {

UISoundManager::UISoundManager(engine::Named<"UISoundSource", engine::Audio&> source, SoundConfig& config,
                               engine::Random& random)
    : _source(source.Get()), _config(config), _random(random) {}

void UISoundManager::ToggleClickSound() {
    // Equal chance relies on `Range` excluding its upper bound, so that it draws 0 or 1.
    _source.Play(_random.Range(0, 2) == 1 ? _config.UIClickOne : _config.UIClickTwo);
}

}  // namespace core::widgets

#pragma once

namespace engine {

/// The shapes that target tweens lay over their eased progress, kept here so that a jump or a punch looks the same
/// on a scene object and on the interface. Both take progress in [0, 1] (values outside are clamped, as eases that
/// overshoot may give them) and are exactly 0 at both ends, so a tween that ends on them ends on its target.

/// The height of a jump above its straight path, as a fraction of the jump's height: `count` equal hops (at least
/// one), each a parabola that touches down at its ends.
float JumpArc(float t, int count);

/// The offset of a punch, as a fraction of its strength: `vibrato` swings (at least one) that die away linearly;
/// the swings back past the start are scaled by `elasticity` (0: never past it, 1: as far as outwards).
float PunchWave(float t, int vibrato, float elasticity);

}  // namespace engine

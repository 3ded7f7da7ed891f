/*
 * Names the seven thresholds to the engine's field visitor; the key `tiltMoveDotTreshold` is
 * spelled like its member, unlike `tiltHorizontalDotThreshold`, so copy keys letter by letter.
 */
#include "core/input/TouchInputConfig.h"

namespace core::input {

void TouchInputConfig::Describe(engine::Fields& f) {
    f("clickDurationThreshold", _clickDurationThreshold);
    f("doubleclickDurationThreshold", _doubleclickDurationThreshold);
    f("tiltMoveDotTreshold", _tiltMoveDotTreshold);
    f("tiltHorizontalDotThreshold", _tiltHorizontalDotThreshold);
    f("dragStartDistanceThresholdRelative", _dragStartDistanceThresholdRelative);
    f("longTapStartsDrag", _longTapStartsDrag);
    f("longTapStartsTime", _longTapStartsTime);
}

}  // namespace core::input

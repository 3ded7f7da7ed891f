#pragma once

#include "engine/assets/Asset.h"

namespace core::input {

/// Thresholds of the touch recognisers, tuned per game in a configuration asset. Only the drag threshold and the two
/// tilt thresholds are read today; the click and long-tap values wait for recognisers that use them. The recognisers
/// compare against the single-precision fields; the widened accessors exist for callers that work in doubles.
class TouchInputConfig : public engine::Asset {
public:
    float ClickDurationThreshold() const { return _clickDurationThreshold; }
    double DoubleclickDurationThreshold() const { return _doubleclickDurationThreshold; }
    double TiltMoveDotTreshold() const { return _tiltMoveDotTreshold; }
    double TiltHorizontalDotThreshold() const { return _tiltHorizontalDotThreshold; }
    double DragStartDistanceThresholdRelative() const { return _dragStartDistanceThresholdRelative; }
    bool LongTapStartsDrag() const { return _longTapStartsDrag; }
    float LongTapStartsTime() const { return _longTapStartsTime; }

    float TiltMoveDot() const { return _tiltMoveDotTreshold; }
    float TiltHorizontalDot() const { return _tiltHorizontalDotThreshold; }
    float DragStartDistance() const { return _dragStartDistanceThresholdRelative; }

    void Describe(engine::Fields& f) override;

private:
    float _clickDurationThreshold = 0.7F;
    float _doubleclickDurationThreshold = 0.5F;
    float _tiltMoveDotTreshold = 0.7F;
    float _tiltHorizontalDotThreshold = 0.5F;
    float _dragStartDistanceThresholdRelative = 0.05F;
    bool _longTapStartsDrag = true;
    float _longTapStartsTime = 0.5F;
};

}  // namespace core::input

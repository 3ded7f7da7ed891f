#pragma once

#include <vector>

#include "engine/runtime/Owner.h"

namespace engine::render {

class Camera;

/// The cameras switched on in any scene, in the order they came on. Finding the main camera is asked every frame;
/// looking among these few rather than walking every object of every scene keeps that question cheap.
class Cameras : public Owner {
public:
    void Add(Camera& camera);
    void Remove(const Camera& camera);
    const std::vector<Camera*>& Live() const { return _live; }

private:
    std::vector<Camera*> _live;
};

}  // namespace engine::render

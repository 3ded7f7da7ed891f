#pragma once

#include <algorithm>
#include <vector>

#include "core/registries/IContainer.h"

namespace core::camera {

class CameraService;

/// A registry of the camera services of the running scenes, for features that need to reach every camera.
class CameraContainer : public registries::IContainer<CameraService*> {
public:
    const std::vector<CameraService*>& GetItems() const override { return _camerasService; }
    void AddItem(CameraService* item) override {
        if (!item) {
            return;
        }
        _camerasService.push_back(item);
        _onItemAdded.Raise(_camerasService.back());
    }
    void RemoveItem(CameraService* const& item) override { std::erase(_camerasService, item); }
    engine::Event<CameraService* const&>& OnItemAdded() override { return _onItemAdded; }

private:
    std::vector<CameraService*> _camerasService;
    engine::Event<CameraService* const&> _onItemAdded;
};

}  // namespace core::camera

/*
 * Hands out prepared resource rows for a storage panel and writes the panel's totals. The pool is
 * filled once from the direct children, either on waking or at the first request, and each request
 * takes the front row. Nothing here puts a row back, so the number of rows placed limits how many
 * can be requested.
 */
#include "screens/orders/layouts/StorageLayouts.h"

#include <stdexcept>

#include "engine/runtime/Cast.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace screens::orders::layouts {

ResourceLayout& StorageRootLayout::GetResourceLayout() {
    FillPool();
    // Rows whose reference no longer holds are dropped: if the first of three is gone, the second
    // is returned and one stays pooled.
    while (!_notInitResourceLayouts.empty() && !_notInitResourceLayouts.front()) {
        _notInitResourceLayouts.pop_front();
    }
    if (_notInitResourceLayouts.empty()) {
        throw std::out_of_range("no resource row left under " + engine::ScenePath(Object()));
    }
    // The row itself is taken before the pop, which removes only the pool's reference to it.
    ResourceLayout& row = *_notInitResourceLayouts.front();
    _notInitResourceLayouts.pop_front();
    row.SetSceneObjectActive(true);
    return row;
}

void StorageRootLayout::ForceRebuild() {
    if (auto* rect = Object().GetComponent<engine::ui::RectTransform>()) {
        Object().GetScene().Services().ui.RebuildImmediate(*rect);
    }
}

void StorageRootLayout::ShowLabel(bool show) {
    if (_textLable) {
        _textLable->Object().SetActive(show);
    }
}

void StorageRootLayout::Awake() {
    Layout::Awake();
    FillPool();
}

void StorageRootLayout::FillPool() {
    // A second fill, such as waking after an early request, would switch off rows already in use
    // and pool them again. Children added after the first fill are not picked up.
    if (_poolFilled) {
        return;
    }
    _poolFilled = true;
    for (engine::Transform* child : Object().GetTransform().Children()) {
        if (auto* row = child->Object().GetComponent<ResourceLayout>()) {
            child->Object().SetActive(false);
            _notInitResourceLayouts.emplace_back(row);
        }
    }
}

void StorageLayout::SetCapacity(float percent) {
    if (TextCapacity) {
        // The fraction is cut off, not rounded: 87.9 shows as "87%".
        TextCapacity->SetText(std::to_string(engine::SaturatingCast<std::int64_t>(percent)) + "%");
    }
}

void StorageLayout::SetResourceCount(double count) {
    if (ResourceCount) {
        ResourceCount->SetText(std::to_string(engine::SaturatingCast<std::int64_t>(count)));
    }
}

void StorageLayout::Describe(engine::Fields& f) {
    f("StorageRootLayout", StorageRootLayout);
    f("TextCapacity", TextCapacity);
    f("ResourceCount", ResourceCount);
    f("ResourceLayout", ResourceLayout);
}

}  // namespace screens::orders::layouts

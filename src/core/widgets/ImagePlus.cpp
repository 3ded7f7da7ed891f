/*
 * Changes an image's picture and refits its rectangle. A new picture raises an event that the
 * layout component subscribes to on waking; with no subscriber yet, the layout on the same object
 * is called directly. The fit sets the box first and then gives the picture's ratio to the aspect
 * fitter.
 */
#include "core/widgets/ImagePlus.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace core::widgets {

void ImagePlus::SetSprite(std::string picture) {
    Image::SetSprite(std::move(picture));
    if (OnUpdateSprite.Count() > 0) {
        OnUpdateSprite.Raise();
    } else if (auto* fit = Object().GetComponent<LayoutNativeSize>()) {
        fit->SetNativeSize();
    }
}

void ImagePlus::ForceRebuild() {
    if (auto* fit = Object().GetComponent<LayoutNativeSize>()) {
        fit->SetNativeSize();
    }
}

void LayoutNativeSize::Awake() {
    _image = Object().GetComponent<ImagePlus>();
    if (_image) {
        _image->OnUpdateSprite.Subscribe(*this, &LayoutNativeSize::SetNativeSize);
    }
}

void LayoutNativeSize::SetNativeSize() {
    // The fit can be asked for before `Awake` has run, so the image is looked up here too.
    if (!_image) {
        _image = Object().GetComponent<ImagePlus>();
    }
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (!_image || rect == nullptr) {
        return;
    }
    const glm::vec2 picture = _image->SpriteSize();
    auto* fitter = Object().GetComponent<engine::ui::AspectRatioFitter>();
    // The fitter stays off while the box is set, and remains off for a picture of zero height,
    // which has no ratio.
    if (fitter != nullptr) {
        fitter->SetEnabled(false);
    }
    if (useParentRect) {
        rect->SetSize(rect->ParentSize());
    } else {
        // This overwrites the described limits, so the parent's size stays in them even if the
        // flag is later cleared.
        if (useParentAutoSize) {
            maxWidth = rect->ParentSize().x;
            maxHeight = rect->ParentSize().y;
        }
        rect->SetSize({maxWidth, maxHeight});
    }
    if (fitter != nullptr && picture.y != 0) {
        const float ratio = picture.x / picture.y;
        // In a 120 by 160 box, a 200 by 100 picture has ratio 2, so the width stays and the height
        // becomes 60; a 100 by 200 one keeps the height and becomes 80 wide.
        if (useAutoAspect) {
            fitter->SetMode(ratio >= 1 ? engine::ui::AspectMode::WidthControlsHeight
                                       : engine::ui::AspectMode::HeightControlsWidth);
        }
        fitter->SetRatio(ratio);
        fitter->SetEnabled(true);
    }
}

void LayoutNativeSize::Describe(engine::Fields& f) {
    f("maxWidth", maxWidth);
    f("maxHeight", maxHeight);
    f("useParentRect", useParentRect);
    f("useAutoAspect", useAutoAspect);
    f("useParentAutoSize", useParentAutoSize);
}

}  // namespace core::widgets

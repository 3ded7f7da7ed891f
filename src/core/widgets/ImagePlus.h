#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"

namespace core::widgets {

/// An image that says when its picture changes, so that its rectangle can follow the picture's proportions.
class ImagePlus : public engine::ui::Image {
public:
    engine::Event<> OnUpdateSprite;

    void SetSprite(std::string picture);
    void ForceRebuild();
};

/// Fits an image's rectangle to its picture: a box of at most `maxWidth` by `maxHeight` (or the parent's size),
/// then the aspect fitter keeps the picture's own ratio along the longer side.
class LayoutNativeSize : public engine::Component {
public:
    float maxWidth = 120;
    float maxHeight = 160;
    bool useParentRect = false;
    bool useAutoAspect = true;
    bool useParentAutoSize = false;

    void SetNativeSize();
    void Awake() override;
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<ImagePlus> _image;
};

}  // namespace core::widgets

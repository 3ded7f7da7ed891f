/*
 * Binds each interface component to the string that names it. Each call gives the concrete type
 * first, then its base classes up to Component, so panels, images and texts also list Graphic and
 * the three layout groups list LayoutGroup.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// The strings are what scene files and templates refer to, so renaming one breaks data that uses
// the old name. The abstract-sounding bases get no name of their own here, and the pointer and
// drag interfaces that Slider and ScrollRect implement are not listed as bases.
void RegisterTypes(TypeRegistry& types) {
    types.Register<RectTransform, Component>("RectTransform");
    types.Register<Canvas, Component>("Canvas");
    types.Register<CanvasGroup, Component>("CanvasGroup");
    types.Register<Panel, Graphic, Component>("Panel");
    types.Register<Image, Graphic, Component>("Image");
    types.Register<Text, Graphic, Component>("Text");
    types.Register<Blocker, Graphic, Component>("Blocker");
    types.Register<CutOut, Graphic, Component>("CutOut");
    types.Register<Mask, Component>("Mask");
    types.Register<HorizontalLayoutGroup, LayoutGroup, Component>("HorizontalLayoutGroup");
    types.Register<VerticalLayoutGroup, LayoutGroup, Component>("VerticalLayoutGroup");
    types.Register<GridLayoutGroup, LayoutGroup, Component>("GridLayoutGroup");
    types.Register<ContentSizeFitter, Component>("ContentSizeFitter");
    types.Register<AspectRatioFitter, Component>("AspectRatioFitter");
    types.Register<Button, Component>("Button");
    types.Register<Slider, Component>("Slider");
    types.Register<ScrollRect, Component>("ScrollRect");
}

}  // namespace engine::ui

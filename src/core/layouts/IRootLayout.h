#pragma once

#include "core/layouts/ObjectInterfaces.h"

namespace core::layouts {

/// Fades a whole canvas in or out over a number of seconds.
class ICanvasFadeComponent {
public:
    virtual ~ICanvasFadeComponent() = default;
    virtual void Show(float duration) = 0;
    virtual void Hide(float duration) = 0;
};

/// A canvas root under which windows are built, with the fade of its canvas.
class IRootLayout : public virtual ILayout {
public:
    virtual ICanvasFadeComponent* CanvasFadeComponent() const = 0;
};

}  // namespace core::layouts

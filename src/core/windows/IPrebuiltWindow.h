#pragma once

namespace core::windows {

/// A window that builds its layout once, and can build it ahead of its first opening so that the first opening costs
/// what a later one does. The prebuilt layout is switched off: it takes no taps and no layout until the window opens.
class IPrebuiltWindow {
public:
    virtual ~IPrebuiltWindow() = default;
    /// Builds now what the first opening would build; nothing once built.
    virtual void Prebuild() = 0;
};

}  // namespace core::windows

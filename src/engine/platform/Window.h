#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/IScreen.h"
#include "engine/platform/PointerTranslator.h"

struct SDL_Window;

namespace engine {

/// The window could not be opened: no display, or no OpenGL ES 3.0. The message is one line saying which.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window on a desktop: portrait, resizable, sharp on a dense display (everything is measured in
/// drawable pixels), with an OpenGL ES 3.0 context, which is what phones have. It pumps the system's events,
/// handing pointer events on through a `PointerTranslator`, and keeps track of whether it can be seen.
class Window : public IScreen {
public:
    /// What the system said during one pump besides pointer events.
    struct Happenings {
        bool quit = false;
        std::optional<bool> focus;   // gained or lost
        std::optional<bool> paused;  // the application went to the background, or came back
    };

    static constexpr glm::ivec2 PreferredSize{540, 960};

    explicit Window(const std::string& title);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 PixelSize() const override { return _drawableSize; }
    float PixelDensity() const override;
    bool Visible() const override { return _shown && !_minimised; }
    void SetKeepAwake(bool keepAwake) override;

    /// Takes every event waiting, then moves the wheel's pinch on by a frame.
    Happenings PumpEvents(const PointerTranslator::Sink& pointer);
    /// Frames a second the display shows; 60 when it does not say.
    int DisplayRate() const;

    /// Fills the drawable with one colour, as written to the screen (0..1 a channel): the background of a frame.
    void Clear(glm::vec3 colour);
    void Present();

private:
    void ReadGeometry();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    glm::ivec2 _windowSize{0};
    glm::ivec2 _drawableSize{0};
    bool _shown = true;
    bool _minimised = false;
    PointerTranslator _pointer;
};

/// Opens an address in the system's browser or store. Goes through SDL, never through a shell.
void OpenUrl(const std::string& url);

}  // namespace engine

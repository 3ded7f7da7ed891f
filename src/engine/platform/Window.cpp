/*
 * Opens one SDL window with an OpenGL ES 3.0 context, feeds its events to the pointer translator
 * and clears and swaps its frames. The constructor sets hints, then the video subsystem, the GL
 * attributes, the window and the context, in that order; the destructor takes them down in
 * reverse. The window and drawable sizes are cached and read again when SDL tells of a new size,
 * so drawing and pointer positions share one geometry. Whether the window can be seen is likewise
 * carried from pump to pump, while quit, focus and pause are told afresh by each.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace engine {

namespace {

using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned int);
using ViewportFn = void (*)(int, int, int, int);
constexpr unsigned int ColourBufferBit = 0x00004000;  // GL_COLOR_BUFFER_BIT
constexpr unsigned int DepthBufferBit = 0x00000100;   // GL_DEPTH_BUFFER_BIT

/// The preferred portrait size, shrunk to fit a display that is smaller, keeping its shape.
glm::ivec2 FittingSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return Window::PreferredSize;
    }
    // Taken off the height only. A usable area of 1280 by 784 leaves 720 of 960, so the scale is
    // 0.75 and the window 405 by 720.
    constexpr int Decorations = 64;  // a title bar and some air
    const float room = std::min(static_cast<float>(usable.w) / Window::PreferredSize.x,
                                static_cast<float>(usable.h - Decorations) / Window::PreferredSize.y);
    const float scale = std::min(1.0F, room);
    // The floor has the same 9:16 shape, and keeps the size positive even when the usable height
    // is 64 or less.
    return glm::max(glm::ivec2(glm::vec2(Window::PreferredSize) * scale), glm::ivec2(90, 160));
}

}  // namespace

Window::Window(const std::string& title) {
    // EGL is what OpenGL ES is made for; through GLX a context that cannot be made ends the process on an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With both hints off SDL makes no mouse events out of touches, nor touches out of the mouse,
    // so one press does not reach the translator twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a display SDL would settle for drawing nowhere, which is only wanted when asked for by name; and
    // only the display systems that are there are tried, so that no other one complains on the way.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (std::getenv("WAYLAND_DISPLAY")) {
            drivers = "wayland";
        }
        if (std::getenv("DISPLAY")) {
            // SDL tries the list from left to right: with both variables set it reads
            // "x11,wayland", and Wayland is the fallback.
            drivers = drivers.empty() ? "x11" : "x11," + drivers;
        }
        if (drivers.empty()) {
            throw WindowError("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    }
    // These must come before the window is created, as SDL chooses its pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const glm::ivec2 size = FittingSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // The message is copied before the clean-up calls, which may replace SDL's error text. The
        // destructor does not run when a constructor throws, so each failure undoes by hand what
        // was set up before it.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open a window with OpenGL ES 3.0: " + reason);
    }
    // This also makes the context current on the calling thread, which the swap interval, clearing
    // and swapping depend on.
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL ES 3.0 context: " + reason);
    }
    SDL_GL_SetSwapInterval(1);  // where the display paces frames; the loop's own sleep covers the rest
    // The starting state comes from the flags; after this only window events change it.
    const Uint32 flags = SDL_GetWindowFlags(_window);
    _shown = (flags & SDL_WINDOW_HIDDEN) == 0;
    _minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
    ReadGeometry();
    // Gives the left button's state as the system has it, even outside the window: nothing when it
    // is up, otherwise the pointer relative to the window's top left. With the window at (100,
    // 50), a pointer at (130, 90) gives (30, 40).
    _pointer.SetButtonQuery([window = _window]() -> std::optional<glm::vec2> {
        int x = 0;
        int y = 0;
        if ((SDL_GetGlobalMouseState(&x, &y) & SDL_BUTTON_LMASK) == 0) {
            return std::nullopt;
        }
        int left = 0;
        int top = 0;
        SDL_GetWindowPosition(window, &left, &top);
        return glm::vec2(static_cast<float>(x - left), static_cast<float>(y - top));
    });
}

Window::~Window() {
    // Screen saver blocking belongs to SDL's video state, not to this window, so it is lifted here
    // in case it was left on.
    SDL_EnableScreenSaver();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReadGeometry() {
    // Window units and pixels differ on a dense display: 540 by 960 units may be 1080 by 1920
    // pixels, a density of 2.
    SDL_GetWindowSize(_window, &_windowSize.x, &_windowSize.y);
    SDL_GL_GetDrawableSize(_window, &_drawableSize.x, &_drawableSize.y);
    _pointer.SetGeometry(_windowSize, _drawableSize);
}

float Window::PixelDensity() const {
    return _windowSize.x > 0 ? static_cast<float>(_drawableSize.x) / static_cast<float>(_windowSize.x) : 1.0F;
}

void Window::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Window::Happenings Window::PumpEvents(const PointerTranslator::Sink& pointer) {
    // Starts empty on each call; when focus or pause changes several times in one pump, the last
    // change wins.
    Happenings happenings;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                happenings.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                happenings.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                happenings.paused = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                        _shown = true;
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        _shown = false;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        happenings.focus = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        happenings.focus = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Read before the event is passed on below, so the pointer events that
                        // follow are measured against the new size.
                        ReadGeometry();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        _pointer.Handle(event, pointer);
    }
    // Outside the loop, so it runs once a pump even when no event was waiting.
    _pointer.Tick(pointer);
    return happenings;
}

int Window::DisplayRate() const {
    SDL_DisplayMode mode{};
    // SDL gives a negative index on failure; the first display is asked instead.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return 60;
    }
    return mode.refresh_rate;
}

void Window::Clear(glm::vec3 colour) {
    // The GL functions are looked up by name through SDL; if one is missing, nothing is drawn.
    const auto viewport = reinterpret_cast<ViewportFn>(SDL_GL_GetProcAddress("glViewport"));
    const auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    if (viewport && clearColor && clear) {
        viewport(0, 0, _drawableSize.x, _drawableSize.y);
        clearColor(colour.x, colour.y, colour.z, 1.0F);
        clear(ColourBufferBit | DepthBufferBit);
    }
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "cannot open " << url << ": " << SDL_GetError() << '\n';
    }
}

}  // namespace engine

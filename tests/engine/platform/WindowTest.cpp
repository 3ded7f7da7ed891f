#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// Sets an environment variable for the length of a test, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Window, WithoutADisplayRefusesInOneLine) {
    ScopedVariable display("DISPLAY", nullptr);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    try {
        Window window("test");
        FAIL() << "a window opened with no display";
    } catch (const WindowError& error) {
        const std::string line = error.what();
        EXPECT_NE(line.find("display"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST(Window, OffscreenOpensPortraitWithAnEsContextThatFitsTheDisplay) {
#if defined(__SANITIZE_ADDRESS__)
    // The software GL driver keeps a little memory past its own unloading.
    __lsan::ScopedDisabler driverMemory;
#endif
    ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    Window window("test");
    // The offscreen display is 768 pixels high: too short for the preferred size, so the window keeps its shape.
    const glm::ivec2 size = window.PixelSize();
    EXPECT_LT(size.y, 768);
    EXPECT_GT(size.y, 600);
    EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), 540.0F / 960.0F, 0.01F);
    EXPECT_EQ(window.PixelDensity(), 1.0F);
    EXPECT_TRUE(window.Visible());
    int events = 0;
    const Window::Happenings happenings = window.PumpEvents([&](const PointerEvent&) { ++events; });
    EXPECT_FALSE(happenings.quit);
    EXPECT_EQ(events, 0);
    window.Clear({0.5F, 0.75F, 0.25F});
    window.Present();
}

}  // namespace
}  // namespace engine

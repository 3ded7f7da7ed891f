/*
 * Sets up an OpenGL ES 3 context through EGL with no surface and makes it current on the calling
 * thread. The constructor goes through display, API, configuration, context and binding in that
 * order, each step needing the ones before it, and a failed step throws through Fail.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine::render {

struct OffscreenContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("no offscreen graphics context: {} (EGL error {:#x})", what, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() : _impl(std::make_unique<Impl>()) {
    _impl->display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_impl->display == EGL_NO_DISPLAY) {
        Fail("the surfaceless platform is not available");
    }
    if (eglInitialize(_impl->display, nullptr, nullptr) == EGL_FALSE) {
        Fail("the display does not initialise");
    }
    // eglCreateContext makes a context for the API bound on this thread, so this has to come
    // first.
    if (eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) {
        eglTerminate(_impl->display);
        Fail("OpenGL ES is not offered");
    }
    // EGL asks for window support when the surface type is left out; the explicit 0 also admits
    // configurations without it.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call can succeed and still match nothing, so the count is checked too.
    if (eglChooseConfig(_impl->display, configAttributes, &config, 1, &found) == EGL_FALSE || found == 0) {
        eglTerminate(_impl->display);
        Fail("no configuration renders OpenGL ES 3");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    _impl->context = eglCreateContext(_impl->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (_impl->context == EGL_NO_CONTEXT) {
        eglTerminate(_impl->display);
        Fail("an OpenGL ES 3.0 context cannot be made");
    }
    if (eglMakeCurrent(_impl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _impl->context) == EGL_FALSE) {
        // A constructor that throws never reaches its destructor, so the new context is destroyed
        // here.
        eglDestroyContext(_impl->display, _impl->context);
        eglTerminate(_impl->display);
        Fail("the context cannot be made current without a surface");
    }
}

OffscreenContext::~OffscreenContext() {
    // The display is the process's, shared by every context on it, so it stays initialised: terminating it would
    // pull the driver from under any other context still drawing.
    eglMakeCurrent(_impl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // EGL puts off destroying a context that is still current, which is why it is released first.
    eglDestroyContext(_impl->display, _impl->context);
}

}  // namespace engine::render

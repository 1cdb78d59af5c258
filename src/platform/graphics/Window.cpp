#include "platform/graphics/Window.h"

#include "platform/core/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/Device.h"
#include "platform/scene/Engine.h"

#include <SDL.h>
#include <dlfcn.h>

namespace platform {
namespace {

constexpr ivec2 kSmallestSize{480, 270};

[[noreturn]] void Fail(const std::string& what) {
    throw WindowError(what + ": " + SDL_GetError());
}

// The driver keeps some allocations for good; unloaded with the window, a leak check could not see who holds them.
void KeepDriverLoaded() {
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

bool UsesOffscreenDriver() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

} // namespace

// Under X11 the message-bus library keeps a buffer for good, which a leak check would otherwise lay at our door.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

Window::Window(const WindowOptions& options) {
    KeepDriverLoaded();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open the display");
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }

    Stage::Current().device = m_device;
    UpdateScreenSize();
    // After the input phase has taken any resize from the window system, and before the widgets are laid out.
    Engine::On(Phase::Effects).Add(this, &Window::UpdateScreenSize);
    Engine::On(Phase::Present).Add(this, &Window::Present);
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    m_offscreen = UsesOffscreenDriver();
    // SDL falls back on this driver by itself, which would leave the game running where nobody can see it.
    if (m_offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw WindowError("Cannot open a window: there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!m_window)
        Fail("Cannot open a window with OpenGL ES 3.0");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        Fail("Cannot create an OpenGL ES 3.0 context");
    if (!m_offscreen) {
        SDL_SetWindowMinimumSize(m_window, kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
    m_device = std::make_shared<gl::Device>();
}

void Window::Close() {
    m_device.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateScreenSize() {
    ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    if (size.x > 0 && size.y > 0 && size != Screen::Size())
        Screen::SetSize(size);
}

void Window::Present() {
    // With nothing to show, a swap would not wait for the picture, and frames would pile up unfinished.
    if (m_offscreen)
        m_device->Finish();
    else
        SDL_GL_SwapWindow(m_window);
}

} // namespace platform

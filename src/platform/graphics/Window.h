#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

namespace gl {
class Device;
}

/// Its message is one line for the user.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    ivec2 size{1280, 720};
    /// Draws into memory and needs no display. Such a window keeps its size.
    bool offscreen = false;
};

/// The resizable window and its OpenGL ES 3.0 context. While one is open the engine draws into it, shows each frame and
/// keeps Screen's size current; its events are the input layer's to read. Open it after the Engine, one at a time, on
/// the main thread.
class Window : public Tracked {
public:
    /// Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();

private:
    void Open(const WindowOptions& options);
    void Close();
    void UpdateScreenSize();
    void Present();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::shared_ptr<gl::Device> m_device;
    bool m_offscreen = false;
};

} // namespace platform

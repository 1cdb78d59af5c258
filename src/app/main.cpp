/*
 * Starts the engine, opens the window, input and sound, registers the content and runs the first
 * scene until something asks to quit. The command line comes before the window, so an option that
 * yields an exit code ends the run without opening one.
 */
#include "content/Content.h"
#include "platform/audio/SoundDevice.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Window.h"
#include "platform/input/WindowInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

#include <csignal>
#include <random>

using namespace platform;

int main(int argc, char** argv) {
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { Engine::RequestQuit(); });
    // Writing to a closed connection then gives an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    Engine engine(std::random_device{}());
    if (const std::optional<int> exitCode = ApplyCommandLine(argc, argv))
        return *exitCode;

    Log::Info("{} {}", kApplicationName, kApplicationVersion);
    // Optional, so that it can be made inside the try and still live until main returns.
    std::optional<Window> window;
    try {
        const Settings& settings = Settings::Current();
        window.emplace(WindowOptions{std::string(kApplicationName), {settings.windowWidth, settings.windowHeight}});
    } catch (const WindowError& error) {
        fmt::print(stderr, "quorvane: {}\n", error.what());
        return 1;
    }

    UseWindowInput();
    SoundDevice::Use(SoundDevice::OpenSpeakers());
    qv::content::RegisterContent();
    Scenes::LoadFirst();
    engine.Run();
    return 0;
}

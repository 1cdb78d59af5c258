#pragma once

#include "platform/core/Signal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The scenes, each a builder function under a name. A load happens at the end of the frame: every object that is not
/// kept across scenes is destroyed, then the builder runs. The last request of a frame wins. Main thread only.
class Scenes {
public:
    static void Register(std::string name, std::function<void()> build);
    static bool IsRegistered(std::string_view name);
    /// In the order registered.
    static std::vector<std::string> Names();

    /// An unknown name is logged as an error and answers false.
    static bool Load(std::string_view name);
    /// Loads the scene that was registered first.
    static bool LoadFirst();
    /// Empty before the first load.
    static const std::string& CurrentName();

    /// Raised between the old scene's destruction and the new scene's builder, to put scene-wide state back.
    static Signal<>& Unloaded();
    /// Raised after the new scene's creation callbacks.
    static Signal<>& Loaded();

private:
    friend class Engine;
    static void RunPendingLoad();
};

} // namespace platform

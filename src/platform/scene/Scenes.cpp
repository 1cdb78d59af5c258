#include "platform/scene/Scenes.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/World.h"

#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

struct SceneList {
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::vector<std::string> order;
    std::string current;
    std::optional<std::string> pending;
    Signal<> unloaded;
    Signal<> loaded;
};

RunLocal<SceneList> s_scenes;

/// A load frees most of one scene and builds the next among the holes it left: hand the pages left empty back to the
/// system, or the process keeps the largest footprint of every scene it has shown.
void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    if (!IsRegistered(name))
        s_scenes->order.push_back(name);
    s_scenes->builders[std::move(name)] = std::move(build);
}

bool Scenes::IsRegistered(std::string_view name) {
    return s_scenes->builders.contains(name);
}

std::vector<std::string> Scenes::Names() {
    return s_scenes->order;
}

bool Scenes::Load(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return false;
    }
    s_scenes->pending = name;
    return true;
}

bool Scenes::LoadFirst() {
    const std::vector<std::string>& order = s_scenes->order;
    return Load(order.empty() ? std::string_view() : order.front());
}

const std::string& Scenes::CurrentName() {
    return s_scenes->current;
}

Signal<>& Scenes::Unloaded() {
    return s_scenes->unloaded;
}

Signal<>& Scenes::Loaded() {
    return s_scenes->loaded;
}

void Scenes::RunPendingLoad() {
    SceneList& scenes = *s_scenes;
    if (!scenes.pending)
        return;
    World::Instance().DestroyScene();
    scenes.unloaded.RaiseGuarded();
    scenes.current = *std::exchange(scenes.pending, std::nullopt);
    {
        const BuildScope scope;
        Guarded(scenes.builders.at(scenes.current));
    }
    scenes.loaded.RaiseGuarded();
    ReturnFreePages();
}

} // namespace platform

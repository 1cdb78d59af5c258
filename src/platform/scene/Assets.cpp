/*
 * Keeps one table for the run, from a name to a build function, the type it makes and the result
 * once built. Templates share that table as assets of type AnyTemplate, so a template and another
 * asset cannot both hold one name.
 */
#include "platform/scene/Assets.h"

#include "platform/core/RunLocal.h"

#include <map>

namespace platform {

namespace {

struct Asset {
    const std::type_info* type;
    std::function<std::shared_ptr<void>()> build;
    std::shared_ptr<void> loaded;
};

RunLocal<std::map<std::string, Asset, std::less<>>> s_assets;

} // namespace

void Assets::RegisterTemplate(const AnyTemplate& added) {
    Register<AnyTemplate>(added.Name(), [added] { return std::make_shared<AnyTemplate>(added); });
}

Template<> Assets::FindTemplate(std::string_view name) {
    const auto found = Load<AnyTemplate>(name);
    return found ? *found : AnyTemplate();
}

void Assets::RegisterAny(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> build) {
    // Registering a name again also drops its built result, so the next load builds anew.
    s_assets->insert_or_assign(std::move(name), Asset{&type, std::move(build)});
}

std::shared_ptr<void> Assets::LoadAny(std::string_view name, const std::type_info& type) {
    Asset* asset = ValueAt(*s_assets, name);
    if (!asset || *asset->type != type)
        return nullptr;
    // A build that returns null is tried again on the next load.
    if (!asset->loaded)
        asset->loaded = asset->build();
    return asset->loaded;
}

} // namespace platform

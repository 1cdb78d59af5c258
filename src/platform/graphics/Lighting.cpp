/*
 * Registers enabled lights and projectors in the current Stage and gives access to its
 * environment.
 */
#include "platform/graphics/Lighting.h"

#include "platform/graphics/Stage.h"

namespace platform {

Environment& Environment::Current() {
    return Stage::Current().environment;
}

Light* Light::Sun() {
    const auto& lights = Stage::Current().lights;
    // Lights are added at the end, so disabling the latest one hands the role back to the one
    // enabled before it.
    return lights.empty() ? nullptr : lights.back();
}

void Light::WhenEnabled() {
    Stage::Current().lights.push_back(this);
}

void Light::WhenDisabled() {
    std::erase(Stage::Current().lights, this);
}

mat4 Projector::WorldToBox() const {
    // The aspect of 1 makes the box as wide as it is high.
    return View{Object().Position(), Object().Rotation(), Orthographic(size, 1, nearClip, farClip)}.WorldToClip();
}

void Projector::WhenEnabled() {
    Stage::Current().projectors.push_back(this);
}

void Projector::WhenDisabled() {
    std::erase(Stage::Current().projectors, this);
}

} // namespace platform

/*
 * Keeps the picture's size once SetSize has stored one, with each side at least 1; until then Size
 * answers from the settings.
 */
#include "platform/core/Screen.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"

namespace platform {

namespace {

RunLocal<ivec2> s_size;

} // namespace

ivec2 Screen::Size() {
    if (const ivec2* size = s_size.Peek())
        return *size;
    return {Settings::Current().windowWidth, Settings::Current().windowHeight};
}

void Screen::SetSize(ivec2 size) {
    *s_size = glm::max(size, ivec2(1));
}

} // namespace platform

#pragma once

#include "platform/core/Math.h"

namespace platform {

/// The size of the picture in pixels, origin bottom left. The window keeps it current; with no window it is the
/// size in the settings.
class Screen {
public:
    static ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static void SetSize(ivec2 size);
};

} // namespace platform

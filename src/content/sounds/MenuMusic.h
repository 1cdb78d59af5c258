#pragma once

#include "platform/audio/SoundClip.h"

namespace qv::content {

/// Sixteen easy-going bars in C major that loop without a seam. Screens get it through GetSound.
platform::SoundClipPtr MakeMenuMusic();

} // namespace qv::content

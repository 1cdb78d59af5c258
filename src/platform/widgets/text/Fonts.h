#pragma once

#include "platform/graphics/Bitmap.h"

#include <memory>

namespace platform {

enum class FontWeight : uint8_t { Regular, Medium, Bold, Black };

struct GlyphBitmap {
    Bitmap pixels;        ///< White with coverage in alpha, unless `colored`.
    int left = 0;         ///< From the pen to the left column.
    int bottom = 0;       ///< From the baseline up to the bottom row.
    bool colored = false; ///< An emoji, which must not be tinted.
};

/// The interface typeface and the installed fonts that stand in for the characters it lacks.
/// Metrics are unhinted, so a layout holds at every window size. Main thread; needs no GL context.
class Fonts {
public:
    /// In ems.
    static constexpr float kAscent = 0.95f;
    static constexpr float kLineHeight = 1.2f;

    /// Throws when no font at all is installed.
    static Fonts& Shared();

    Fonts();
    ~Fonts();

    /// How far the pen moves, in ems.
    float Advance(char32_t code, FontWeight weight);

    /// Draws a character whose pen stands `shift` (0..1) of a pixel to the right of the pixel grid.
    GlyphBitmap Render(char32_t code, FontWeight weight, int pixelSize, float shift);

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};

} // namespace platform

#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Window.h"
#include "support/EngineTest.h"

namespace platform {
void PrintTo(const Color32& color, std::ostream* out);
}

namespace qv {

/// Pure colours for pictures whose pixels a test reads back.
namespace pure {
constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBlack{0, 0, 0};
constexpr Color32 kWhite{255, 255, 255};
} // namespace pure

/// Saves `picture` as build/<preset>/shots/<name>.png.
void SaveShot(const Bitmap& picture, std::string_view name);

/// Whether red, green and blue are each within `tolerance` (of 255): EXPECT_TRUE(LooksLike(pixel, {255, 0, 0})).
testing::AssertionResult LooksLike(Color32 actual, Color32 expected, int tolerance = 6);
/// The mean of red, green and blue, 0..255.
int Brightness(Color32 color);

/// An EngineTest that draws into an offscreen window. Another fixture gets the same by holding a Window with
/// `offscreen` set, and calling Graphics::ReadScreen and SaveShot.
class GraphicsTest : public EngineTest {
public:
    explicit GraphicsTest(ivec2 size = {1280, 720}) { OpenWindow(size); }

    /// Replaces the window, for another size or after RestartEngine.
    void OpenWindow(ivec2 size);
    /// Steps one frame and returns the screen, origin bottom left.
    Bitmap DrawFrame();
    /// DrawFrame, also saved as build/<preset>/shots/<name>.png.
    Bitmap Shot(std::string_view name);

    std::optional<Window> window;
};

} // namespace qv

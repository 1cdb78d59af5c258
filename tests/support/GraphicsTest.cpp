/*
 * Saves pictures of the screen and compares colours in ways that suit a test's messages.
 */
#include "support/GraphicsTest.h"

#include <fmt/format.h>

// It stands in Color32's own namespace, because GoogleTest finds it by argument-dependent lookup.
void platform::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace qv {

void SaveShot(const Bitmap& picture, std::string_view name) {
    // Two folders up from the executable, whatever the working directory.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots";
    std::filesystem::create_directories(folder);
    picture.SavePng(folder / fmt::format("{}.png", name));
}

testing::AssertionResult LooksLike(Color32 actual, Color32 expected, int tolerance) {
    // The channel that is furthest off decides, and alpha is ignored: (250, 3, 0) against (255, 0,
    // 0) gives 5, which passes at 6.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    return testing::AssertionResult(difference <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

int Brightness(Color32 color) {
    // Rounds down; pure red gives 85.
    return (color.r + color.g + color.b) / 3;
}

void GraphicsTest::OpenWindow(ivec2 size) {
    window.emplace(WindowOptions{"Test", size, true});
}

Bitmap GraphicsTest::DrawFrame() {
    Step();
    return Graphics::ReadScreen();
}

Bitmap GraphicsTest::Shot(std::string_view name) {
    Bitmap picture = DrawFrame();
    SaveShot(picture, name);
    return picture;
}

} // namespace qv

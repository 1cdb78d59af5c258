#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

/// A colour of four bytes, as vertices and pictures store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float share) {
        // Positive on that branch, so adding a half and truncating rounds; std::lround is not constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return share >= 1 ? 255 : share > 0 ? static_cast<std::uint8_t>(share * 255 + 0.5f) : 0;
    }
};

/// Whole pixels, from the bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory. Row 0 is the bottom one, like the screen's. A plain value.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Throws Failure outside the picture.
    Color32& At(int x, int y) { return m_pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return m_pixels[IndexOf(x, y)]; }
    std::span<Color32> Pixels() { return m_pixels; }
    std::span<const Color32> Pixels() const { return m_pixels; }

    /// Half the size each way. Colours are weighted by their alpha, so edges get no dark fringe.
    Bitmap Halved() const;

    /// Replaces any file of that name. Throws Failure when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

} // namespace platform

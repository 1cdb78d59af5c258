/*
 * Keeps a picture as one row-major array of pixels, and shrinks or saves it. Access by position
 * goes through IndexOf, which gives an array index or throws. Halved fills a new picture and
 * leaves its own as it was, while SavePng streams the encoded bytes into a file.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/core/Failure.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>

namespace platform {

Bitmap::Bitmap(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw Failure(fmt::format("Pixel {}, {} is outside a {}x{} bitmap", x, y, m_width, m_height));
    return static_cast<std::size_t>(y) * m_width + x;
}

Bitmap Bitmap::Halved() const {
    // An odd last column or row is dropped, and a side of 1 gives an empty picture.
    Bitmap half(m_width / 2, m_height / 2);
    for (int y = 0; y < half.m_height; ++y) {
        for (int x = 0; x < half.m_width; ++x) {
            vec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Color32 pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                sum += vec4(pixel.r, pixel.g, pixel.b, 1) * static_cast<float>(pixel.a);
            }
            // Colours are divided by the summed alpha, and alpha by 4: one opaque red pixel among
            // three clear ones gives red 255 and alpha 64 (63.75, rounded). If all four are clear,
            // the pixel keeps the transparent black it was made with.
            if (sum.a > 0) {
                const glm::u8vec4 mean(vec4(vec3(sum) / sum.a, sum.a / 4) + 0.5f);
                half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
            }
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Tested before the file is opened, so that an existing one is not truncated for nothing.
    if (m_pixels.empty())
        throw Failure(fmt::format("Cannot write the empty picture {}", path.string()));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    // A PNG starts with the top row: begin at our last one and walk backwards.
    const int stride = -m_width * static_cast<int>(sizeof(Color32));
    const bool encoded =
        stbi_write_png_to_func(write, &file, m_width, m_height, 4, &m_pixels[IndexOf(0, m_height - 1)], stride) != 0;
    // Closing flushes the buffer, so a late write error shows in the test below.
    file.close();
    if (!encoded || !file)
        throw Failure(fmt::format("Cannot write the picture {}", path.string()));
}

} // namespace platform

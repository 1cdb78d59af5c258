/*
 * Picks a font face for each character through fontconfig, then measures and draws it with
 * FreeType. Advance and Render both start from Library::Find, which takes the face of the wanted
 * weight or a fallback and keeps the answer in `glyphs`. Advances are kept in ems, free of any
 * pixel size, while bitmaps are drawn anew on each Render call. Faces are shared between
 * characters, so their pixel size and glyph slot are shared state that each drawing sets again.
 */
#include "platform/widgets/text/Fonts.h"

#include "platform/core/Math.h"
#include "platform/core/RunLocal.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// In the order of FontWeight, whose value indexes `weights`.
constexpr const char* kFaceQueries[] = {"Roboto:weight=80", "Roboto:weight=100", "Roboto:weight=200",
                                        "Roboto:weight=210"};
constexpr const char* kEmojiQuery = "Noto Color Emoji";
// In ems; both the pen advance and the drawn width of a bitmap emoji.
constexpr float kEmojiAdvance = 1.2f;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct Glyph {
    FT_Face face = nullptr; ///< None for characters that leave no mark.
    FT_UInt index = 0;
    float advance = 0;
};

/// Control codes, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    return code < 0x20 || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0xFE00 && code <= 0xFE0F);
}

// The slot belongs to the face and the next load overwrites it, so the coverage is copied out
// before returning. A FreeType error gives an empty GlyphBitmap.
GlyphBitmap RenderOutline(const Glyph& glyph, int pixelSize, float shift) {
    FT_GlyphSlot slot = glyph.face->glyph;
    if (FT_Set_Pixel_Sizes(glyph.face, 0, FT_UInt(pixelSize)) ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    // Outline coordinates are in 1/64 pixel, so a shift of 0.25 moves by 16. This has to precede
    // rendering, which turns the outline into coverage.
    FT_Outline_Translate(&slot->outline, FT_Pos(shift * 64), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};

    // An empty border lets the edge fade out when the glyph is stretched or turned.
    const FT_Bitmap& source = slot->bitmap;
    const int rows = int(source.rows);
    GlyphBitmap image{Bitmap(int(source.width) + 2, rows + 2, {255, 255, 255, 0}), slot->bitmap_left - 1,
                      slot->bitmap_top - rows - 1};
    // Source rows run from the top, image rows from the bottom: of 12 rows, y = 0 goes to row 12
    // and y = 11 to row 1, leaving rows 0 and 13 as border.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < int(source.width); ++x)
            image.pixels.At(x + 1, rows - y).a = source.buffer[y * source.pitch + x];
    }
    return image;
}

/// The mean of the premultiplied BGRA pixels that cell (x, y) of a `width` by `height` grid covers.
Color32 Average(const FT_Bitmap& source, int x, int y, int width, int height) {
    // Shrinking 136 columns to 48 gives cell 1 the columns 2 to 4. When enlarging, a cell could
    // come out empty, so it takes at least one pixel, which also keeps the divisor of the mean
    // above zero.
    const int left = x * int(source.width) / width;
    const int top = y * int(source.rows) / height;
    const int right = std::max(left + 1, (x + 1) * int(source.width) / width);
    const int bottom = std::max(top + 1, (y + 1) * int(source.rows) / height);
    std::array<int, 4> sum{};
    for (int row = top; row < bottom; ++row) {
        for (int at = left * 4; at < right * 4; ++at)
            sum[size_t(at % 4)] += source.buffer[row * source.pitch + at];
    }
    // Dividing by the summed alpha undoes the premultiplication. A pixel with red 128 and alpha
    // 128 beside a clear one gives red 255 and alpha 64, so clear neighbours thin the colour
    // without darkening it.
    const auto straight = [&](size_t channel) {
        return uint8_t(std::min(255, sum[channel] * 255 / std::max(sum[3], 1)));
    };
    return {straight(2), straight(1), straight(0), uint8_t(sum[3] / ((right - left) * (bottom - top)))};
}

/// Colour fonts hold one large bitmap per character, which is scaled here.
GlyphBitmap RenderEmoji(const Glyph& glyph, int pixelSize) {
    if (FT_Select_Size(glyph.face, 0) || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_COLOR))
        return {};
    const FT_Bitmap& source = glyph.face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0)
        return {};

    // At pixelSize 40 a 136 by 128 bitmap becomes 48 by 45, and `bottom` is 38 - 45 = -7, which
    // puts its top at the ascent.
    const int width = std::max(1, int(float(pixelSize) * kEmojiAdvance));
    const int height = std::max(1, width * int(source.rows) / int(source.width));
    GlyphBitmap image{Bitmap(width, height), 0, int(float(pixelSize) * Fonts::kAscent) - height, true};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.pixels.At(x, height - 1 - y) = Average(source, x, y, width, height);
    }
    return image;
}

} // namespace

struct Fonts::Library {
    Library() {
        FT_Library opened = nullptr;
        if (!config || FT_Init_FreeType(&opened))
            throw std::runtime_error("The font libraries could not be started");
        freetype.reset(opened);
        for (size_t i = 0; i < weights.size(); ++i) {
            // fontconfig answers with the nearest font when the named one is not installed, so
            // this fails only if no match could be opened.
            weights[i] = Match(kFaceQueries[i]);
            if (!weights[i])
                throw std::runtime_error("No font is installed");
        }
    }

    Pattern Query(const char* name) const {
        Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
        FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        return pattern;
    }

    FT_Face Match(const char* name) {
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(config.get(), Query(name).get(), &result));
        return match ? Open(match.get()) : nullptr;
    }

    // Weights that resolve to the same file share one face. A file that cannot be opened keeps its
    // null entry and is not tried again.
    FT_Face Open(const FcPattern* font) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        const auto [entry, isNew] = faces.try_emplace(reinterpret_cast<const char*>(file), nullptr);
        if (isNew && FT_New_Face(freetype.get(), entry->first.c_str(), 0, &entry->second))
            entry->second = nullptr;
        return entry->second;
    }

    // The sorted list is built when a character is first missing from its weight's face. The emoji
    // font is asked before that list, so it wins for characters that both hold.
    FT_Face Fallback(char32_t code) {
        if (!fallbacks) {
            FcResult result = FcResultNoMatch;
            fallbacks.reset(FcFontSort(config.get(), Query("sans-serif").get(), FcTrue, nullptr, &result));
            emoji = Match(kEmojiQuery);
        }
        if (emoji && FT_Get_Char_Index(emoji, code))
            return emoji;
        for (int i = 0; fallbacks && i < fallbacks->nfont; ++i) {
            FcCharSet* covered = nullptr;
            FcPatternGetCharSet(fallbacks->fonts[i], FC_CHARSET, 0, &covered);
            if (covered && FcCharSetHasChar(covered, code))
                return Open(fallbacks->fonts[i]);
        }
        return nullptr;
    }

    // The key holds the weight in its low two bits, enough for four values: 'A' (65) in Bold gives
    // 65 * 4 + 2 = 262. Entries do not move when the map grows, so the returned reference stays
    // valid. An invisible character keeps the default Glyph, with no face and no advance.
    const Glyph& Find(char32_t code, FontWeight weight) {
        const auto [entry, isNew] = glyphs.try_emplace(uint32_t(code) << 2 | uint32_t(weight));
        Glyph& glyph = entry->second;
        if (!isNew || IsInvisible(code))
            return glyph;

        glyph.face = weights[size_t(weight)];
        // Without a fallback the weight's own face stays, and index 0 selects its missing-glyph
        // mark.
        if (FT_Face other = FT_Get_Char_Index(glyph.face, code) ? nullptr : Fallback(code))
            glyph.face = other;
        glyph.index = FT_Get_Char_Index(glyph.face, code);
        FT_Fixed units = 0;
        // 1024 units in a face with 2048 per em give 0.5. units_per_EM is meaningful only for
        // scalable faces, hence the fixed advance for the others.
        if (!FT_IS_SCALABLE(glyph.face))
            glyph.advance = kEmojiAdvance;
        else if (FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units) == 0)
            glyph.advance = float(units) / float(glyph.face->units_per_EM);
        return glyph;
    }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FcFontSet, FcFontSetDestroy> fallbacks;
    Owned<FT_LibraryRec_, FT_Done_FreeType> freetype; ///< Owns every face.
    std::map<std::string, FT_Face> faces;
    std::array<FT_Face, std::size(kFaceQueries)> weights{};
    FT_Face emoji = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

Fonts& Fonts::Shared() {
    static RunLocal<Fonts> fonts;
    return *fonts;
}

Fonts::Fonts() : m_library(std::make_unique<Library>()) {}

// Defaulted here because unique_ptr needs the complete Library to delete it.
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code, FontWeight weight) {
    return m_library->Find(code, weight).advance;
}

GlyphBitmap Fonts::Render(char32_t code, FontWeight weight, int pixelSize, float shift) {
    const Glyph& glyph = m_library->Find(code, weight);
    if (!glyph.face)
        return {};
    return FT_IS_SCALABLE(glyph.face) ? RenderOutline(glyph, pixelSize, shift) : RenderEmoji(glyph, pixelSize);
}

} // namespace platform

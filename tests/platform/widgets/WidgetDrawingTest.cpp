/*
 * Draws widgets and reads back pixels, or the frame's counts of draws and triangles. Every test
 * starts from a black backdrop over the whole 1280x720 screen, on which images are white unless
 * given a colour or sprite. Pixel rows count from the bottom, so a picture that is upside down or
 * mirrored shows up at the chosen points.
 */
#include "WidgetFixture.h"
#include "support/GraphicsTest.h"

#include <algorithm>

namespace qv {
namespace {

using pure::kGreen;
using pure::kRed;
constexpr Color32 kUnlit = pure::kBlack;
constexpr Color32 kLit = pure::kWhite;

struct WidgetDrawingTest : WithCanvas<GraphicsTest> {
    // Without it, points where nothing is drawn would show the clear colour and could not be
    // compared with kUnlit.
    WidgetDrawingTest() { Box("Backdrop", {}, {1280, 720}).Get<Image>()->SetColor(kBlack); }

    Image& ImageAt(vec2 corner, vec2 size = vec2(100), SceneObject* parent = nullptr) {
        return *Box("Image", corner, size, parent).Get<Image>();
    }

    /// White, with a red top left quarter.
    static Bitmap Marked(int width, int height) {
        Bitmap bitmap(width, height, kLit);
        // The upper half, as row 0 is the bottom one. One marked quarter is enough to tell a flip
        // in either direction.
        for (int y = height / 2; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
                bitmap.At(x, y) = kRed;
        return bitmap;
    }
};

TEST_F(WidgetDrawingTest, SpritesAreUprightAndSlicedFilledFadedAndClipped) {
    ImageAt({0, 0}).SetSprite(Sprite::Drawn({8, 8}, Marked));
    ImageAt({100, 0}).SetTexture(Texture::Create(Marked(16, 16)));
    // Filled from the left up to 200 + 0.3 * 100 = 230, hence the points at 228 and 232.
    ImageAt({200, 0}).SetFillAmount(0.3f);
    Image& dial = ImageAt({300, 0});
    dial.fillFrom = Image::FillFrom::Clockwise;
    // Three quarters clockwise from the top leave only the top left one empty.
    dial.SetFillAmount(0.75f);
    ImageAt({400, 0}).Object().Add<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& porthole = ImageAt({500, 0}).Object();
    porthole.Add<Mask>().round = true;
    // The child spans 400 to 700 across, far beyond the round mask of radius 50 around (550, 50).
    // The point (550, 95) is 45 from the centre and shows green; (505, 95) is about 64 away and
    // stays black.
    ImageAt({-100, -100}, {300, 300}, &porthole).SetColor({0, 1, 0, 1});
    const auto framed = [](int width, int height) {
        Bitmap bitmap(width, height, kGreen);
        std::ranges::fill(bitmap.Pixels().first(size_t(width) * 4), kRed);
        return bitmap;
    };
    // The border of 5 keeps its size when the sprite is sliced, so the four red rows stay 4 high
    // and y = 8 is green. Plain stretching from 12 to 100 would make them about 33 high.
    ImageAt({700, 0}).SetSprite(Sprite::Drawn({12, 12}, framed, 5));

    const Bitmap screen = Shot("widget-images");
    const std::pair<ivec2, Color32> expected[] = {{{25, 75}, kRed},
                                                  {{75, 75}, kLit},
                                                  {{25, 25}, kLit},
                                                  {{125, 75}, kRed},
                                                  {{125, 25}, kLit},
                                                  {{228, 50}, kLit},
                                                  {{232, 50}, kUnlit},
                                                  {{375, 75}, kLit},
                                                  {{325, 25}, kLit},
                                                  {{325, 75}, kUnlit},
                                                  {{550, 95}, kGreen},
                                                  {{505, 95}, kUnlit},
                                                  {{450, 50}, {128, 128, 128}},
                                                  {{610, 50}, kUnlit},
                                                  {{750, 2}, kRed},
                                                  {{750, 8}, kGreen}};
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(LooksLike(screen.At(point.x, point.y), color)) << point.x << ", " << point.y;
}

TEST_F(WidgetDrawingTest, TextIsUprightAndTagsColourIt) {
    Label& label = Text({}, {0, 0}, {400, 120});
    label.SetFontSize(100);
    label.SetWeight(FontWeight::Black);
    // This letter has a stem on the left and a bar on top, so the empty point below the bar tells
    // upright from flipped or mirrored.
    label.SetMarkup("<color=red>Г</color>");
    const Bitmap screen = DrawFrame();
    EXPECT_TRUE(LooksLike(screen.At(14, 32), kRed));
    EXPECT_TRUE(LooksLike(screen.At(45, 90), kRed));
    EXPECT_TRUE(LooksLike(screen.At(45, 32), kUnlit));
}

TEST_F(WidgetDrawingTest, CyrillicPolishAndEmojiHaveGlyphsOfTheirOwn) {
    const auto render = [](char32_t code) { return Fonts::Shared().Render(code, FontWeight::Regular, 24, 0); };
    // A private use code for which no glyph is expected; a character that renders the same picture
    // has no glyph of its own.
    const Bitmap missing = render(0x10FFFD).pixels;
    for (const char32_t code : std::u32string(U"ЖёыąćęłńśźŻ😀"))
        EXPECT_FALSE(std::ranges::equal(render(code).pixels.Pixels(), missing.Pixels())) << int(code);
    EXPECT_TRUE(render(U'😀').colored);
}

TEST_F(WidgetDrawingTest, ClippedTextAndSpritesShareOneDraw) {
    const SpritePtr sprite = Sprite::Drawn({8, 8}, Marked);
    for (int i = 0; i < 150; ++i) {
        // Fifteen tiles to a row, 60 apart and 50 wide. Each has its own mask and text, so a draw
        // per mask or a switch between sprites and text would raise the count above one.
        Image& tile = ImageAt(vec2(i % 15, i / 15) * 60.0f, vec2(50));
        tile.SetSprite(sprite);
        tile.Object().Add<Mask>();
        Text(std::to_string(i * 1000), {}, vec2(50), &tile.Object());
    }
    Step(2);
    EXPECT_EQ(Graphics::LastFrameStats().draws, 1);
}

TEST_F(WidgetDrawingTest, NothingIsDrawnUnderAnOpaquePage) {
    Text("under", {}, {200, 50});
    Image& page = ImageAt({}, {1280, 720});
    Step(2);
    EXPECT_EQ(Graphics::LastFrameStats().triangles, 2);
    EXPECT_FALSE(ui.Says("under") || ui.Shows("under"));
    page.SetAlpha(0.9f);
    EXPECT_TRUE(ui.Says("under"));
    page.SetAlpha(1);
    // The text still lies wholly beneath the page, but a strip 10 wide is now open at the right: a
    // page hides what is under it only if it covers the whole screen.
    page.Area().SetWidth(1270);
    EXPECT_TRUE(ui.Says("under"));
}

TEST_F(WidgetDrawingTest, AFullAtlasIsRefilledWithinTheFrame) {
    Image& image = ImageAt({}, vec2(512));
    for (int i = 0; i < 20; ++i) {
        // Each pass needs room for a new picture, so the atlas fills up on the way. The frame in
        // which that happens must already show its sprite, not the next one.
        image.SetSprite(Sprite::Drawn({8, 8}, Marked));
        ASSERT_TRUE(LooksLike(DrawFrame().At(100, 400), kRed)) << i;
    }
}

} // namespace
} // namespace qv

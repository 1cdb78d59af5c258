/*
 * Renders a dialog over a black and white screen and reads single pixels to see whether the screen
 * behind it is blurred. The fixture builds the scene with the dialog switched off; a test
 * activates it, draws frames and measures how far the edge of the white quarter has been smeared.
 * Switching the dialog off again has to release the blurred picture.
 */
#include "rendering/effects/BlurBackground.h"

#include "platform/graphics/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "support/GraphicsTest.h"

namespace qv::Utils {
namespace {

constexpr Color kGreen{0, 1, 0};

/// A black screen with a white upper left quarter, under a dialog that is green at the lower right.
class BlurBackgroundTest : public GraphicsTest {
protected:
    BlurBackgroundTest() : GraphicsTest({640, 360}) {
        SceneObject::Create("Camera").Add<Camera>().clearMode = ClearMode::SolidColor;
        SceneObject& canvas = Canvas::AddTo(SceneObject::Create("Canvas")).Object();
        // Anchors count from the lower left, so this covers x 0 to 320 and y 180 to 360 of the 640
        // by 360 screen.
        AddImage(canvas, {0, 0.5f}, {0.5f, 1});
        backdrop = AddImage(canvas, {0, 0}, {1, 1});
        // Kept off until a test turns it on, by which time the blur below has its content group.
        backdrop->Object().SetActive(false);
        Image& content = AddImage(backdrop->Object(), {0.75f, 0}, {1, 0.25f});
        content.SetColor(kGreen);
        blur = backdrop->Object().Add<BlurBackground>();
        blur->m_childrens = content.Object().Add<CanvasGroup>();
    }

    static Image& AddImage(SceneObject& parent, vec2 min, vec2 max) {
        SceneObject& object = parent.AddChild("Image");
        Widget::Of(object).Stretch({}, min, max);
        return object.Add<Image>();
    }

    /// How many pixels the edge of the white quarter is smeared over.
    static int EdgeWidth(const Bitmap& picture) {
        int width = 0;
        // Row 270 crosses the edge at x = 320. Pixels with a brightness from 9 to 247 count, that
        // is, those neither nearly black nor nearly white.
        for (int x = 0; x < picture.Width(); ++x)
            width += std::abs(Brightness(picture.At(x, 270)) - 128) < 120;
        return width;
    }

    Handle<Image> backdrop;
    Handle<BlurBackground> blur;
};

TEST_F(BlurBackgroundTest, ShowsTheBlurredScreenBehindTheDialogAndLetsItGoOnClosing) {
    backdrop->Object().SetActive(true);
    // In the first frame the green content must not show, or it would end up in the picture that
    // is blurred behind it. It appears in the later shot.
    EXPECT_TRUE(LooksLike(DrawFrame().At(600, 20), kBlack)) << "the dialog stays out of its own backdrop";
    const Bitmap blurred = Shot("blur-background");
    EXPECT_TRUE(LooksLike(blurred.At(600, 20), kGreen));
    EXPECT_TRUE(LooksLike(blurred.At(100, 300), kWhite));
    EXPECT_TRUE(LooksLike(blurred.At(100, 60), kBlack));
    EXPECT_GT(EdgeWidth(blurred), 15);

    // A weak pointer, so that the test does not keep the texture alive itself.
    const std::weak_ptr<Texture> texture = backdrop->GetTexture();
    backdrop->Object().SetActive(false);
    Step();
    EXPECT_TRUE(texture.expired());

    blur->iterations = 0;
    backdrop->Object().SetActive(true);
    Step();
    // Without iterations a smear of about four pixels remains, far below the 15 that the blur has
    // to exceed.
    EXPECT_NEAR(EdgeWidth(DrawFrame()), 4, 1);
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv::Utils

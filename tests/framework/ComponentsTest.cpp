/*
 * Covers two scene components from the outside: a link button, judged by the addresses it opens,
 * and a screenshot maker, judged by its files and by the camera afterwards. Each test builds its
 * own object, triggers the component by a click or a key and compares the outcome. The screenshot
 * test uses the graphics fixture because it also draws a frame.
 */
#include "framework/components/OpenUrlBtn.h"
#include "framework/components/ScreenShotMaker.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/widgets/Controls.h"
#include "support/FakeServices.h"
#include "support/GraphicsTest.h"

#include <gmock/gmock.h>

namespace qv::Utils {
namespace {

using OpenUrlBtnTest = EngineTest;
using ScreenShotMakerTest = GraphicsTest;

TEST_F(OpenUrlBtnTest, KeysOpenTheirSettingAndAnyOtherLinkItself) {
    const auto& urls = UrlOpener::Replace<test::RecordedUrls>();
    SceneObject& object = SceneObject::Create("Link");
    const Button& button = object.Add<Button>();
    auto& link = object.Add<OpenUrlBtn>();
    Step();
    for (const char* url : {"rate", "qmx", "everyplay", "https://own.example"}) {
        // The same component gets a new url before each click, so the key is looked up at the
        // click and not once at the start.
        link.url = url;
        button.onClick.Raise();
    }
    const Settings& settings = Settings::Current();
    EXPECT_THAT(urls.opened, testing::ElementsAre(settings.rateUrl, settings.developerUrl, settings.videosUrl,
                                                  "https://own.example"));
}

TEST_F(ScreenShotMakerTest, OnePressWritesThreeFilesAndLeavesTheViewAsItWas) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.clearColor = {1, 0, 0, 1};
    ScreenShotMaker::SetCameraSource([&camera] { return &camera; });
    auto& maker = camera.Object().Add<ScreenShotMaker>();
    maker.resWidth1 = maker.resWidth2 = maker.resWidth3 = 64;
    const float aspect = camera.Aspect();

    Input::Post(KeyInput{Key::Q, true});
    Step(2);
    for (const int height : {1242, 2048, 1125})
        EXPECT_TRUE(exists(dataFolder.Path() / fmt::format("screen_64x{}_2024-01-01_12-00-00.png", height))) << height;
    EXPECT_EQ(log.Count("Took screenshot to: "), 3);
    EXPECT_EQ(camera.Aspect(), aspect);
    // This pixel lies far outside a 64-pixel-wide picture, so red here tells that the camera draws
    // to the full frame again.
    EXPECT_TRUE(LooksLike(DrawFrame().At(1270, 10), {255, 0, 0}));
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv::Utils

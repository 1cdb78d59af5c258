/*
 * Renders the scene at a chosen size into an off-screen texture, reads it back and saves it as a
 * PNG. The key press in `LateFrame` runs `ScreenTake` once per configured size, one after another,
 * so an exception from one size leaves the following ones untaken.
 */
#include "framework/components/ScreenShotMaker.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/input/Input.h"

namespace qv::Utils {
namespace {

RunLocal<std::function<Camera*()>> s_cameraSource;

Camera& ActiveCamera() {
    // The main camera is used only while no source is set. A source that answers null does not
    // fall back to it but leads to the exception.
    Camera* camera = *s_cameraSource ? (*s_cameraSource)() : Camera::Main();
    if (!camera)
        throw Failure("There is no camera to take a screenshot from");
    return *camera;
}

Bitmap RenderOpaque(Camera& camera, int width, int height) {
    constexpr int kDepthBits = 24;
    camera.target = RenderTexture::Create(width, height, kDepthBits);
    camera.Render();
    // The exchange detaches the texture from the camera and passes it to the read in one step, so
    // the camera no longer renders into it afterwards.
    Bitmap picture = Graphics::ReadPixels(std::exchange(camera.target, nullptr));
    Graphics::SetActiveTarget(nullptr);
    // Whatever alpha the rendering left would make parts of the PNG see-through, so each pixel is
    // made fully opaque.
    for (Color32& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

} // namespace

void ScreenShotMaker::SetCameraSource(std::function<Camera*()> activeCamera) {
    *s_cameraSource = std::move(activeCamera);
}

// The time has a resolution of one second, so shots from one key press can share it; the size in
// the name keeps them apart, as in "screen_2208x1242_" and "screen_2732x2048_".
std::string ScreenShotMaker::ScreenShotName(int width, int height, std::string_view lable) {
    return fmt::format("{0}/screen_{1}x{2}_{3}{4}.png", Folders::Data().string(), width, height,
                       Time::LocalNow().Format("yyyy-MM-dd_HH-mm-ss"), lable);
}

void ScreenShotMaker::ScreenTake(int resWidth, int resHeight) {
    Camera& camera = ActiveCamera();
    const Bitmap picture = RenderOpaque(camera, resWidth, resHeight);
    // Cut off at the screen's edge, this is the whole screen.
    camera.viewport = {{0, 0}, {2, 1}};

    const std::string path = ScreenShotName(resWidth, resHeight, "");
    picture.SavePng(path);
    Log::Info("Took screenshot to: {0}", path);
}

void ScreenShotMaker::LateFrame() {
    if (!Input::WasPressed(Key::Q))
        return;
    ScreenTake(resWidth1, resHeight1);
    ScreenTake(resWidth2, resHeight2);
    ScreenTake(resWidth3, resHeight3);
}

} // namespace qv::Utils

#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace platform {
class Camera;
}

namespace qv::Utils {

/// A developer's key: "q" saves the scene, without the interface, in three sizes to the data folder.
class ScreenShotMaker final : public Component {
public:
    /// The battle tells which camera shows the scene; until it has, the main camera is taken.
    static void SetCameraSource(std::function<Camera*()> activeCamera);

    static std::string ScreenShotName(int width, int height, std::string_view lable);
    /// Throws when there is no camera or the file cannot be written.
    static void ScreenTake(int resWidth, int resHeight);

    int resWidth1 = 2208;
    int resHeight1 = 1242;
    int resWidth2 = 2732;
    int resHeight2 = 2048;
    int resWidth3 = 2436;
    int resHeight3 = 1125;

private:
    void LateFrame() override;
};

} // namespace qv::Utils

/*
 * Ties the framework to the scene's life: the first instance configures `Core`, then forwards
 * frames and quitting to `TimeController`.
 */
#include "framework/core/FenwixBehaviour.h"

#include "framework/core/Core.h"
#include "framework/core/TimeController.h"
#include "platform/core/RunLocal.h"

namespace qv::Fenwix {
namespace {

RunLocal<Handle<FenwixBehaviour>> s_instance;

} // namespace

void FenwixBehaviour::WhenCreated() {
    if (*s_instance) {
        Object().Destroy();
        return;
    }
    *s_instance = this;
    // Stays false in a duplicate, so it cannot step or quit the `TimeController` a second time.
    m_isFirst = true;
    Object().KeepAcrossScenes();

    Core& core = Core::Instance();
    core.DifferentPlatforms = differentPlatforms;
    // Must precede `Init`, which already writes a debug line.
    core.DebugMode = debugMode;
    core.Init(serverUrl, appName, userData, TimeSpan::FromHours(cacheHoursInterval));
}

void FenwixBehaviour::EachFrame() {
    if (m_isFirst)
        TimeController::Update(*this);
}

void FenwixBehaviour::WhenQuitting() {
    if (m_isFirst)
        TimeController::Quit();
}

} // namespace qv::Fenwix

/*
 * Brings the application up once and then keeps both server connections going: a timer updates the
 * lobby client, and each frame updates the game session if there is one. The first instance to
 * start registers itself in a run-local handle; a later one finds that handle filled and destroys
 * itself before it sets anything up. Log entries are gathered into a bounded text, and the pause
 * and quit callbacks end the connections.
 */
#include "gameplay/app/AppEntry.h"

#include "framework/ads/AdsManager.h"
#include "framework/components/ScreenShotMaker.h"
#include "framework/utils/EngineNetLogger.h"
#include "gameplay/app/RcClient.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/core/EnumName.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"

namespace qv {

namespace {

// The lobby is updated about three times a second, the game session on every frame.
constexpr float kLobbyPeriod = 0.35f;
/// The servers have given up on a client that was away for longer.
constexpr double kLongestPause = 20;
constexpr std::size_t kLongestLog = 20000;

RunLocal<Handle<AppEntry>> s_appEntry;

} // namespace

Handle<AppEntry> AppEntry::Instance() {
    return *s_appEntry;
}

void AppEntry::SetEnableSound(bool enable) {
    if (!m_music || enable == EnableSound())
        return;
    if (enable)
        m_music->Play();
    else
        m_music->Stop();
}

// The check has to come first: a second instance that got further would add another lobby timer
// and another log handler.
void AppEntry::WhenStarted() {
    if (Instance()) {
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    *s_appEntry = this;
    Game::Instance();
    Object().KeepAcrossScenes();

    MMO::Network::NetCore::InitLibriry({.m_supportIpV6 = Device::Instance().SupportsIpV6(),
                                        .m_isEngineClient = true,
                                        .m_logger = std::make_shared<Utils::EngineNetLogger>()});
    CallEvery(kLobbyPeriod, kLobbyPeriod, [] { RcClient::Instance().OnUpdate(); });
    platform::Log::Written().Add(this, &AppEntry::Record);
    Utils::ScreenShotMaker::SetCameraSource(&LevelObjects::Player::ActiveCamera);
    // The lobby client is looked up on each call, because a new connection replaces it and a kept
    // reference would go stale.
    AdsManager::Instance().SetVipCheck([] { return RcClient::Instance().Rc().IsVip(); });
    AdsManager::Instance().Init();
}

void AppEntry::EachFrame() {
    if (Net::NetGame* session = Game::Instance().NetGame())
        session->OnUpdate();
}

void AppEntry::Record(const LogEntry& entry) {
    m_log += fmt::format("\n{}: {}: {}", Time::Now(), EnumName(entry.kind), entry.message);
    if (entry.IsFailure())
        m_log += "\n" + entry.trace + "\n";
    // The byte count is tested first because it is cheap and never smaller than the UTF-16 length,
    // so the text is only measured once it might be too long.
    if (m_log.size() > kLongestLog && text::Length16(m_log) > kLongestLog)
        m_log = "...clear\n\n";
}

// Only the return from a pause acts. After 25 seconds away the main scene is loaded and both
// connections end; after 10 seconds nothing happens.
void AppEntry::WhenPaused(bool paused) {
    if (paused) {
        m_pauseStartTime = Time::Real();
    } else if (Time::Real() - m_pauseStartTime > kLongestPause) {
        Scenes::Load(SceneNames::kMain);
        if (Net::NetGame* session = Game::Instance().NetGame())
            session->Disconnect();
        RcClient::Instance().Disconnect();
    }
}

void AppEntry::WhenQuitting() {
    RcClient::Instance().OnApplicationQuit();
    if (Net::NetGame* session = Game::Instance().NetGame())
        session->OnApplicationQuit();
}

} // namespace qv

/*
 * Takes the player from launch to the main scene. A routine waits briefly for the remote settings,
 * checks that this protocol is accepted, picks the server and starts the connection, and from
 * there callbacks carry on: a CONNECT state sends the login request, and its answer loads the main
 * scene, shows the version dialog or schedules a restart. Retrying means loading a scene again, so
 * the whole sequence runs from its beginning. The support button at the end is independent of this
 * and only composes a mail link.
 */
#include "ui/lobby/signin/StartScreen.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/app/AppEntry.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/EnumName.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/StartAd.h"

#include <random>

namespace qv {
namespace {

using MMO::Common::ELoginType;
using MMO::Common::EOpRet;

/// A version 4 identifier from the system's entropy: whoever guesses it has the account.
std::string RandomGuid() {
    std::random_device entropy;
    // The fixed 4 marks the version and y becomes 8, 9, a or b, the variant. The 30 x digits carry
    // 4 random bits each and y carries 2, which makes 122 random bits.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[entropy() % 16];
        else if (digit == 'y')
            digit = "89ab"[entropy() % 4];
    }
    return guid;
}

void ReportFirstStart() {
    constexpr std::string_view kKey = "FirstStart";
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(kKey) != 0)
        return;
    // The flag is stored after the report, so an interruption between the two repeats the event
    // instead of losing it.
    AnalyticsManager::Instance().FirstStart();
    preferences.SetInt(kKey, 1);
    preferences.Save();
}

} // namespace

std::string StartScreen::AccessToken() {
    LocalStorage& profile = LocalStorage::Instance();
    // An empty token means that this install has no account yet. The new one is saved before it is
    // returned, so no request can carry an identifier that the profile has not been asked to keep.
    if (profile.m_accessToken.empty()) {
        profile.m_accessToken = RandomGuid();
        profile.Save();
    }
    return profile.m_accessToken;
}

void StartScreen::WhenStarted() {
    // Losing the lobby in a battle unloads the level, but would leave the avatar playing on without its player.
    if (Game::Instance().State() != Net::GameState::Disconnected)
        Game::Instance().EndGame();
    StartRoutine(SignIn());
}

Routine StartScreen::SignIn() {
    constexpr float kLongestWait = 2;
    const std::string protocolKey = std::string("KVQ2_Protocol_") + MMO::Client::Login::PROTOCOL_ID;
    const float start = Time::Now();
    // Polls every 0.1 seconds and gives up after about 2, so a player whose settings do not arrive
    // is not held here.
    while (!RemoteSettings::Instance().HasKey(protocolKey) && Time::Now() - start <= kLongestWait)
        co_await Wait::Seconds(0.1);

    // A missing key counts as accepted: only an explicit false in the remote settings locks a
    // client out. In that case the routine ends before any connection is tried, and the version
    // dialog stays up.
    const bool accepted = RemoteSettings::Instance().GetBool(protocolKey, true);
    m_wifiErrorDlg->SetActive(false);
    m_versionErrorDlg->SetActive(!accepted);
    if (!accepted)
        co_return;

    CheckRouter();
    CheckMessage();
    GameSettings::ApplySound();
    GameSettings::ApplyRenderQuality();
    RcClient::Instance().OnChangeConnectState.Add(this, &StartScreen::RcClient_OnChangeConnectState);
    AppEntry::Instance()->SetEnableSound(true);
    ReportFirstStart();
    Device::Instance().KeepScreenAwake();

    Routine watch = WatchNetwork();
    co_await watch;
}

Routine StartScreen::WatchNetwork() {
    co_await Wait::Seconds(0.3);
    // Checked again each frame, so the dialog goes away by itself once a network is back. The
    // watch then ends; it does not cover a later loss.
    while (Device::Instance().InternetReachability() == Reachability::NotReachable) {
        m_wifiErrorDlg->SetActive(true);
        co_await Wait::NextFrame();
    }
    m_wifiErrorDlg->SetActive(false);
}

void StartScreen::CheckRouter() {
    // Each application version can be sent to a server of its own; without such an entry the
    // built-in lobby address is used. The address has to be set before Login, which may connect at
    // once.
    const std::string key = fmt::format("Server_v{}", kApplicationVersion);
    RcClient::Settings().SetServerAddress(RemoteSettings::Instance().GetString(key, Settings::Current().lobbyAddress));
    Login();
}

void StartScreen::CheckMessage() {
    const std::string notice = RemoteSettings::Instance().GetString("Message2", "!");
    // The default "!" has length 1 and so counts as no message, as does any text of up to two
    // characters. The label then keeps what it had.
    if (text::Length16(notice) > 2)
        m_serverWorksText->SetText(notice);
}

void StartScreen::Login() {
    // With the connection already open there is no change of state to wait for, so the handler is
    // called directly. If Connect refuses to start, the scene is reloaded and everything begins
    // again.
    if (RcClient::Instance().ConnectState() == ERcConnectState::CONNECT)
        RcClient_OnChangeConnectState(ERcConnectState::CONNECT);
    else if (!RcClient::Instance().Connect())
        OnPressRefrash();
}

// Other states than these two are only logged. Login calls this directly as well, so it must not
// assume that a change has just happened.
void StartScreen::RcClient_OnChangeConnectState(ERcConnectState state) {
    Log::Info("RcClient_OnChangeConnectState - {}", EnumName(state));
    if (state == ERcConnectState::DISCONNECT) {
        ShowADS();
        AnalyticsManager::Instance().ConnectFauled(EnumName(state));
    } else if (state == ERcConnectState::CONNECT) {
        MMO::Client::Login::SendRequest(LobbyClient(), AccessToken(), MMO::Common::EPlatfomType::MOBILE,
                                        {this, &StartScreen::Login_Response});
    }
}

void StartScreen::Login_Response(MMO::Client::Login::Handler& handler, EOpRet ret) {
    constexpr float kRetryDelay = 2;
    // An answer without a response counts as a failure, even when ret is SUCCESS. Signing in needs
    // both a successful request and the type eNORMAL.
    const ELoginType type = handler.GetResponse() ? handler.Response().m_eLoginType : ELoginType::eFAULED;
    const bool signedIn = ret == EOpRet::SUCCESS && type == ELoginType::eNORMAL;
    if (signedIn) {
        Log::Info("Login SUCCESS");
        Scenes::Load(SceneNames::kMain);
    } else {
        Log::Info("Login FAULED, code:{}", ToString(ret));
        // Trying again cannot cure a protocol mismatch, so the dialog stays and no restart is
        // scheduled. Other failures start over after two seconds.
        if (type == ELoginType::ePROTOCOL_ERROR)
            m_versionErrorDlg->SetActive(true);
        else
            CallAfter(kRetryDelay, &StartScreen::RestartScene);
    }
    AnalyticsManager::Instance().OnLogin(signedIn, EnumName(Device::Instance().InternetReachability()), ToString(ret));
    if (!signedIn)
        ShowADS();
}

// Goes back to the very first scene, while OnPressRefrash reloads only the current one.
void StartScreen::RestartScene() {
    Scenes::LoadFirst();
}

void StartScreen::ShowADS() {
    if (RemoteSettings::Instance().GetBool("AdsShowOnLoginFauled", true))
        StartRoutine(OfferStartAd());
}

void StartScreen::OnPressRefrash() {
    Scenes::Load(Scenes::CurrentName());
}

void StartScreen::OnPressUpdate() {
    UrlOpener::Instance().Open(RemoteSettings::Instance().GetString("UpdateLink", Settings::Current().rateUrl));
    // The reload runs the protocol check again, so a player who comes back from the link does not
    // meet a stale dialog.
    OnPressRefrash();
}

std::string Support::MyEscapeURL(std::string_view text) {
    return PercentEncode(text);
}

void Support::OnClick() const {
    const Device& device = Device::Instance();
    const std::string body = fmt::format("{}\n{} FROM:{} {}\n What happened?: ", m_strBody, AppEntry::Instance()->Log(),
                                         device.Model(), device.OperatingSystem());
    // Subject and body are escaped because the log may hold ampersands and line breaks; a bare
    // ampersand would end the body field early.
    UrlOpener::Instance().Open(
        fmt::format("mailto:{}?subject={}&body={}", Mail, MyEscapeURL(m_strSubject), MyEscapeURL(body)));
}

void Support::WhenStarted() {
    Handle(Object().Get<Button>())->onClick.Add(this, &Support::OnClick);
}

} // namespace qv

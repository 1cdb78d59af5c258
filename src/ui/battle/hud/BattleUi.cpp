/*
 * Drives the display from three sources: events that WhenStarted subscribes to, a look at the
 * local player's health in each frame, and button handlers that write inputs or send requests. The
 * in-game part stays hidden until the local avatar connects and goes away again with the player's
 * result. The end of a battle can arrive in two orders, the player's result before the end of the
 * match or after it, and m_gameResult, m_matchFinished and m_pendingDeathUI together decide when
 * the one result dialog opens. Fades are routines whose task ids are kept, so that a new hit
 * replaces a running fade.
 */
#include "ui/battle/hud/BattleUi.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/app/AppEntry.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "protocol/world/SceneVocabulary.h"
#include "ui/battle/hud/BattleMenu.h"
#include "ui/battle/hud/HitText.h"
#include "ui/battle/result/GameFinalDlg.h"
#include "ui/battle/result/GroupDeathUI.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/OptionsDlg.h"

namespace qv::UI::Battle {

namespace {

using MatchRules = MMO::Common::World::Rules::CTF;

constexpr int kBattleFrameRate = 30;
constexpr float kPingPeriod = 0.5f;
/// Smaller losses of health add up until they pass it.
constexpr float kNoticeableLoss = 0.01f;
constexpr float kBloodFadeStep = 0.05f;
// Along the camera's view, in world units.
constexpr float kHitNumberDistance = 100;
constexpr float kHitNumberLife = 1.5f;
// Seconds between the player's own result and the group's death screen.
constexpr float kSpectatingDelay = 4;

// Asked afresh at each call, since a group can break up during the battle.
bool IsInGroup() {
    return LobbyClient().Group().has_value();
}

// Drops the height, so that directions are compared on the ground plane only.
vec3 Level(vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace

// Negative times count as zero. Hours appear only from 3600 up: 75 gives "1:15" and 3725 gives
// "1:02:05".
std::string BattleUi::Time2Str(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds < 3600)
        return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void BattleUi::WhenStarted() {
    if (const Handle<AppEntry> entry = AppEntry::Instance())
        entry->SetEnableSound(false);
    AnalyticsManager::Instance().SetCurrentScreen("Battle", "Battle:MAIN");
    // OnLocalPlayerConnected turns it on again once there is an avatar to show.
    m_inGameGui->SetActive(false);
    Engine::SetTargetFrameRate(kBattleFrameRate);

    Game& game = Game::Instance();
    game.OnGameRulesEvent.Add(this, &BattleUi::OnGameRulesEvent);
    game.onPlayerGameResult.Add(this, &BattleUi::OnPlayerGameResult);
    StartRoutine(ShowPing());
    if (const Net::NetGame* session = game.NetGame())
        Analytics::Instance().CustomEvent("BattleStart", {{"ping", session->PingTime()}});
    game.WaitPlayerConnected({this, &BattleUi::OnLocalPlayerConnected});
    // Called once by hand, because the event reports only later changes and the buttons must match
    // the setting from the start.
    OnChangeAutoAttack();
    GameSettings::onChangeAutoAttack().Add(this, &BattleUi::OnChangeAutoAttack);
    game.OnConnectingResult.Add(this, &BattleUi::OnConnectingResult);
}

void BattleUi::EachFrame() {
    // Only the drawing stops, so that the menu's key still works and brings everything back.
    if (Input::WasPressed(Key::U))
        Object().Get<Canvas>()->SetEnabled(false);
    // OnShowBattleMenu also enables the canvas, which undoes the key above.
    if (Input::WasPressed(Key::Escape))
        OnShowBattleMenu();
    // An avatar has no health until its properties have come, which is no wound.
    if (const LevelObjects::Player* player = Game::Instance().LocalPlayer(); player && player->View())
        WatchHealth(player->HpProgress());
}

Routine BattleUi::ShowPing() {
    // The line is formatted again only when a figure changed, into text that keeps its capacity.
    std::string text;
    // No real pair equals this, as the frame rate is never negative here, so the first figures are
    // written.
    std::pair<int, int> shown{-1, -1};
    for (;;) {
        // The wait comes first in the loop, so that the continue below cannot spin without
        // yielding.
        co_await Wait::Seconds(kPingPeriod);
        // A delta of zero would divide by zero in the frame rate; the label then keeps its last
        // text.
        if (const Net::NetGame* session = Game::Instance().NetGame(); session && Time::Delta() > 0) {
            const std::pair<int, int> figures{session->PingTime(), int(1 / Time::Delta())};
            if (figures == shown)
                continue;
            shown = figures;
            text.clear();
            fmt::format_to(std::back_inserter(text), "Ping: {}ms | fps:{}", figures.first, figures.second);
            m_textPing->SetText(text);
        }
    }
}

// The handler takes no argument and looks up the local player itself, whichever player was passed
// here.
void BattleUi::OnCreatePlayer(LevelObjects::Player& pl) {
    pl.onChangeActiveWeapon.Add(this, &BattleUi::OnLPChangeActiveWeapon);
}

void BattleUi::OnLocalPlayerConnected(Net::Item& avatar) {
    avatar.PropertyChanged.Add(this, &BattleUi::OnAvatarPropertyChanged);
    // Starts with the ground controls. OnShowAirControlls, SetCanJump and OnPressJumpFromAir
    // change the set from here on.
    ShowControls(true, false);
    m_inGameGui->SetActive(true);
}

// The label is written only when the kills property changes; other properties are ignored.
void BattleUi::OnAvatarPropertyChanged(Net::Item& avatar, const std::string& name, const PropertyValue&) {
    if (name == MatchRules::Property_ItemKills)
        m_killsCount->SetText(std::to_string(avatar.IntProperty(name)));
}

void BattleUi::OnGameRulesEvent(int event, const Hashtable& param) {
    switch (MatchRules::EEvents(event)) {
    case MatchRules::EEvents::ON_SYNCH_TIMER:
        // An event without the entry leaves the label as it was. The timer is shown by its first
        // synchronisation and hidden when the game starts.
        if (const int* seconds = Net::FindProperty<int>(param, "timer")) {
            m_roundTime->SetText(Time2Str(*seconds));
            m_roundTime->Object().SetActive(true);
        }
        break;
    case MatchRules::EEvents::ON_START_GAME: m_roundTime->Object().SetActive(false); break;
    case MatchRules::EEvents::ON_SYNCH_ALIVE:
        if (const int* alive = Net::FindProperty<int>(param, "alive"))
            m_aliveCount->SetText(std::to_string(*alive));
        break;
    case MatchRules::EEvents::ON_FINISH_GAME: OnFinishGame(); break;
    default: break;
    }
}

// Sets both groups at once, so that a caller cannot leave the other one showing by accident.
void BattleUi::ShowControls(bool ground, bool air) const {
    m_gameControlls->SetActive(ground);
    m_airControlls->SetActive(air);
}

// Hides both sets. The jump control appears only with SetCanJump.
void BattleUi::OnShowAirControlls() {
    ShowControls(false, false);
}

void BattleUi::SetCanJump() {
    ShowControls(false, true);
}

void BattleUi::OnPressJumpFromAir() {
    // The ground controls may be up already. The request below goes out either way.
    if (!m_gameControlls->IsActiveInScene())
        ShowControls(true, false);
    if (Net::NetGame* session = Net::NetGame::Instance())
        Net::Cl2Sv_SendGameRulesEvent::SendRequest(*session, int(MatchRules::EClientEvents::ON_JUMP_FROM_AIRPLANE), {});
}

void BattleUi::OnShowBattleMenu() {
    Object().Get<Canvas>()->SetEnabled(true);
    // Set before the menu is shown, because its exit button calls back through this reference.
    m_battleMenu->SetBattleUi(*this);
    m_battleMenu->Object().SetActive(true);
}

void BattleUi::OnPressShowMap() {
    // The level's map can be gone, in which case the button does nothing.
    if (m_map)
        m_map->SetActive(true);
}

// Writes the named input as a pressed button would; OnPlayerGameResult clears it at the end.
void BattleUi::OnHoldSprintBtn() {
    NamedInputs::Set(InputNames::Sprint, vec4(1));
}

void BattleUi::OnHoldJumpBtn() {
    NamedInputs::Set(InputNames::Jump, vec4(1));
}

void BattleUi::OnPressReload() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    // With no player or nothing in hand there is no weapon to name in the request, and none is
    // sent.
    const WeaponController* weapon = player ? player->ActiveWeapon() : nullptr;
    if (Net::NetGame* session = Net::NetGame::Instance(); session && weapon)
        Net::Cl2Sv_ChangeWeaponState::SendRequest(*session, weapon->Id(), int(weapon->Slot().Type()),
                                                  EWeaponState::RELOAD);
}

void BattleUi::OnPressAutoAttack() {
    OptionsDlg::StoreOption(GameSettings::PlayerPrefs_AutoAttack, GameSettings::AutoAttackEnable() ? 1 : 0);
    GameSettings::ApplyAutoAttack();
}

// The attack button is needed only for manual fire, so it shows together with m_autoAttackDisable
// and never with m_autoAttackEnable.
void BattleUi::OnChangeAutoAttack() {
    const bool automatic = GameSettings::AutoAttackEnable();
    m_attackButton->SetActive(!automatic);
    m_autoAttackDisable->SetActive(!automatic);
    m_autoAttackEnable->SetActive(automatic);
}

void BattleUi::OnChangeViewBtn() {
    if (LevelObjects::Player* player = Game::Instance().LocalPlayer()) {
        player->OnChangeViewMode();
        // The scope depends on the view mode as well as on the weapon, so the reticle must be
        // chosen again.
        OnLPChangeActiveWeapon();
    }
}

void BattleUi::OnLPChangeActiveWeapon() {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    const WeaponController* weapon = player ? player->ActiveWeapon() : nullptr;
    // With nothing in hand the last reticle and camera mode stay.
    if (!weapon)
        return;
    // Both conditions are needed: a weapon with a zoom of 4 keeps the ordinary reticle until the
    // view is first person. Exactly one of the two reticles is active afterwards.
    const bool scoped = weapon->Stats().reticleZoom > 1 && player->FPSCamMode();
    m_reticle->SetActive(!scoped);
    m_sniperReticle->SetActive(scoped);
    if (Camera3d* camera = player->Camera3d())
        camera->SetSniperMode(scoped);
}

// m_oldPlayerHp is the level that losses are measured from, and small losses leave it alone. From
// 1, a drop to 0.995 does nothing, and a further drop to 0.985 makes 0.015, which passes the
// threshold and flashes. Healing raises the level silently, so that the next wound is measured
// from the new height.
void BattleUi::WatchHealth(float hp) {
    if (m_oldPlayerHp - hp > kNoticeableLoss) {
        m_oldPlayerHp = hp;
        // Two fades at once would both write the alpha. The cancelled one never reaches its last
        // line, but the new one shows the image and hides it itself.
        Cancel(m_animBlood);
        m_animBlood = StartRoutine(FadeBlood());
    } else if (hp > m_oldPlayerHp) {
        m_oldPlayerHp = hp;
    }
}

Routine BattleUi::FadeBlood() {
    m_blood->Object().SetActive(true);
    // Steps of 0.05 every 0.05 seconds fade the image in about one second.
    for (float alpha = 1; alpha >= 0; alpha -= kBloodFadeStep) {
        m_blood->SetAlpha(alpha);
        co_await Wait::Seconds(kBloodFadeStep);
    }
    m_blood->Object().SetActive(false);
}

// Serves both directions of a hit: a caster that is the local avatar has dealt the damage and sees
// a number, any other caster has hurt the player and is pointed at. Without a caster or a local
// avatar the two cannot be told apart, and nothing is shown.
void BattleUi::OnPlayerDamageInfo(Net::Item* caster, int /*chunk*/, int damage) {
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (!caster || !player || !player->Item())
        return;
    if (caster->Id() == player->Item()->Id())
        ShowHitNumber(*player, damage);
    else
        PointAtAttacker(*player, caster->Position());
}

void BattleUi::ShowHitNumber(const LevelObjects::Player& player, int damage) const {
    const Camera* camera = player.Camera3d() ? player.Camera3d()->Camera() : nullptr;
    if (!camera)
        return;
    const SceneObject& eye = camera->Object();
    HitText& number = m_hitPrefab.Instantiate(m_damageViewCanvas.Get());
    // The point lies on the camera's line of sight at the moment of the hit, not at the victim.
    // HitText then keeps the number over that point while the camera turns.
    number.SetText(eye.Position() + eye.Forward() * kHitNumberDistance, std::to_string(damage));
    number.Object().Destroy(kHitNumberLife);
}

// The direction runs from the attacker to the player, so an attacker straight ahead gives an angle
// of 180 to the body's forward. The turn is then 180 + 180 = 360, which is none. An attacker on
// the left gives side 1 and angle 90, a turn of 90; one on the right gives 270; one behind gives
// 180.
void BattleUi::PointAtAttacker(const LevelObjects::Player& player, vec3 attacker) {
    const SceneObject& body = player.Object();
    const vec3 shot = Level(Normalized(body.Position() - attacker));
    // The angle alone does not tell left from right, so the side supplies its sign.
    const float side = glm::dot(shot, body.Right()) > 0 ? 1 : -1;
    m_bloodTarget->Object().SetLocalEuler({0, 0, 180 - side * AngleBetween(Level(body.Forward()), shot)});
    Cancel(m_animBloodTarget);
    m_animBloodTarget = StartRoutine(FadeBloodTarget());
}

Routine BattleUi::FadeBloodTarget() {
    m_bloodTarget->Object().SetActive(true);
    // Falls by the frame's time, so the fade lasts about a second at any frame rate.
    for (float alpha = 1; alpha >= 0; alpha -= Time::Delta()) {
        m_bloodTarget->SetAlpha(alpha);
        co_await Wait::NextFrame();
    }
    m_bloodTarget->Object().SetActive(false);
}

void BattleUi::OnConnectingResult(bool connected) {
    // Once the player has a result or has left, losing the connection is expected and is not
    // reported.
    if (connected || m_finishBattle)
        return;
    const Net::NetGame* session = Net::NetGame::Instance();
    AnalyticsManager::Instance().OnDisconnectFromBattle(session ? session->LastServer() : "");
    m_connectionLostDlg->SetActive(true);
}

void BattleUi::OnPressGameExit() {
    // Must come before the disconnect, because OnConnectingResult reads it.
    m_finishBattle = true;
    Scenes::Load(SceneNames::kSignIn);
    Guarded([] { RcClient::Instance().Disconnect(); });
}

// A player without a group, or whose match is already over, sees the result at once. A group
// member in a running match gets the death screen after the delay, and the result waits in
// m_gameResult for OnFinishGame.
void BattleUi::OnPlayerGameResult(const Events::PlayerGameResult& result) {
    m_finishBattle = true;
    // Stored before any path to OpenResultDialog, which reads it unchecked.
    m_gameResult = result;
    m_inGameGui->SetActive(false);
    Cancel(m_pendingDeathUI);
    if (IsInGroup() && !m_matchFinished)
        m_pendingDeathUI = CallAfter(kSpectatingDelay, &BattleUi::ShowDeathUI);
    else
        OpenResultDialog();
    // The controls are hidden now, so values that they set must not go on moving or firing the
    // avatar.
    for (const std::string_view name : {InputNames::Sprint, InputNames::Jump, InputNames::Attack, InputNames::Move})
        NamedInputs::Set(name, {});
}

// For a group member the end may come before the player's own result. Then only m_matchFinished is
// set, and OnPlayerGameResult opens the dialog when the result arrives.
void BattleUi::OnFinishGame() {
    // A player whose group broke up while it watched still waits for its result.
    if (!IsInGroup() && !m_gameResult)
        return;
    m_matchFinished = true;
    // Otherwise the death screen could still come up over the result.
    Cancel(m_pendingDeathUI);
    m_groupDeathUI->Object().SetActive(false);
    if (m_gameResult)
        OpenResultDialog();
}

void BattleUi::ShowDeathUI() {
    m_groupDeathUI->Object().SetActive(true);
}

// Needs m_gameResult to be set, which both callers see to. A second call does nothing while the
// dialog exists.
void BattleUi::OpenResultDialog() {
    if (m_finalDlg)
        return;
    m_finalDlg = m_finalDlgPref.Instantiate(&Object());
    m_finalDlg->Init(*m_gameResult);
}

} // namespace qv::UI::Battle

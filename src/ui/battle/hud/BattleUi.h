#pragma once

#include "gameplay/BattleViews.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"

#include <optional>

namespace qv {

class GroupDeathUI;

namespace UI {

class BattleMenuDlg;

namespace Battle {

class GameFinalDlg;
class HitText;

/// The heads-up display of a battle, on the level's canvas. The rules and Game tell it what happens; its handlers are
/// bound to the display's buttons. It lives as long as the level.
class BattleUi final : public BattleCanvas {
public:
    /// As "0:07" or "1:00:05".
    static std::string Time2Str(int seconds);

    void OnCreatePlayer(LevelObjects::Player& pl) override;
    void OnPlayerDamageInfo(Net::Item* caster, int chunk, int damage) override;
    void OnShowAirControlls() override;
    void SetCanJump() override;

    void OnShowBattleMenu();
    void OnPressReload();
    void OnPressJumpFromAir() override;
    void OnChangeViewBtn();
    void OnPressShowMap();
    void OnPressAutoAttack();
    void OnHoldSprintBtn();
    void OnHoldJumpBtn();
    /// Leaves for the sign-in screen, without taking the end of the connection for a loss.
    void OnPressGameExit();

    Template<GameFinalDlg> m_finalDlgPref;
    Handle<BattleMenuDlg> m_battleMenu;
    Handle<Label> m_textPing;
    Handle<Label> m_roundTime;
    Handle<Label> m_aliveCount;
    Handle<Label> m_killsCount;
    Handle<SceneObject> m_gameControlls;
    Handle<SceneObject> m_airControlls;
    /// The large map.
    Handle<SceneObject> m_map;
    /// Shown from the arrival of the local avatar to its result.
    Handle<SceneObject> m_inGameGui;
    Handle<Image> m_blood;
    Handle<SceneObject> m_attackButton;
    Handle<SceneObject> m_reticle;
    Handle<SceneObject> m_sniperReticle;
    /// Unturned, it points at an attacker straight ahead.
    Handle<Image> m_bloodTarget;
    Handle<SceneObject> m_connectionLostDlg;
    Handle<SceneObject> m_autoAttackDisable;
    Handle<SceneObject> m_autoAttackEnable;
    /// The parent of the hit numbers.
    Handle<SceneObject> m_damageViewCanvas;
    Template<HitText> m_hitPrefab;
    Handle<GroupDeathUI> m_groupDeathUI;
    QV_REQUIRED_WITH_BASE(BattleCanvas, m_finalDlgPref, m_battleMenu, m_textPing, m_roundTime, m_aliveCount,
                          m_killsCount, m_gameControlls, m_airControlls, m_map, m_inGameGui, m_blood, m_attackButton,
                          m_reticle, m_sniperReticle, m_bloodTarget, m_connectionLostDlg, m_autoAttackDisable,
                          m_autoAttackEnable, m_damageViewCanvas, m_hitPrefab, m_groupDeathUI)

private:
    void WhenStarted() override;
    void EachFrame() override;

    void OnLocalPlayerConnected(Net::Item& avatar);
    void OnAvatarPropertyChanged(Net::Item& avatar, const std::string& name, const PropertyValue& value);
    void OnGameRulesEvent(int event, const Hashtable& param);
    void OnChangeAutoAttack();
    void OnLPChangeActiveWeapon();
    void OnConnectingResult(bool connected);
    void ShowControls(bool ground, bool air) const;
    Routine ShowPing();

    void WatchHealth(float hp);
    void ShowHitNumber(const LevelObjects::Player& player, int damage) const;
    void PointAtAttacker(const LevelObjects::Player& player, vec3 attacker);
    Routine FadeBlood();
    Routine FadeBloodTarget();

    void OnPlayerGameResult(const Events::PlayerGameResult& result);
    void OnFinishGame();
    void ShowDeathUI();
    void OpenResultDialog();

    std::optional<Events::PlayerGameResult> m_gameResult;
    Handle<GameFinalDlg> m_finalDlg;
    float m_oldPlayerHp = 1;
    TaskId m_animBlood = TaskId::None;
    TaskId m_animBloodTarget = TaskId::None;
    TaskId m_pendingDeathUI = TaskId::None;
    /// Over for this player; a group's match may still go on.
    bool m_finishBattle = false;
    bool m_matchFinished = false;
};

} // namespace Battle
} // namespace UI
} // namespace qv

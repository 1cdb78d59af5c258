/*
 * Drives the battle display through full scenes, offline or against a scripted game server, and
 * checks what it shows as the fight changes. A test first prepares the server's state, then
 * StartBattleIn chooses the level, places the player and waits until he and his camera exist. From
 * there server messages and button presses alternate with waits, since a message reaches the
 * display only after frames have run. Review and Shot take pictures on the way, so a state must be
 * arranged before its picture.
 */
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/battle/LevelWeapon.h"
#include "gameplay/rules/Modes.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Screen.h"
#include "platform/services/Preferences.h"
#include "platform/widgets/Image.h"
#include "support/GameTest.h"

// The display in the game's own levels, reached from the main screen, with a picture of each of its states.
namespace qv {
namespace {

namespace levels = content::levels;

class HudInLevelsTest : public GameTest {
public:
    static constexpr int kPlayer = test::ScriptedGameServer::kPlayer;

    HudInLevelsTest() { Preferences::Instance().SetInt(GameSettings::PlayerPrefs_AutoAttack, 1); }

    // Enters the battle by pressing a place on the screen and not a named button: at 1280 by 720
    // the shares 0.88 and 0.12 give about (1126, 86). The wait tests LocalPlayer() first because
    // Me() dereferences it.
    void StartBattle() {
        Advance(1);
        ui.PressAt(vec2(Screen::Size()) * vec2(0.88f, 0.12f));
        ASSERT_TRUE(WaitUntil([] { return Game::Instance().LocalPlayer() && Me().Camera3d(); }));
        Advance(1);
    }
    void StartBattleIn(std::string level, vec3 position) {
        lobby.levelName = std::move(level);
        server.Teleport(kPlayer, position);
        StartOnline();
        StartBattle();
    }
    void Arm() {
        // By slot: the weapon and its spare bullets.
        constexpr std::pair<int, int> kKit[] = {{14, 90}, {35, 20}, {25, 12}, {26, 0},
                                                {60, 2},  {33, 0},  {34, 0},  {32, 0}};
        for (int slot = 0; const auto& [weapon, spare] : kKit)
            server.GiveWeapon(kPlayer, slot++, weapon, spare);
        // The drop button shows that the weapons have reached the display, so the first slot can
        // be pressed.
        ASSERT_TRUE(WaitFor("Item/Drop"));
        ui.Press("First weapon");
    }
    static LevelObjects::Player& Me() { return *Handle(Game::Instance().LocalPlayer()); }
};

TEST_F(HudInLevelsTest, OfflinePlayerPicksUpFiresAndLeaves) {
    StartOffline();
    StartBattle();
    Review("hud-offline");

    const auto lying = SceneObject::FindComponents<LevelObjects::Weapon>();
    // More than ten bullets are asked for so that the half second of firing below has something to
    // shoot.
    const auto rifle = std::ranges::find_if(lying, [](const LevelObjects::Weapon* weapon) {
        return weapon->Record().weapon_slot_type_id->Value() == 0 && weapon->Record().bullets_count->Value() > 10;
    });
    ASSERT_NE(rifle, lying.end());
    Me().Object().SetPosition((*rifle)->Object().Position());
    ASSERT_TRUE(WaitFor("Pick up"));
    ui.Press("Pick up");
    ASSERT_TRUE(WaitFor("First weapon/Drop"));
    ui.Press("First weapon");
    ui.Hold("attack");
    Advance(0.5);
    EXPECT_GT(Me().ActiveWeapon()->ShootCount(), 0);
    ui.Release();

    ui.Press("Menu");
    Review("hud-menu");
    ui.Press("Battle menu/Options");
    ui.Press("Controls");
    Review("hud-control-schemes");
    for (const char* button : {"Schemes/Left-handed", "ControlsPage/Back", "Cancel", "Edit sticks"})
        ui.Press(button);
    Review("hud-stick-editing");
    for (const char* button : {"Done", "Menu", "Battle menu/Leave"})
        ui.Press(button);
    EXPECT_TRUE(WaitForScene(SceneNames::kMain));
}

TEST_F(HudInLevelsTest, FightEndsWithTheResultAndTheReward) {
    log.Expect(test::kSessionEndLine);
    const vec3 here = levels::island::kCentre;
    const int enemy = server.AddAvatar("Enemy", here + vec3(1, 0, 14));
    StartBattleIn("Island", here);
    Arm();
    server.SendTimer(95);
    server.SendAliveCount(23);
    for (const int weapon : {19, 46})
        server.AddWeapon(weapon, here + vec3(0.4f, 0, 0.4f));
    ASSERT_TRUE(WaitFor("Pick up"));
    Review("hud");
    Shot("hud-tall", {1024, 768});
    Shot("hud-wide", {2340, 1080});

    // The last argument is the one who does the hurting, so damage goes both ways before the
    // picture.
    server.Hurt(kPlayer, 150, enemy);
    server.Hurt(enemy, 42, kPlayer);
    ASSERT_TRUE(WaitFor("Hit number"));
    Shot("hud-damage");
    ui.Press("Second weapon");
    ui.Press("View");
    Advance(2);
    Shot("hud-scope");

    ads->ready = {"rewardedVideo"};
    server.SendResult({.kills = 4, .golds = 1250, .money = 15, .xp = 380, .place = 12});
    ASSERT_TRUE(WaitFor("Result"));
    Review("hud-result");
    lobby.OfferReward({"battle", 1250, 15, 380, 0});
    lobby.OfferReward({"bonus", 1250, 15, 380, 1});
    Settle();
    ui.Press("Result/Continue");
    ASSERT_TRUE(WaitFor("Reward panel"));
    Review("reward-panel");
}

TEST_F(HudInLevelsTest, AircraftOffersTheJumpOnlyOverTheIsland) {
    log.Expect(test::kSessionEndLine);
    StartBattleIn("Island", levels::island::kCentre);
    // Sent before the flight, so that the missing Timer below means it is hidden and not that no
    // time was ever set.
    server.SendTimer(3);
    // The path begins off the island and runs 400 units along x, which leaves time to check that
    // no jump is offered yet.
    server.StartFlight({40, 90, 220}, {440, 90, 220});
    ASSERT_TRUE(WaitUntil([&] { return !ui.Shows("Ground controls"); }));
    EXPECT_FALSE(ui.Shows("Leave aircraft"));
    EXPECT_FALSE(ui.Shows("Timer"));

    ASSERT_TRUE(WaitFor("Leave aircraft"));
    Review("hud-aircraft");
    ui.Press("Leave aircraft");
    EXPECT_TRUE(ui.Shows("move"));
    EXPECT_FALSE(ui.Shows("Leave aircraft"));
    ASSERT_TRUE(WaitUntil([] { return Me().State() == EItemStates::Idle; }));
    // Counted after the wait, so a second event sent in the meantime would show up too.
    EXPECT_EQ(server.Count<Net::Cl2Sv_SendGameRulesEvent>(), 1);
    Advance(1);
    Shot("hud-parachute");

    server.DropClient();
    ASSERT_TRUE(WaitFor("Connection lost"));
    Review("hud-connection-lost");
}

TEST_F(HudInLevelsTest, BaseGaugesSoundTheAlarmAndTheFallenWatchTheirGroup) {
    const vec3 here = levels::bases::kCentre;
    server.AddAvatar("Mate", here + vec3(3, 0, 8), {{"team", 1}});
    StartBattleIn("Bases", here);
    // The reference cast throws if the level runs other rules, where a pointer cast would yield
    // null.
    auto& rules = dynamic_cast<Rules::DestroyBase&>(*Game::Instance().Rules());
    server.SendTimer(425);
    // The views go by side and not by colour: the own base here is kRedBase, whose 300 of 1000
    // fills the own gauge to 0.3, while m_redFlagHpView shows the enemy's 800 of 1000 as 0.8. The
    // blue base is sent last, so waiting for its value means that the red one has arrived too.
    server.SetSceneProperties(levels::bases::kRedBase, {{"hp", 300}, {"hpMax", 1000}});
    server.SetSceneProperties(levels::bases::kBlueBase, {{"hp", 800}, {"hpMax", 1000}});
    ASSERT_TRUE(WaitUntil([&] { return rules.m_redFlagHpView->FillAmount() == 0.8f; }));
    EXPECT_EQ(Handle(ui.Find("Own base"))->FindChild("Fill")->Get<Image>()->FillAmount(), 0.3f);
    EXPECT_TRUE(rules.m_audioBaseAttaked->IsPlaying());

    server.Kill(kPlayer);
    ASSERT_TRUE(WaitFor("Respawn"));
    Advance(1.5);
    Review("hud-bases-respawn");

    // The group is formed before the result comes, so that the dead player has someone to watch.
    lobby.FormGroup({lobby.kAccountId, lobby.kOnlineFriend});
    Settle();
    server.SendResult({});
    ASSERT_TRUE(WaitFor("Spectating"));
    Review("hud-spectating");
}

} // namespace
} // namespace qv

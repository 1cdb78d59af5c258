/*
 * Plays whole battles through the touch controls and keys of the battle screen, against a scripted
 * game server. A test enters a battle, hands out weapons or sends events from the server's side,
 * presses widgets by name, then lets time play. It checks both ends: what the screen shows and
 * which requests reached the server. Request counts add up over a battle, so a test that wants
 * only the latest ones has the server forget the earlier ones first.
 */
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "netclient/items/AvatarItem.h"
#include "netclient/world/SceneRules.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "support/HudTest.h"
#include "ui/battle/hud/WeaponSlots.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

// Weapon ids as the server sends them. The tests rely on the slot kind, magazine size and scope
// that belong to these ids.
constexpr int kRifle = 14;
constexpr int kOtherRifle = 15;
constexpr int kPistol = 17;
constexpr int kMachete = 26;
constexpr int kMedkit = 32;
constexpr int kVest = 33;
constexpr int kHelmet = 34;
constexpr int kSniperRifle = 35;
constexpr int kGrenade = 60;

class BattleUiTest : public HudTest {
public:
    vec3 Position() const { return Me().Object().Position(); }
    // Signed, so that a turn to the left reads as -14.6 and not as 345.4.
    float Yaw() const { return AngleDelta(0, CameraObject().Euler().y); }
    // The widget has to exist, since the handle is followed without a check.
    vec2 PlaceOf(std::string_view query) const { return vec2(Handle(ui.Find(query))->Position()); }
    UI::LocalPlayerWeaponSlot& Slot(std::string_view name) const { return Part<UI::LocalPlayerWeaponSlot>(name); }

    // A weapon id of -1 empties the slot. The spare bullets come on top of those in the magazine.
    void Give(ESlotType slot, int weaponId, int spareBullets = 90) {
        server.GiveWeapon(kPlayer, int(slot), weaponId, spareBullets);
        Play(0.1);
    }

    /// The slot that the server is asked to put it in.
    ESlotType PickUp(int weaponId) {
        // Laid at the player's own position, to be within reach. The result is read from the
        // request itself, so it is the client's choice of slot that is tested.
        server.AddWeapon(weaponId, Position());
        Play(0.2);
        ui.Press("Pick up");
        Play(0.2);
        return ESlotType(server.Last<Net::TryPickUp>().m_weaponSlotId);
    }
};

TEST_F(BattleUiTest, TwoThumbsWalkLookAndFireAtOnce) {
    Enter();
    Wield(kRifle);
    EXPECT_EQ(server.Count<Net::Cl2Sv_Jump>(), 0) << "the buttons appearing is no press";

    ui.Hold("move", 0);
    // Finger 0 keeps the move stick pushed forward, along z, while finger 1 works the attack stick
    // and the view.
    ui.Move({0, 90}, 0);
    ui.Hold("attack", 1);
    Play(1);
    EXPECT_GT(Position().z, 1);
    EXPECT_GT(server.Count<Net::TryAttack>(), 5);

    // Moving the attack thumb by 100 turns the view by 14.6 degrees. The later drag of -200 on the
    // look area turns it by 29.2 the other way, from 14.6 to -14.6, so both areas turn at the same
    // rate.
    ui.Move({100, 0}, 1);
    EXPECT_NEAR(Yaw(), 14.6, 0.5) << "the attack stick aims";
    // Clears the shots counted so far, so that the next count shows firing went on after the thumb
    // moved.
    server.ForgetRequests();
    Play(0.5);
    EXPECT_GT(server.Count<Net::TryAttack>(), 2) << "and fires on";
    ui.Release(1);
    ui.Drag("Look", {-200, 0}, 1);
    EXPECT_NEAR(Yaw(), -14.6, 0.5);

    ui.Release(0);
    // Gives the avatar time to come to rest before its place is noted.
    Play(1);
    const vec3 stopped = Position();
    server.ForgetRequests();
    Play(0.5);
    EXPECT_NEAR(glm::distance(Position(), stopped), 0, 0.01);
    EXPECT_EQ(server.Count<Net::TryAttack>(), 0);
}

TEST_F(BattleUiTest, TapThatIsOverWithinAFrameFiresOneShot) {
    Enter();
    Wield(kRifle);
    // Both events are posted before a frame runs, so the button is already up again when the frame
    // comes. The tap must neither be lost nor go on firing.
    for (const auto action : {PointerInput::Action::Down, PointerInput::Action::Up})
        Input::Post(PointerInput{action, kMousePointer, PlaceOf("attack")});
    Play(1);
    EXPECT_EQ(server.Count<Net::TryAttack>(), 1);
}

TEST_F(BattleUiTest, ButtonsSprintAndJump) {
    Enter();
    ui.SetKey(Key::W, true);
    Play(1);
    ui.SetKey(Key::W, false);
    Play(0.5);
    const float walked = Position().z;
    // W is up by now, so the button has to move the avatar forward by itself.
    ui.Hold("Sprint", 0);
    Play(1);
    ui.Release(0);
    Play(0.5);
    EXPECT_GT(walked, 1);
    // Both runs last one second, so distances compare as speeds: after 4 units of walking, the
    // sprint has to cover more than 5.2.
    EXPECT_GT(Position().z - walked, walked * 1.3f);

    ui.Press("Jump", 1);
    Play(2);
    // Two seconds after a single press there is still just one request.
    EXPECT_EQ(server.Count<Net::Cl2Sv_Jump>(), 1);
}

TEST_F(BattleUiTest, AutoAttackTakesTheAttackStickAwayEvenWhileItIsHeld) {
    Enter();
    // This finger is never released. The stick vanishes beneath it, and its input has to fall back
    // to zero or the avatar would keep firing.
    ui.Hold("attack", 0);
    ui.Press("Auto attack", 1);
    EXPECT_FALSE(ui.Shows("attack"));
    EXPECT_TRUE(ui.Shows("Auto attack/On"));
    EXPECT_EQ(NamedInputs::Get(InputNames::Attack).z, 0);
    // The preference holds 0 when auto attack is on. The default of -1 keeps a missing entry from
    // being taken for that.
    EXPECT_EQ(Preferences::Instance().GetInt("OptionsDlgOp2.AutoAttack", -1), 0);

    ui.Press("Auto attack", 1);
    EXPECT_TRUE(ui.Shows("attack"));
    EXPECT_TRUE(ui.Shows("Auto attack/Off"));
    EXPECT_FALSE(GameSettings::AutoAttackEnable());
}

TEST_F(BattleUiTest, SchemeAndStickPlacesAreChosenInTheMenuAndKept) {
    log.Expect(test::kSessionEndLine);
    // No scheme has this number. It is stored before the battle is entered, so the controls are
    // built with it.
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_ControlId, 7);
    Enter();
    EXPECT_LT(PlaceOf("move").x, PlaceOf("attack").x) << "an unknown scheme counts as the first";

    ui.PressKey(Key::Escape);
    for (const char* button : {"Battle menu/Options", "Controls", "Schemes/Left-handed"})
        ui.Press(button);
    EXPECT_EQ(PlaceOf("Schemes/Chosen"), PlaceOf("Schemes/Left-handed"));
    // Goes back out of the two option pages and then starts the editing of the sticks.
    for (const char* button : {"ControlsPage/Back", "Cancel", "Edit sticks"})
        ui.Press(button);
    EXPECT_GT(PlaceOf("move").x, PlaceOf("attack").x);

    const vec2 place{850, 300};
    ui.PressAt(place);
    ui.Press("Done");
    // The second press lies 90 units away on both axes; had it still counted as editing, the stick
    // would have moved.
    ui.PressAt(place + vec2(-90, 90));
    EXPECT_EQ(PlaceOf("move"), place) << "a press moves it in edit mode only";

    Scenes::Load(SceneNames::kMain);
    Step();
    // Ends the old game so that Enter starts a new one, whose controls can know the place only
    // from what was kept.
    Game::Instance().EndGame();
    Enter();
    EXPECT_EQ(PlaceOf("Left-handed/move"), place);
}

TEST_F(BattleUiTest, PickUpsGoToTheSlotForTheirKind) {
    Enter();
    using enum ESlotType;
    // The order matters, since the choice depends on the slots filled so far. The two rifles take
    // AUTO1 and AUTO2; once both are full, the last three weapons go to AUTO1, AUTO2 and AUTO1 in
    // turn.
    const std::pair<int, ESlotType> steps[] = {{kRifle, AUTO1},     {kOtherRifle, AUTO2}, {kPistol, PISTOL},
                                               {kMachete, MELEE},   {kGrenade, GRENADE},  {kHelmet, ARMOR_HEAD},
                                               {kVest, ARMOR_BODY}, {kMedkit, ITEM},      {kSniperRifle, AUTO1},
                                               {22, AUTO2},         {39, AUTO1}};
    for (const auto& [weapon, slot] : steps)
        EXPECT_EQ(PickUp(weapon), slot) << weapon;
    // With the second weapon in hand the turns no longer count: both pick-ups go to AUTO2, one
    // after the other.
    for (int again = 0; again < 2; ++again) {
        ui.Press("Second weapon");
        EXPECT_EQ(PickUp(41 + again), AUTO2) << "the weapon in hand is replaced";
    }

    // Five weapons lie in reach but the list names only three.
    for (int i = 0; i < 5; ++i)
        server.AddWeapon(kRifle, Position());
    Play(0.2);
    EXPECT_EQ(ui.TextOf("Pick-ups"), "Warden Warden Warden");
    server.Teleport(kPlayer, {30, 0, 0});
    Play(0.2);
    EXPECT_FALSE(ui.Shows("Pick up"));
}

TEST_F(BattleUiTest, SlotCountsReloadsRunsDryAndDrops) {
    Enter();
    Give(ESlotType::PISTOL, kPistol, 1);
    Give(ESlotType::MELEE, kMachete, 0);
    Give(ESlotType::GRENADE, kGrenade, 4);
    // The pistol has 7 in the magazine and 1 spare. The grenades read 5, the one in hand and 4
    // spare, and the machete shows no number.
    EXPECT_EQ(ui.TextOf("Slots"), "7/1 5");
    // A melee weapon without bullets must not count as empty.
    EXPECT_TRUE(Slot("Melee").m_canvasGroup->IsInteractable());

    ui.Press("Pistol");
    EXPECT_TRUE(ui.Shows("Pistol/In hand"));
    EXPECT_EQ(Part<Image>("Reload/In hand").GetSprite(), Me().ActiveWeapon()->m_icon);
    ui.Hold("attack");
    ASSERT_TRUE(PlayUntil([&] { return ui.TextOf("Pistol") == "6/1"; }));
    ui.Release();
    EXPECT_GT(Slot("Pistol").m_cooldown->FillAmount(), 0.5f);
    ui.Press("Reload");
    Play(1);
    // The fill is half done after one second, as fits a reload of about two.
    EXPECT_NEAR(Slot("Pistol").m_cooldown->FillAmount(), 0.5f, 0.05f);
    // Only one spare bullet was left, so the reload takes 6/1 to 7/0.
    ASSERT_TRUE(PlayUntil([&] { return ui.TextOf("Pistol") == "7/0"; }));

    ui.Hold("attack");
    // Fires until nothing is left. The slot then turns black and can be neither chosen nor
    // dropped.
    ASSERT_TRUE(PlayUntil([&] { return Slot("Pistol").m_icon->GetColor() == kBlack; }));
    ui.Release();
    EXPECT_FALSE(Slot("Pistol").m_canvasGroup->IsInteractable());
    EXPECT_FALSE(ui.Shows("Pistol/Drop"));

    // New bullets bring the same slot back to life.
    Give(ESlotType::PISTOL, kPistol);
    EXPECT_EQ(Slot("Pistol").m_icon->GetColor(), kWhite);
    ui.Press("Pistol/Drop");
    Play(0.1);
    // The server marks an empty slot with a weapon id of -1.
    EXPECT_EQ(server.AvatarOf(kPlayer).slots[int(ESlotType::PISTOL)].weaponId, -1);
    EXPECT_EQ(ui.TextOf("Pistol"), "");
}

TEST_F(BattleUiTest, SlotWhoseWeaponOutlivedItsAvatarShowsNoWeapon) {
    Enter();
    Give(ESlotType::PISTOL, kPistol, 1);
    ui.Press("Pistol");
    ASSERT_TRUE(ui.Shows("Pistol/In hand"));

    // The state of a weapon of an avatar that has gone, caught in a reload, as a player that stays after its
    // avatar's removal holds it.
    auto avatar = std::make_shared<Net::Items::MyItem>(kPlayer, EItemType::Avatar, *Game::Instance().NetGame());
    auto orphan = BaseWeapon::Make(kPistol, *avatar, 6, 1);
    ASSERT_TRUE(orphan);
    // The state is changed while the avatar still exists. The reset below then drops the test's
    // only reference to it, and the weapon lives on alone.
    orphan->ChangeState(EWeaponState::RELOAD);
    avatar.reset();
    Me().ActiveWeapon()->RefrashInstance(orphan);
    Play(0.2);

    // The slot has to look empty, although the weapon itself still has 6 bullets and 1 spare.
    EXPECT_EQ(Slot("Pistol").m_icon->GetColor(), kBlack);
    EXPECT_FALSE(Slot("Pistol").m_canvasGroup->IsInteractable());
    EXPECT_EQ(ui.TextOf("Pistol"), "");
    EXPECT_FALSE(ui.Shows("Pistol/In hand"));
}

TEST_F(BattleUiTest, GrenadeAndItemAreUsedOnceAndLeaveTheWeaponInHand) {
    Enter();
    Give(ESlotType::GRENADE, kGrenade, 2);
    Give(ESlotType::ITEM, kMedkit, 2);
    Wield(kRifle);

    ui.Press("Grenade");
    EXPECT_EQ(Me().ActiveWeapon()->Id(), kGrenade);
    // Long enough for the throw and the change back to the rifle, with no second throw.
    Play(6);
    EXPECT_EQ(server.Count<Net::TryAttack>(), 1);
    EXPECT_EQ(Me().ActiveWeapon()->Id(), kRifle);

    ui.Press("Item");
    // The item is used without ever being taken in hand, but it goes to the server as an attack
    // too, which makes two below.
    EXPECT_EQ(Me().ActiveWeapon()->Id(), kRifle);
    Play(2);
    EXPECT_EQ(server.Count<Net::TryAttack>(), 2);
    // The rifle is untouched, and one grenade and one medkit are gone: each began as 1 and 2
    // spare.
    EXPECT_EQ(ui.TextOf("Slots"), "30/90 2 2");
}

TEST_F(BattleUiTest, ScopeNeedsFirstPersonAndAWeaponThatHasOne) {
    Enter();
    // An empty melee slot leaves nothing in hand, and the buttons have to cope with that. View is
    // pressed twice so that the steps below start in third person again.
    Give(ESlotType::MELEE, -1);
    ASSERT_EQ(Me().ActiveWeapon(), nullptr);
    for (const char* button : {"Reload", "View", "View"})
        ui.Press(button);
    EXPECT_EQ(server.Count<Net::Cl2Sv_ChangeWeaponState>(), 0);

    Give(ESlotType::AUTO1, kSniperRifle);
    Give(ESlotType::AUTO2, kRifle);
    // First person outlasts a change of weapon: going back to the first weapon brings its scope up
    // without another press of View.
    const std::pair<const char*, bool> steps[] = {
        {"First weapon", false}, {"View", true}, {"Second weapon", false}, {"First weapon", true}, {"View", false}};
    for (const auto& [button, scoped] : steps) {
        ui.Press(button);
        EXPECT_EQ(ui.Shows("Scope"), scoped) << button;
        // Scope and reticle take turns, so exactly one of them may be seen.
        EXPECT_NE(ui.Shows("Reticle"), scoped) << button;
        EXPECT_EQ(Me().Camera3d()->Camera()->fieldOfView, scoped ? 20 : 60) << button;
    }
}

TEST_F(BattleUiTest, ReticleWidensOnTheMoveAndTheGaugeFillsOnAnEnemy) {
    server.AddAvatar("Enemy", {0, 0, 20});
    Enter();
    Wield(kSniperRifle);
    // Aims at the enemy's body. While the player stands still the spread is 25 wide, and walking
    // must take it past 35.
    AimAt({0, 1.2f, 20});
    Play(1);
    EXPECT_GT(Part<Image>("Aim").FillAmount(), 0.3f);
    EXPECT_NEAR(Part<Widget>("Spread").Width(), 25, 1);
    ui.SetKey(Key::D, true);
    Play(1);
    EXPECT_GT(Part<Widget>("Spread").Width(), 35);
}

TEST_F(BattleUiTest, SmallWoundsAddUpToABloodFlash) {
    Enter();
    // Health starts at 400. Losing 2 gives no flash, but 4 more make 6 and do. Healing starts the
    // sum afresh, so the next loss of 3 stays without one.
    const std::pair<int, bool> steps[] = {{398, false}, {394, true}, {400, false}, {397, false}, {200, true}};
    for (const auto& [hp, flashes] : steps) {
        server.SetProperties(kPlayer, {{"hp", hp}});
        Play(0.1);
        EXPECT_EQ(ui.Shows("Blood"), flashes) << hp;
        // Lets a flash fade, so that it is not taken for one of the next step.
        Play(1.3);
    }
    EXPECT_FLOAT_EQ(Part<UI::LocalPlayerHpBar>("Health").m_progress->FillAmount(), 0.5f);
}

TEST_F(BattleUiTest, MarkerPointsAtTheAttackerAndOwnHitsShowANumber) {
    const int enemy = server.AddAvatar("Enemy", {0, 0, 20});
    Enter();
    // The player looks along z, and the marker turns counter-clockwise: an enemy on the left gives
    // 90, one behind 180 and one on the right 270. The height of 5 in the last place makes no
    // difference.
    const std::pair<vec3, float> attacks[] = {
        {{0, 0, 20}, 0}, {{-20, 0, 0}, 90}, {{0, 0, -20}, 180}, {{20, 5, 0}, 270}};
    for (const auto& [from, turn] : attacks) {
        server.Teleport(enemy, from);
        server.Hurt(kPlayer, 10, enemy);
        Play(0.6);
        ASSERT_TRUE(ui.Shows("Attacker"));
        // Compared as a difference of angles, since an expected 0 may read as nearly 360.
        EXPECT_NEAR(AngleDelta(ui.Find("Attacker")->LocalEuler().z, turn), 0, 1);
    }

    server.Hurt(enemy, 37, kPlayer);
    Play(0.6);
    // The marker was there 0.6 s after the last wound and is gone by 1.2 s.
    EXPECT_FALSE(ui.Shows("Attacker"));
    EXPECT_EQ(ui.TextOf("Hit numbers"), "37");
    EXPECT_LT(glm::distance(PlaceOf("Hit number"), vec2(640, 360)), 92);
    Play(1);
    EXPECT_FALSE(ui.Shows("Hit number"));
}

TEST_F(BattleUiTest, ShowsTheStateOfTheMatch) {
    const int enemy = server.AddAvatar("Enemy", {0, 0, 20});
    Enter();
    EXPECT_FALSE(ui.Shows("Timer"));
    // Hours appear only when there are some, and minutes are padded only after hours: 3605 s is 1
    // h, 0 min and 5 s.
    for (const auto& [seconds, text] : {std::pair{7, "0:07"}, {65, "1:05"}, {3605, "1:00:05"}}) {
        server.SendTimer(seconds);
        Sync();
        EXPECT_EQ(ui.TextOf("Timer"), text);
    }
    server.SendAliveCount(12);
    // This event carries an alive value of its own, yet the counter below still reads the 12 sent
    // before it.
    server.SendRuleEvent(3, {{"alive", 2.5f}});
    server.Kill(enemy, kPlayer);
    Play(0.6);
    EXPECT_EQ(ui.TextOf("Counters"), "12 1");
    EXPECT_THAT(ui.TextOf("Ping"), testing::MatchesRegex("Ping: [0-9]+ms \\| fps:(49|50)"));
    EXPECT_THAT(analytics.events, Contains(StartsWith("BattleStart ping=")));

    // Set before the player is killed, so that the countdown runs from 3.
    Rules().Object().Get<Net::World::Rules::CTF>()->spawnDelay = 3;
    server.Kill(kPlayer, enemy);
    Play(0.5);
    EXPECT_EQ(Part<Widget>("Notices/Background").Width(), 224);
    for (const char* left : {"3", "2", "1"}) {
        EXPECT_EQ(ui.TextOf("Respawn/Count"), left);
        Play(1);
    }
    EXPECT_FALSE(ui.Shows("Notices/Background"));

    ui.PressKey(Key::U);
    EXPECT_FALSE(ui.Shows("Hud"));
    // The menu has to open even while the rest of the display is hidden.
    ui.PressKey(Key::Escape);
    EXPECT_TRUE(ui.Shows("Battle menu/Leave"));
}

TEST_F(BattleUiTest, MenuLeavesWithoutCallingItALostConnection) {
    log.Expect(test::kSessionEndLine);
    ConnectLobby();
    Enter();
    ui.Press("Menu");
    ui.Press("Resume");
    EXPECT_FALSE(ui.Shows("Battle menu"));
    ui.Press("Menu");
    ui.Press("Battle menu/Leave");
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::kSignIn);
    // Leaving closes both connections, to the game server and to the lobby.
    EXPECT_TRUE(WaitUntil([&] { return !server.HasClient() && !lobby.HasClient(); }));
    EXPECT_THAT(analytics.events, Not(Contains(StartsWith("DisconnectFromBattle"))));
}

TEST_F(BattleUiTest, LostConnectionIsReportedAndLeadsToTheSignIn) {
    log.Expect(test::kSessionEndLine);
    ConnectLobby();
    Enter();
    server.DropClient();
    // The loss is noticed some time after the drop, so the notice is waited for. The game server
    // is already gone, and leaving must still close the lobby connection.
    ASSERT_TRUE(WaitUntil([&] { return ui.Shows("Connection lost"); }));
    EXPECT_THAT(analytics.events, Contains(StartsWith("DisconnectFromBattle")));
    ui.Press("Connection lost/Leave");
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::kSignIn);
    EXPECT_TRUE(WaitUntil([&] { return !lobby.HasClient(); }));
}

} // namespace
} // namespace qv

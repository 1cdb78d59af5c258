/*
 * Enters battles whose static tables hold missing, dangling or extreme values, and checks that the
 * rest of the battle still works. Each case pairs a function that damages the tables with one that
 * plays a battle on them. The single test at the end runs the first and then the second, and
 * finally demands an error log without entries. The order is essential, because the play functions
 * enter the battle and need the damage to be there already.
 */
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "staticdb/StaticDb.h"
#include "support/HudTest.h"
#include "ui/battle/hud/WeaponSlots.h"

#include <limits>

namespace qv {
namespace {

namespace Op = MMO::Common::Operations;

constexpr int kRifle = 14;
constexpr int kRifleBullet = 12;
constexpr int kPistol = 17;
// An id with no row in the bullet and weapon tables. The vehicle table does have a row 0, which
// the last case uses.
constexpr int kNoRow = 0;
constexpr float kHugeFloat = std::numeric_limits<float>::max();
constexpr int kHugeInt = std::numeric_limits<int>::max();

// False as soon as one component is infinite or not a number.
bool IsFinite(vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Declared ahead because Case takes the fixture in its play function while the fixture takes Case
// as its parameter.
class DamagedRowsTest;

/// The rows of the four tables that the lobby replaces, damaged as they may arrive, and what the battle must still do.
struct Case {
    const char* name;
    // Plain function pointers, so the lambdas in the table must not capture anything.
    void (*damage)(StaticData::Data& db);
    void (*play)(DamagedRowsTest& test);
};

// Found by GoogleTest through its name and signature, so that a failure prints the case's name
// instead of its bytes.
void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

class DamagedRowsTest : public HudTest, public testing::WithParamInterface<Case> {
public:
    Net::ItemPtr ItemOf(EItemType type, int id) const { return Game::Instance().NetGame()->TryGetItem(type, id); }
};

void FactoryWithoutTheSlug(DamagedRowsTest& test) {
    test.Enter();
    Factory& factory = Factory::Instance();
    for (const auto& [id, row] : StaticDb::Instance().bullet) {
        // The lookup may yield no element or an empty template, and both count as not made. Only
        // the bullet without a speed may be missing.
        const Template<>* made = ElementAt(factory.m_bullets, id);
        EXPECT_EQ(made && *made, id != kRifleBullet) << "bullet " << id;
    }
    EXPECT_TRUE(factory.FindWeapon(kPistol));
}

void PlayerWithTheOtherWeapons(DamagedRowsTest& test) {
    const ESlotType rifle = test.SlotFor(kRifle);
    const ESlotType pistol = test.SlotFor(kPistol);
    // Both weapons are given before the battle is entered, so the player already arrives with the
    // one that cannot be built.
    test.server.GiveWeapon(test.kPlayer, int(rifle), kRifle);
    test.server.GiveWeapon(test.kPlayer, int(pistol), kPistol);
    test.Enter();
    // The rifle's slot stays empty, and the pistol next to it must be built and usable all the
    // same.
    EXPECT_FALSE(test.Me().Weapons()[std::size_t(rifle)]);
    ASSERT_TRUE(test.Me().Weapons()[std::size_t(pistol)]);
    EXPECT_TRUE(test.Part<UI::LocalPlayerWeaponSlot>("Pistol").m_canvasGroup->IsInteractable());
    EXPECT_TRUE(test.Hud().Object().IsActive());
}

void ItemsThatAreNotShown(DamagedRowsTest& test) {
    test.Enter();
    constexpr int kFirstShot = 900;
    for (int shot = kFirstShot; shot < kFirstShot + 3; ++shot) {
        const Events::ItemReplicationSnapshot snapshot{
            .m_id = kNoRow, .m_casterId = test.kPlayer, .m_weaponId = kRifle, .m_forward = MMO::Common::Vec3(0, 0, 1)};
        test.server.Send(
            Events::ItemSubscribed(shot, uint8_t(EItemType::Bullet), {0, 1, 0}, 0, -1, test.kPlayer, snapshot));
    }
    // Lies half a unit away, where a proper weapon would be offered for pick-up. That gives the
    // empty list at the end its meaning.
    const int lying = test.server.AddWeapon(kNoRow, {0, 0, 0.5f});
    test.Play(0.2);
    for (const auto& [type, id] : {std::pair(EItemType::Bullet, kFirstShot), std::pair(EItemType::Weapon, lying)}) {
        const Net::ItemPtr item = test.ItemOf(type, id);
        // The item has to be known to the game. Otherwise the missing view would only show that
        // the message never came.
        ASSERT_TRUE(item) << id;
        EXPECT_FALSE(LevelObjects::ItemView::Of(*item)) << id;
    }
    EXPECT_TRUE(test.Me().ActivePickUpBonuses().empty());
}

void DefinedMovesAndShots(DamagedRowsTest& test) {
    test.Enter();
    test.Wield(kRifle);
    // Aims steeply upwards, about three units up for each one forward, with the huge scatter and
    // bullet speed in force.
    test.AimAt({0, 60, 20});
    // Drops earlier requests, so that the attack read below comes from this press.
    test.server.ForgetRequests();
    test.ui.Hold("attack", 0);
    ASSERT_TRUE(test.PlayUntil([&] { return test.server.Count<Op::TryAttack>() > 0; }));
    test.ui.Release(0);
    const auto shot = test.server.Last<Op::TryAttack>();
    EXPECT_TRUE(IsFinite({shot.m_fSpawnDirX, shot.m_fSpawnDirY, shot.m_fSpawnDirZ}));

    // Vehicle row 0 is the one whose speed this case raises to the largest int. One second of
    // moving must still end between 1 and 200 units away.
    test.server.SetProperties(test.kPlayer, {{"vehicleId", 0}});
    test.ui.Hold("move", 0);
    test.ui.Move({0, 90}, 0);
    test.Play(1);
    test.ui.Release(0);
    const vec3 at = test.Me().Object().Position();
    EXPECT_TRUE(IsFinite(at));
    EXPECT_GT(glm::length(at), 1) << "it walked";
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), 200) << "and is still on the ground";
}

const Case kCases[] = {
    {"ABulletRowWithoutSpeed", [](StaticData::Data& db) { db.bullet[kRifleBullet]->speed = std::nullopt; },
     FactoryWithoutTheSlug},
    {"AWeaponFiringABulletOfNoRow", [](StaticData::Data& db) { db.weapon[kRifle]->bullet_id = kNoRow; },
     PlayerWithTheOtherWeapons},
    {"ItemsNamingNoRow", [](StaticData::Data&) {}, ItemsThatAreNotShown},
    {"ExtremeValues",
     [](StaticData::Data& db) {
         db.bullet[kRifleBullet]->speed = kHugeFloat;
         db.bullet[kRifleBullet]->life_time = 1e9f;
         db.weapon[kRifle]->bullets_count = kHugeInt;
         db.weapon[kRifle]->scatter = db.weapon[kRifle]->scatter_in_move = 1e9f;
         db.vehicle[0]->speed = kHugeInt;
     },
     DefinedMovesAndShots},
};

// Each case in a battle of its own: the factory is made once a run.
TEST_P(DamagedRowsTest, LeaveTheBattleWhole) {
    // Has to come before play, which enters the battle and so uses the tables as they are by then.
    GetParam().damage(StaticDb::Instance());
    GetParam().play(*this);
    EXPECT_EQ(log.Errors(), "");
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// case has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(Rows, DamagedRowsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv

/*
 * Plays scripted fights against the test server and keeps chosen frames for a person to look at;
 * the code itself checks little more than that weapons get ready to attack and that the log holds
 * no errors. A test puts what it needs on the server, calls Begin, moves time on with Skip, Play
 * or Advance, and calls Keep for each picture. Keep gathers the pictures in m_cells, and the
 * fixture's destructor pastes them into one sheet named after the test. The order and number of
 * Keep calls therefore fix the layout.
 */
#include "content/battle/Effects.h"
#include "gameplay/Layers.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "support/BattleTest.h"

// Contact sheets of a battle in motion, written to build/<preset>/shots/.
namespace qv {
namespace {

// The window is opened at twice this size, 960 by 540, so a halved screen fills a cell exactly,
// which the row copy in the destructor relies on.
const ivec2 kCell{480, 270};

class BattleGallery : public BattleTest {
public:
    BattleGallery() { OpenWindow(kCell * 2); }
    ~BattleGallery() override {
        EXPECT_EQ(log.Errors(), "");
        // The row count is rounded up, so 5 cells take (5 + 3) / 4 = 2 rows and the unused places
        // stay black.
        Bitmap sheet(kCell.x * 4, kCell.y * ((int(m_cells.size()) + 3) / 4), kBlack);
        // The first cells go to the highest y. With 20 cells the sheet is 1350 high, and cell 5
        // starts at x 480 and y 1350 - 2 * 270 = 810.
        for (int cell = 0; cell < int(m_cells.size()); ++cell)
            for (int y = 0; y < kCell.y; ++y)
                std::copy_n(&m_cells[cell].At(0, y), kCell.x,
                            &sheet.At(cell % 4 * kCell.x, sheet.Height() - (cell / 4 + 1) * kCell.y + y));
        SaveShot(sheet, std::string("battle_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    /// Drawing is what takes the time here, so the camera draws only the frames that are kept.
    void Begin() {
        Enter();
        Me().Camera3d()->Camera()->SetEnabled(false);
        Skip(10);
    }

    /// Adds the next frame to the sheet, with a dot where the reticle is.
    void Keep() {
        // The camera has to be on for the step that draws the frame, so each Keep also moves the
        // game on by one step.
        Me().Camera3d()->Camera()->SetEnabled(true);
        Step();
        Me().Camera3d()->Camera()->SetEnabled(false);
        Bitmap& cell = m_cells.emplace_back(Graphics::ReadScreen().Halved());
        // Both sides of a cell are even, so the centre falls between pixels and the dot covers the
        // four around it, 239 to 240 by 134 to 135.
        for (const ivec2& offset : {ivec2(0, 0), {-1, 0}, {0, -1}, {-1, -1}})
            cell.At(kCell.x / 2 + offset.x, kCell.y / 2 + offset.y) = {255, 0, 255};
    }

    // Each weapon adds four cells, aimed and then firing in two view modes, and so fills one row
    // of the sheet.
    void ShowWeapons(std::initializer_list<int> weaponIds) {
        const int enemy = server.AddAvatar("Target", {1, 0, 10}, {{"vehicleId", 7}, {"hp", 99999}});
        server.LookAt(enemy, -kForward);
        Begin();
        for (const int id : weaponIds) {
            for (int view = 0; view < 2; ++view) {
                WeaponController& weapon = Wield(id);
                AimAt({1, 1, 10});
                Skip(2.5);
                Keep();
                HoldTrigger(true);
                EXPECT_TRUE(PlayUntil([&] { return weapon.BaseWeapon().IsCanAttack(); }));
                // Quick and melee weapons are caught a fixed 0.2 s into the attack. The others are
                // caught just after their own shoot delay: a delay of 1 s gives a frame at 1.1 s.
                if (weapon.WeaponRecord().cooldown->Value() < 0.3f ||
                    weapon.SlotType() == StaticData::EWeaponSlotType::MELEE)
                    Play(0.2);
                else
                    Play(weapon.WeaponRecord().shoot_delay->Value() * 1.1);
                Keep();
                HoldTrigger(false);
                Skip(2.5);
                // The mode changes after each pass, with the trigger already released, so a
                // weapon's second pass shows the other frames.
                Me().OnChangeViewMode();
            }
        }
    }

private:
    std::vector<Bitmap> m_cells;
};

TEST_F(BattleGallery, Guns) {
    ShowWeapons({14, 17, 21, 35, 70});
}

TEST_F(BattleGallery, OtherWeapons) {
    ShowWeapons({67, 64, 60, 27, 16});
}

TEST_F(BattleGallery, Gadgets) {
    ShowWeapons({63, 68, 52, 32});
}

TEST_F(BattleGallery, Effects) {
    Begin();
    AimAt({0, 2, 16});
    for (int effect = 0; effect < int(content::Effect::Count); ++effect) {
        Factory::Instance().SpawnEffect(content::EffectTemplate(content::Effect(effect)), {2, 0, effect < 3 ? 20 : 7},
                                        kNoRotation, 0);
        // The second wait comes on top of the first, so the frames show an effect at about 0.16 s
        // and 0.66 s.
        for (const double seconds : {0.16, 0.5}) {
            Advance(seconds, 0.04);
            Keep();
        }
        Skip(3);
    }
}

// Keeps eight frames, two full rows: enemy fire, a look up, a look down, death, respawn, the row
// of bearers, the flight and the jump zone.
TEST_F(BattleGallery, Scenes) {
    const int mate = server.AddAvatar("Mate", {-2, 0, 5}, {{"team", 1}, {"vehicleId", 3}});
    const int enemy = server.AddAvatar("Enemy", {3, 0, 7}, {{"vehicleId", 12}});
    for (const int id : {14, 35, 25, 26, 60, 44, 46, 32})
        server.GiveWeapon(kPlayer, id == 35 ? 1 : int(SlotFor(id)), id);
    server.GiveWeapon(enemy, 0, 49);
    server.SetActiveWeapon(enemy, 49);
    // The remainder spreads the weapons on the ground: 54, 33 and 36 land at x 2, 1 and -1.
    for (const int id : {54, 33, 36})
        server.AddWeapon(id, {float(id % 5) - 2, 0, 3.5f});
    Begin();
    Me().SetActiveWeapon(Me().Weapons()[0].Get());
    server.LookAt(enemy, {-1, 0, -0.4f});
    Play(1);
    server.SetWeaponState(enemy, 0, EWeaponState::FIRE);
    Play(0.34);
    Keep();
    for (const float height : {12.0f, -3.0f}) {
        AimAt({0, height, 8});
        Keep();
    }

    server.Kill(kPlayer, enemy);
    server.Kill(mate, enemy);
    AimAt({0, 0, 5});
    Skip(1.5);
    Keep();
    // Only the player is spawned again; the mate is left as the kill left him.
    server.Spawn(kPlayer);
    Play(0.5);
    Keep();

    // Bearers 2 to 9 stand 1.6 apart, from x -4.8 to x 6.4.
    for (int row = 2; row < 10; ++row)
        Factory::Instance().InstanceInteractor(row, row,
                                               SceneObject::Create("Bearer").AddChild("Feet", {row * 1.6f - 8, 0, 4}));
    content::AddSmoke(SceneObject::Create("Fire").AddChild("Smoke", {4, 0, 12}));
    Skip(2);
    Keep();

    server.StartFlight({0, 60, -100}, {0, 60, 100});
    Play(1);
    Keep();
    server.SetState(kPlayer, EItemStates::Idle);
    SceneObject& zone = SceneObject::Create("Jump zone");
    zone.SetLayer(Layers::kJumpZone);
    // The box is large enough to hold the whole flight line, so the player is inside wherever the
    // flight had got to.
    zone.Add<BoxCollider>(vec3(300)).SetTrigger(true);
    Skip(2);
    Keep();
}

} // namespace
} // namespace qv

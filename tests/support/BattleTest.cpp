/*
 * Sets up a playable battle inside the test engine and drives it in step with the scripted server.
 * The constructor registers the assets and levels and starts the application; Enter then connects,
 * loads a level and waits for the player, and the helpers that act on the player or the session
 * rely on that having happened. Play runs one frame at a time and calls Sync after each, which
 * passes messages between server and session until a marker request is answered. Wield and AimAt
 * build on the same exchange, so the server has caught up when they return.
 */
#include "support/BattleTest.h"

#include "content/battle/BattleAssets.h"
#include "content/levels/Levels.h"
#include "content/lighting/SceneLighting.h"
#include "content/models/ModelMesh.h"
#include "framework/core/FenwixBehaviour.h"
#include "framework/update/UpdateQueue.h"
#include "gameplay/app/AppEntry.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/Modes.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "netclient/world/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "staticdb/StaticDb.h"
#include "support/Eventually.h"

namespace qv {
namespace {

constexpr float kGroundSize = 400;

void AddProvingGround() {
    SceneObject& ground = SceneObject::Create("Ground");
    // The box is 2 high and centred one unit below the origin, so its top face lies at height 0.
    // The visible model repeats the same numbers; change both together, or shots and feet will
    // meet a ground that is not where it is drawn.
    ground.Add<BoxCollider>(vec3(kGroundSize, 2, kGroundSize), -kUp);
    content::ShowModel(ground, "Proving ground", [](content::Model& m) {
        m.Box(-kUp, {kGroundSize, 2, kGroundSize}, 0x7FB356);
    }).castsShadows = false;
    content::AddBattleLighting({{-kGroundSize / 2, -2, -kGroundSize / 2}, {kGroundSize / 2, 20, kGroundSize / 2}});

    SceneObject& camera = SceneObject::Create("Level camera");
    camera.SetTag(std::string(kMainCameraTag));
    camera.SetPosition({0, 5, -10});
    camera.Add<Camera>();
}

// The id comes from the server's rulesId and sits on the same object as both rules components,
// which ties the level's rules to those the server speaks of.
GameRules& AddBareRules(int rulesId) {
    SceneObject& level = SceneObject::Create("Level");
    SceneObject& object = level.AddChild("Rules");
    object.Add<Net::World::Objects::UniqueId>(rulesId);
    level.Add<Net::World::Scene>().m_rules = object.Add<Net::World::Rules::CTF>();
    auto& rules = object.Add<Rules::Deathmatch>();
    rules.m_aircraftPref = content::AircraftTemplate();
    SceneObject::Create("Entrance").Add<EnterToWorldListener>();
    return rules;
}

void Require(bool held, const char* what) {
    if (!held)
        throw Failure(fmt::format("The battle never got as far as {}", what));
}

} // namespace

BattleTest::BattleTest() {
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_AutoAttack, 1);
    content::RegisterBattleAssets();
    content::RegisterLevels();
    // The lambda runs when the level is loaded, not here, so it sees a `furnish` or a
    // server.rulesId that the test sets after construction but before Enter.
    Scenes::Register(kBareLevel, [this] {
        AddProvingGround();
        GameRules& rules = AddBareRules(server.rulesId);
        if (furnish)
            furnish(rules);
    });
    SceneObject::Create("Framework").Add<Fenwix::FenwixBehaviour>();
    SceneObject::Create("Application").Add<AppEntry>();
    UpdateQueue::Require();
    Step();
}

void BattleTest::Enter(std::string_view level) {
    Game& game = Game::Instance();
    GameSettings settings;
    settings.SetServerAddress(server.Address());
    // If Init refuses, the && skips WaitUntil, and the test fails at once instead of after half a
    // minute.
    Require(game.Init(settings) && WaitUntil([&] { return game.State() == Net::GameState::Connected; }), "connecting");
    Require(Scenes::Load(level), "its level");
    // The player, its camera holder and the camera itself may turn up in different frames, so each
    // pointer is checked afresh on every try.
    Require(WaitUntil([&] {
                const LevelObjects::Player* player = game.LocalPlayer();
                return player && player->Camera3d() && player->Camera3d()->Camera();
            }),
            "showing the player");
    Play(0.1);
}

// Requests are answered in order, so an answer marks the end of all that went before. The client may send more as it
// handles that, hence the second round.
void BattleTest::Sync() {
    for (int round = 0; round < 2; ++round) {
        // Owning the session here keeps it alive through OnUpdate, even if the game lets go of it
        // while handling a message.
        const std::shared_ptr<Net::NetGame> session =
            Game::Instance().NetGame() ? Game::Instance().NetGame()->shared_from_this() : nullptr;
        // Without a connected session that has an avatar there is nobody to ask, so Sync returns
        // quietly; that lets Play run on after a disconnect.
        const auto isUp = [&] { return session && session->State() == Net::GameState::Connected && session->Avatar(); };
        if (!isUp())
            return;
        const Net::Items::AvatarItem nobody(test::ScriptedGameServer::kNobody, EItemType::Avatar, *session);
        // The flag is shared with the callback, which may outlive this round if the session goes
        // down before the answer comes.
        const auto answered = std::make_shared<bool>(false);
        Net::GetProperties::SendRequest(*session, nobody, [answered](auto&, auto) { *answered = true; });
        Require(Eventually([&] {
                    server.Pump();
                    session->OnUpdate();
                    // Losing the session also ends the wait, as no answer can be expected then;
                    // the next round returns at its first check.
                    return *answered || !isUp();
                }),
                "an answer from its server");
    }
}

void BattleTest::Play(double seconds, double frameTime) {
    // The tolerance keeps rounding in the sum from adding a frame. A part of a frame counts as a
    // whole one: Play(0.05) runs three frames of 0.02, and Play(0) runs none.
    for (double passed = 0; passed < seconds - 1e-4; passed += frameTime) {
        Step(1, frameTime);
        Sync();
    }
}

// Tests `done` before each frame and once more at the end, so success in the last frame still
// counts. After a success it is called a second time, so it must stay true and not merely report
// an event once.
bool BattleTest::PlayUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds && !done(); passed += kFrameTime)
        Play(kFrameTime);
    return done();
}

GameRules& BattleTest::Rules() const {
    return *Handle(Game::Instance().Rules());
}

LevelObjects::Player& BattleTest::Me() const {
    return *Handle(Game::Instance().LocalPlayer());
}

ForeignPlayer& BattleTest::Other(int itemId) const {
    const Net::ItemPtr item = Game::Instance().NetGame()->TryGetItem(EItemType::Avatar, itemId);
    // An unknown id and a view of some other type both end up as null here, so Handle deals with
    // them alike.
    return *Handle(item ? dynamic_cast<ForeignPlayer*>(LevelObjects::ItemView::Of(*item)) : nullptr);
}

SceneObject& BattleTest::CameraObject() const {
    return Me().Camera3d()->Camera()->Object();
}

ESlotType BattleTest::SlotFor(int weaponId) {
    const auto kind = StaticData::EWeaponSlotType(StaticDb::Instance().weapon[weaponId]->weapon_slot_type_id->Value());
    auto slot = ESlotType::AUTO1;
    // Takes the first slot of the weapon's kind, counting up from AUTO1. ITEM stops the search
    // whether or not it matches, so a kind that no earlier slot has also yields ITEM.
    while (slot != ESlotType::ITEM && WeaponSlot::GetWeaponSlotType(slot) != kind)
        slot = ESlotType(int(slot) + 1);
    return slot;
}

WeaponController& BattleTest::Wield(int weaponId, int spareBullets) {
    const int slot = int(SlotFor(weaponId));
    server.GiveWeapon(kPlayer, slot, weaponId, spareBullets);
    // The weapon reaches the client as a message; without this Sync the slot read below would not
    // hold it yet.
    Sync();
    WeaponController& weapon = *Me().Weapons()[slot];
    Me().SetActiveWeapon(&weapon);
    Play(kFrameTime);
    return weapon;
}

void BattleTest::AimAt(vec3 point) {
    // The camera swings round the player as it turns, so each turn leaves a smaller error.
    for (int i = 0; i < 8; ++i) {
        CameraObject().LookAt(point);
        Step();
    }
    // The turning took eight frames without an exchange, so what it sent is delivered here, before
    // the test fires.
    Sync();
}

// Only sets the input; no frame runs here, so the game reacts in the next Step or Play.
void BattleTest::HoldTrigger(bool held) {
    NamedInputs::Set(InputNames::Attack, {0, 0, held ? 1 : 0, 0});
}

Bitmap BattleTest::Shot(std::string_view name) {
    // The picture should show the present state, so a new frame is drawn first; that moves game
    // time on by one frame.
    Step();
    Bitmap picture = Graphics::ReadScreen();
    SaveShot(picture, name);
    return picture;
}

} // namespace qv

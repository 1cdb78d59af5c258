// Feeds a sequence of datagrams to a NetGame in the world, in a level with every kind of scene object that acts.
// Each datagram follows its length byte; a length of zero lets a frame pass. Run it with -dict=fuzz/netgame.dict.

#include "../tests/support/DirectGame.h"
#include "Datagrams.h"
#include "netclient/world/LevelProps.h"
#include "netclient/world/MatchObjects.h"
#include "netclient/world/Scene.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Engine.h"

#include <cstdlib>

namespace {

using namespace qv;
using namespace qv::MMO::Client;
using namespace qv::MMO::Client::World::Objects;
using namespace qv::MMO::Server::World::Objects;

constexpr int kEnemy = 2;
constexpr int kRifle = 14;

// The id is the number of children once the new one is in, so the first object placed gets 1 and
// the next 2. Placing another in the middle of BuildLevel shifts the ids after it, and saved
// inputs that name an id then reach a different object.
template <class Kind>
Kind& Place(SceneObject& level) {
    SceneObject& object = level.AddChild("Object", {1, 2, 3});
    object.Add<UniqueId>(int(level.Children().size()));
    return object.Add<Kind>();
}

void BuildLevel() {
    const BuildScope scope;
    const Template<> prop("Prop", [](SceneObject&) {});
    SceneObject& level = SceneObject::Create("Level");
    level.Add<MMO::Client::World::Scene>().m_rules = Place<MMO::Client::World::Rules::CTF>(level);
    Place<MMO::Client::World::Rules::Domination>(level);
    Place<AirDropSpawn>(level).m_dropViewPref = prop;

    auto& wall = Place<Destroyable>(level);
    wall.m_eDamageAnimMode = Destroyable::EDamageAnimMode::FRAMES;
    wall.m_damageEffect = wall.m_destroyEffect = wall.m_replaceObject = prop;
    // One frame is an object and the other is null, so the datagrams also meet a list with a gap
    // in it.
    wall.m_hpFrames = {wall.Object().AddChild("Frame"), nullptr};

    auto& rocket = Place<BigRoket>(level);
    rocket.targetObject = wall;
    rocket.explosionEffect = prop;

    Place<BonusGenerator>(level).m_view = SceneObject::Create("Bonus");
    Place<DominationPoint>(level).m_captureState = SceneObject::Create("Capture");
    Place<GameZone>(level).m_view = SceneObject::Create("Ring").Add<ParticleEmitter>();
}

/// Leaves requests pending, for responses to land on.
void EnterWorld(test::DirectGame& direct) {
    direct.Enter();
    // The player has its team and weapon, and the enemy is there, before the attack is tried.
    direct.SetProperties(direct.kPlayer, 0, {{"team", 1}, {"$weapon_0", kRifle}});
    direct.AddAvatar(kEnemy);
    direct.game->Avatar()->TryAttack(0, {}, kForward);
    direct.game->EnterToWorld(0, 0);
}

void CheckWorld(const NetGame& game) {
    // An item must be found under its own id as the very same object, and no datagram may have
    // left a NaN or an infinity in its place or rotation.
    for (const EItemType type : {EItemType::Avatar, EItemType::Bullet, EItemType::Weapon})
        for (const ItemPtr& item : game.Items().OfType(type))
            if (game.TryGetItem(type, item->Id()) != item || !IsFinite(item->Position()) ||
                !std::isfinite(item->Rotation()))
                std::abort();
    // The vector is no position here; it only lets one call test three numbers.
    for (const GameZone* zone : SceneObject::FindComponents<GameZone>())
        if (!IsFinite(vec3(zone->centerX, zone->centerY, zone->radius)))
            std::abort();
    if (game.State() != GameState::Connected)
        std::abort();
}

/// One engine serves all inputs, since filling the design tables takes longer than playing an input.
Engine& SharedEngine() {
    // Runs once, at the first input, and sets the clock before the engine is made. The engine is
    // never deleted, so no destructor of it runs while the process exits.
    static Engine* const engine = [] {
        Log::SetTerminalOutput(false);
        Time::SetSource(std::make_unique<ManualClock>());
        return new Engine();
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine& engine = SharedEngine();
    test::DirectGame direct;
    BuildLevel();
    engine.Step();
    EnterWorld(direct);

    for (const Bytes& datagram : fuzz::SplitDatagrams({data, size})) {
        if (datagram.empty()) {
            // The clock moves before the step, so the frame sees the time as passed.
            Time::Source().Sleep(Time::kLongestFrame);
            engine.Step();
        } else {
            direct.Receive(datagram);
        }
    }
    CheckWorld(*direct.game);

    // The engine goes on to the next input, so the objects of this one must go first, or the next
    // level would be built among them. The step after it gives the engine a frame to finish the
    // removal.
    for (SceneObject* root : SceneObject::Roots())
        root->Destroy();
    engine.Step();
    return 0;
}

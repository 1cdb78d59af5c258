/*
 * Builds the two-team desert level, in which each side has a base to defend and a rocket aimed at
 * the other's. Positions are written once, for team 1, and a Side turns them half round the middle
 * for team 2, so the halves can't drift apart. Build lays out roads, forts and town, then the
 * bases, the rockets that need a base as target, the launch plates that need a rocket's id, the
 * remaining team objects and finally the plants. The functions share no changing state but the
 * LevelBuilder they are given.
 */
#include "content/battle/Effects.h"
#include "content/levels/kit/Objectives.h"
#include "content/levels/places/Places.h"
#include "content/models/ModelMesh.h"
#include "gameplay/rules/Modes.h"
#include "netclient/world/Markers.h"
#include "rendering/effects/MotionEffects.h"

#include <fmt/format.h>

// Two forts at the ends of a desert canyon. Everything is laid out for red, and again turned half round for blue.
namespace qv::content::places::bases {
namespace {

using namespace props;
using namespace palette;
using namespace Net::World::Objects;
using enum EBonusType;

// Must stay above kCanyon, which reads it: such constants are initialised from top to bottom.
const vec2 kMiddle = levels::bases::kArea.Center();
const Outline kCanyon{kMiddle, {76, 114}, 4};
const vec2 kOasis{88, 100};
constexpr Tint kSandstone = 0xD9925B;
constexpr Paint kAdobe{0xF2D3A0, 0xE2574C, 0x2BA7A0};
constexpr Paint kClay{0xE8A876, 0x2BA7A0, 0xFFF3DC};

struct Side {
    int team;
    Tint color;

    // Mirrors the point through kMiddle and adds half a turn. With the middle at (125, 125), a
    // spot at (85, 45) facing 90 becomes (165, 205) facing 270. Turning twice gives the first
    // place back, so a spot has to be turned exactly once. The yaw is not wrapped: 270 becomes
    // 450.
    Spot operator()(Spot spot) const {
        return team == 1 ? spot : Spot{2 * kMiddle.x - spot.x, 2 * kMiddle.y - spot.z, spot.yaw + 180};
    }
    std::vector<Spot> Each(std::vector<Spot> spots) const {
        std::ranges::transform(spots, spots.begin(), *this);
        return spots;
    }
    vec2 At(vec2 point) const { return (*this)({point.x, point.y}).At(); }
    std::string Name(std::string_view thing) const { return fmt::format("{} of team {}", thing, team); }
};
constexpr Side kSides[] = {{1, kRed}, {2, kBlue}};

float Height(vec2 at) {
    // Folds blue's half onto red's, so the big dune and the oasis are written once and appear in
    // both halves. The noise reads the unfolded point, so the small bumps differ between them.
    const vec2 redsHalf = at.y < kMiddle.y ? at : kSides[1].At(at);
    const float dunes = 2 * Noise(at, 24) + 5 * Mound(redsHalf, {172, 92}, 24);
    const float beyond = kCanyon.Reach(at) + 0.05f * Noise(at, 13);
    // Two steps of rock: the first climbs 13 while `beyond` goes from 0.96 to 1.03, then a ledge
    // runs to 1.08, where the second starts to add 6 plus noise.
    const float cliffs =
        13 * glm::smoothstep(0.96f, 1.03f, beyond) + (6 + 12 * Noise(at, 27)) * glm::smoothstep(1.08f, 1.16f, beyond);
    return Lerp(dunes, -2.6f, 1.7f * Mound(redsHalf, kOasis, 20)) + cliffs;
}

// Takes over just the body and the colliders; the props passed in here have no trim or loot.
void Show(SceneObject& object, const std::string& name, const Prop& prop) {
    ShowModel(object, name, [&](Model& model) { model.Add(prop.body); });
    prop.AddCollidersTo(object);
}

// Expects a spot in red's terms and turns it itself; one already turned for blue would end up back
// in red's half. The clearance is the radius reserved around it.
template <class Kind>
Kind& Add(LevelBuilder& level, const Side& side, std::string_view name, Spot spot, float clearance) {
    spot = side(spot);
    level.Reserve({spot.At(), spot.At(), clearance});
    return level.AddSceneObject<Kind>(side.Name(name), level.On(spot), spot.yaw);
}

Destroyable& AddDestroyable(LevelBuilder& level, const Side& side, std::string_view name, Spot spot, int hp,
                            vec3 size) {
    auto& target = Add<Destroyable>(level, side, name, spot, size.x / 2);
    target.hp = target.hpMax = hp;
    target.teamId = side.team;
    target.bound = Net::ToVec3(size);
    target.m_damageEffect = EffectTemplate(Effect::Rubble);
    target.m_destroyEffect = EffectTemplate(Effect::Explosion);
    return target;
}

void AddFort(LevelBuilder& level, const Side& side) {
    // The wall is drawn in two runs to leave two openings 20 wide: x 115 to 135, where the road
    // arrives, and z 35 to 55, where AddGate puts the gate.
    level.Wall({side.At({115, 65}), side.At({85, 65}), side.At({85, 55})});
    level.Wall({side.At({85, 35}), side.At({85, 25}), side.At({165, 25}), side.At({165, 65}), side.At({135, 65})});
    level.Ground().Flatten({side.At({100, 45}), side.At({150, 45}), 20}, 0);
    level.Square(side.At({125, 42}), 12, Lerp<Color>(kPaving, side.color, 0.18f));
    level.Place(Watchtower(side.color), side({157, 58, 270}), {HIGHT});
    // The same spot as in AddRocket, whose rocket stands inside this gantry, so the two have to
    // move together.
    level.Place(Gantry(side.color), side({153, 36}));
    level.PlaceEach(Flagpole(side.color), side.Each({{117, 69, 90}, {133, 69, 90}, {114, 30, 90}, {136, 30, 90}}));
    level.PlaceEach(Tent(side.color), side.Each({{93, 31, 20}, {110, 59, 180}}));
    level.PlaceEach(Crates(), side.Each({{140, 59, 10}, {92, 59, 0}, {142, 30, 60}}));
    level.PlaceEach(Sandbags(), side.Each({{113, 53, -35}, {137, 53, 35}, {93, 46, 90}}));
    level.PlaceEach(Barrels(side.color), side.Each({{146, 43}, {160, 45}}));
    level.Place(Truck(kKhaki), side({146, 54, 75}));
    level.AddLoot(level.On(side({108, 47})), MEDIUM);
    level.AddLoot(level.On(side({104, 47})), GRENATE_LOW);
}

void AddHalfOfTown(LevelBuilder& level, const Side& side) {
    level.Place(TerraceHouse(kAdobe), side({142, 108, 270}), {HIGHT, LOW});
    level.Place(TerraceHouse(kClay), side({110, 88, 90}), {MEDIUM, GRENATE_MEDIUM});
    level.Place(Bastion(9, 0xE3B784), side({166, 111, 90}), {EPIC});
    level.Place(Container(side.color), side({146, 85, 65}), {MEDIUM});
    level.Place(Arch(0xE3B784), side({125, 100}));
    level.Place(Truck(kKhaki), side({92, 123, 80}));
    level.PlaceEach(Stall(side.color), side.Each({{112, 113, 50}}));
    level.PlaceEach(Sandbags(), side.Each({{120, 117, 20}, {134, 94, 0}, {76, 74, 30}, {158, 78, -20}, {70, 118, 0}}));
    level.PlaceEach(StoneWall(0xE3B784), side.Each({{96, 78, 10}, {180, 100, 70}, {68, 52, 0}}));
    level.PlaceEach(Barrels(kTeal), side.Each({{133, 116}, {153, 91}, {116, 78}}));
    level.PlaceEach(MakeBin, side.Each({{131, 108}}));
    level.PlaceEach(MakeWaterTower, side.Each({{154, 118}}));
    level.Ground().Paint({side.At(kOasis), side.At(kOasis), 13}, 0x7DBF4E);
}

/// An arrow over the base: green for those who defend it, orange for those who attack it.
void AddOrders(SceneObject& base, int team) {
    for (const bool friendly : {true, false}) {
        SceneObject& arrow = base.AddChild("Orders", {0, 14, 0});
        MeshRenderer& renderer = ShowModel(arrow, friendly ? "Defend" : "Attack", [&](Model& model) {
            const Tint color = friendly ? kLime : kOrange;
            // The cone narrows towards the arrow's origin, so its tip points down, at 14 and just
            // clear of the reactor's top at 12.1.
            model.Cone({0, 2, 0}, {}, 1.6f, color, 4).Box({0, 2.9f, 0}, {1, 1.8f, 1}, color);
        });
        renderer.castsShadows = false;
        // Until a team is known everyone sees the attacker's; the other waits inside it.
        arrow.SetLocalScale(vec3(friendly ? 0.95f : 1));
        arrow.Add<Utils::ConstRotation>(0, 90, 0);
        auto& visibility = arrow.Add<TeamVisibleChange>();
        visibility.m_iTeamId = team;
        // Exactly one of these two flags is set per arrow, so a player with a team is shown one
        // arrow and not the other.
        visibility.m_bVisibleIfFriend = friendly;
        visibility.m_bVisibleIfEnamy = !friendly;
    }
}

Destroyable& AddBase(LevelBuilder& level, const Side& side) {
    Destroyable& base = AddDestroyable(level, side, "Base", {125, 42}, 10000, {8, 12, 8});
    Show(base.Object(), base.Object().Name(), Reactor(side.color));
    AddOrders(base.Object(), side.team);
    base.m_destroyEffect = EffectTemplate(Effect::BigExplosion);
    base.m_replaceObject = {"Wreck", [](SceneObject& root) {
                                Show(root, "Wreck", WreckedReactor());
                                AddFire(root.AddChild("Fire", {-1.5f, 1.6f, 0}), 2);
                                AddSmoke(root.AddChild("Smoke", {0, 3, 0}), 2.5f);
                            }};
    return base;
}

// Needs the enemy base to exist already, and returns the id by which the launch plate refers to
// the rocket.
int AddRocket(LevelBuilder& level, const Side& side, Destroyable& target) {
    auto& rocket = Add<BigRoket>(level, side, "Rocket", {153, 36}, 0);
    SceneObject& object = rocket.Object();
    // The rocket's origin is its middle, so at 9 its fins end 4.4 above the ground and its tip is
    // at 13.6.
    object.SetPosition(object.Position() + kUp * kRocketHeight);
    object.SetActive(false);
    ShowModel(object, object.Name(), [&](Model& model) { model.Add(Rocket(side.color)); });
    AddFire(object.AddChild("Flame", {0, -5, 0}), 1.5f);
    AddSmoke(object.AddChild("Trail", {0, -5.5f, 0}), 1.5f, kSnow);
    rocket.targetObject = target;
    rocket.explosionEffect = EffectTemplate(Effect::BigExplosion);
    return rocket.Id();
}

void AddLaunchPlate(LevelBuilder& level, const Side& side, int rocketId) {
    // Kept in red's terms: Add turns it itself, while Place has to be given the turned spot.
    const Spot spot{103, 116};
    auto& trigger = Add<ActivationTrigger>(level, side, "Launch plate", spot, 4);
    trigger.activationRule = MMO::Common::World::SceneObjectTypes::EActivationRule::PLAYERS;
    trigger.bound = {6, 4, 6};
    trigger.objects = {rocketId};
    level.Place(GroundMark(3.2f, side.color), side(spot));
}

void AddCannons(LevelBuilder& level, const Side& side) {
    constexpr int kRocketLauncher = 64;
    for (const Spot& spot : {Spot{108, 72}, Spot{142, 72}}) {
        auto& cannon = Add<StaticCannon>(level, side, "Cannon", spot, 3);
        cannon.teamId = side.team;
        cannon.radius = 35;
        cannon.weaponId = kRocketLauncher;
        // These are the ends of the barrels in the Cannon model, 3.4 forward and 2.4 up, and must
        // change together with it.
        cannon.bulletSpawnOffsetX = 3.4f;
        cannon.bulletSpawnOffsetY = 2.4f;
        level.Place(Cannon(side.color), side(spot));
    }
}

void AddBuffs(LevelBuilder& level, const Side& side) {
    constexpr int kSpeed = 3;
    constexpr int kHealing = 4;
    // The scale of power depends on the interactor: 20 for healing, 1.3 for speed. Both tuples
    // need identical types, hence 20.0f rather than 20.
    for (const auto& [spot, interactor, power, color] :
         {std::tuple(Spot{100, 55}, kHealing, 20.0f, kLime), std::tuple(Spot{125, 58}, kSpeed, 1.3f, kYellow)}) {
        auto& area = Add<MMO::Server::World::Objects::BuffArea>(level, side, "Buff", spot, 4);
        area.teamId = side.team;
        area.radius = 3.5f;
        area.cooldown = 1;
        area.interactorId = interactor;
        area.power = power;
        level.Place(GroundMark(area.radius, color), side(spot));
        // The stars' ring of 3.2 runs along the middle of the mark's band, which spans 2.9 to 3.5.
        area.Object().Add<ParticleEmitter>(ParticleSettings{.loop = true,
                                                            .rate = 12,
                                                            .shape = EmissionShape::Ring,
                                                            .radius = area.radius - 0.3f,
                                                            .lifetime = 1.5f,
                                                            .speed = 1.5f,
                                                            .size = 0.35f,
                                                            .color = color,
                                                            .look = ParticleLook::Star});
    }
}

void AddGate(LevelBuilder& level, const Side& side) {
    // Turned by 90, its width of 12 runs along z, in the opening of the wall at x 85. The size
    // repeats that of the block in Gate.
    Destroyable& gate = AddDestroyable(level, side, "Gate", {85, 45, 90}, 3, {12, 3.9f, 0.7f});
    gate.m_eDamageAnimMode = Destroyable::EDamageAnimMode::UNDERGROUND;
    Show(gate.Object(), gate.Object().Name(), Gate(side.color));
}

void AddBarricades(LevelBuilder& level, const Side& side) {
    // Hit points and layers are one number: each point left stands for one layer. The target's
    // height of 1.8 is 3 layers of 0.6 and has to follow if this changes.
    constexpr int kLayers = 3;
    for (const Spot& spot : {Spot{120.5f, 76}, Spot{129.5f, 82}}) {
        Destroyable& barricade = AddDestroyable(level, side, "Barricade", spot, kLayers, {6, 1.8f, 0.9f});
        barricade.m_eDamageAnimMode = Destroyable::EDamageAnimMode::FRAMES;
        // Frames are stored in the order of remaining points, so index 2 holds two layers and
        // index 0 just the loose blocks. Each frame has its own colliders, and only the full one
        // starts active.
        for (int layers = 0; layers <= kLayers; ++layers) {
            SceneObject& frame = barricade.Object().AddChild("Frame");
            Show(frame, fmt::format("Barricade {}", layers), Barricade(layers));
            frame.SetActive(layers == kLayers);
            barricade.m_hpFrames.emplace_back(frame);
        }
    }
}

void AddSpawnPoints(LevelBuilder& level, const Side& side) {
    for (const Spot& spot : side.Each({{100, 36}, {104, 40}, {108, 36}, {112, 40}}))
        level.AddSpawnPoint(spot, side.team);
}

void AddPlants(LevelBuilder& level) {
    for (const Side& side : kSides) {
        // Marks the fort's ground as taken, and so has to come before the wide scatters below.
        level.Reserve({side.At({100, 45}), side.At({150, 45}), 19});
        level.Scatter({Palm()}, side.At(kOasis), 19, 22, LevelBuilder::Soil::Shore);
        level.Scatter({Palm(), Bush(0x69B83F), Flowers(kPink)}, side.At(kOasis), 21, 50);
        level.AddGlow(side.At(kOasis), 22, 0x4FA6A0);
    }
    // From here on the plants cover the whole map, so they are scattered once and not per side.
    level.Scatter(Rocks(kSandstone), kMiddle, 125, 170);
    level.Scatter({Cactus(), Cactus(), Bush(0xA9B05A)}, kMiddle, 125, 200);
    level.Scatter({Tuft(0xB9A85A), Tuft(0x93A84E)}, kMiddle, 110, 1000);
}

} // namespace

void Build() {
    LevelBuilder level({.area = levels::bases::kArea,
                        .step = 5,
                        .ground{.lush = 0xE9BE78, .dry = 0xF5D99B, .shore = 0xCFD98A, .cliff = 0xDC8654},
                        .tiles{.road = 0x8C8078, .verge = 0xD9AE6E, .wall = 0xE8C595},
                        .height = Height,
                        .limit = kCanyon,
                        .viewpoint{125, 18, 70}});
    const auto [view, rules] = level.AddRules<Rules::DestroyBase, Net::World::Rules::CTF>();
    rules.spawnDelay = 5;
    level.Road({{125, 65}, {125, 185}});
    level.Road({{75, 125}, {175, 125}});
    level.Square(kMiddle, 13, 0xEED9AE);
    // Takes a plain function pointer, so what is passed must have exactly this signature.
    // Functions that also need a base or a rocket id are called one by one below.
    const auto forBoth = [&](void (*add)(LevelBuilder&, const Side&)) {
        for (const Side& side : kSides)
            add(level, side);
    };
    forBoth(AddFort);
    forBoth(AddHalfOfTown);

    // Both bases have to exist before either rocket, because each rocket is aimed at the other
    // side's base.
    view.m_redFlag = AddBase(level, kSides[0]);
    view.m_blueFlag = AddBase(level, kSides[1]);
    const int redRocket = AddRocket(level, kSides[0], *view.m_blueFlag);
    const int blueRocket = AddRocket(level, kSides[1], *view.m_redFlag);
    AddLaunchPlate(level, kSides[0], redRocket);
    AddLaunchPlate(level, kSides[1], blueRocket);
    for (const auto add : {AddCannons, AddBuffs, AddGate, AddBarricades, AddSpawnPoints})
        forBoth(add);
    AddPlants(level);
    level.Finish();
}

} // namespace qv::content::places::bases

/*
 * Builds the large deathmatch island around a crossroads. Height shapes the land from a few
 * mounds, a lake and a coast, and shares its hill and lake constants with the functions that put
 * landmarks there, so that both move together. Build lays the roads, fills one district after
 * another, sets up the zone, the jump zone and the arrivals, and scatters the plants last. All of
 * them write to the one LevelBuilder, and positions are plain map coordinates, so neighbouring
 * objects have to be kept apart by hand.
 */
#include "content/battle/BattleAssets.h"
#include "content/levels/places/Places.h"
#include "gameplay/Layers.h"
#include "gameplay/rules/Modes.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"

// A town at the crossroads, with a farm, a fort, a harbour, two hamlets, woods and hills around it.
namespace qv::content::places::island {
namespace {

using namespace props;
using namespace palette;
using enum EBonusType;

const vec2 kMiddle = levels::island::kArea.Center();
const vec2 kRadioHill{140, 135};
const vec2 kTempleHill{305, 315};
const vec2 kMillHill{92, 272};
const vec2 kLake{180, 275};

float Height(vec2 at) {
    // Each mound carries something: the mast, the temple, the windmill and, on the last two,
    // watchtowers. AddLandmarks repeats those last two points as numbers, so moving a tower means
    // moving its hill here as well.
    const float hills = 21 * Mound(at, kRadioHill, 62) + 12 * Mound(at, kTempleHill, 58) +
                        6 * Mound(at, kMillHill, 36) + 5 * Mound(at, {268, 174}, 30) + 6 * Mound(at, {180, 355}, 32);
    const float land = Lerp(hills + 3.2f * Noise(at, 31), -2.6f, 1.6f * Mound(at, kLake, 34));
    // The second argument tells how far inland the point lies: without noise it is 76 at 100 from
    // the middle, 0 at 176 and -24 at 200. The two noises bend the coast, one in wide curves and
    // one in small ones.
    return WithCoast(land, 176 + 18 * Noise(at, 58) + 5 * Noise(at, 19) - glm::distance(at, kMiddle));
}

void AddRoads(LevelBuilder& level) {
    // The first two roads cross at (225, 225). The other two are loops whose ends lie on them, so
    // the main roads have to keep passing through (135, 225), (225, 315), (305, 225) and (225,
    // 125).
    level.Road({{225, 65}, {225, 365}});
    level.Road({{75, 225}, {345, 225}});
    level.Road({{135, 225}, {135, 315}, {225, 315}});
    level.Road({{305, 225}, {305, 125}, {225, 125}});
    level.Square({225, 225}, 15, kPaving);
    level.Square({225, 72}, 17, 0xC9C3B6);
}

void AddTown(LevelBuilder& level) {
    level.Square({245, 246}, 11, kPaving);
    level.Place(Chapel(kCream), {264, 254, 270}, {EPIC});
    level.PlaceMarketHall(kCream, {199, 242, 0}, HIGHT);
    level.Place(TownHouse(kButter), {205, 207, 45}, {HIGHT, LOW});
    level.Place(TownHouse(kSky), {245, 206, 315}, {MEDIUM, GRENATE_LOW});
    level.Place(TownHouse(kCoral), {240, 267, 180}, {MEDIUM, LOW});
    level.Place(TownHouse(kMint), {264, 237, 180}, {HIGHT, LOW});
    level.Place(Cottage(kWhitewash), {212, 262, 90}, {LOW});
    level.Place(Cottage(kCoral), {184, 212, 0}, {MEDIUM});
    level.Place(Cottage(kButter), {238, 186, 270}, {LOW});
    level.Place(TerraceHouse(kCream), {211, 184, 90}, {MEDIUM, GRENATE_MEDIUM});
    level.Place(TownHouse(kWhitewash), {170, 238, 180}, {MEDIUM, LOW});
    level.Place(TerraceHouse(kButter), {276, 211, 0}, {MEDIUM});
    level.Place(Cottage(kSky), {283, 237, 180}, {LOW});
    level.Place(Cottage(kMint), {212, 165, 90}, {GRENATE_LOW});
    level.Place(Fountain(), {245, 246});
    level.Place(Truck(kRed), {227, 198, 2});
    level.Place(Truck(kTeal), {252, 223, 95});
    // Each lamp stands 5.5 to the side of a main road's centre line at 225, hence the 219.5 and
    // 230.5.
    level.PlaceEach(LampPost(), {{219.5f, 212}, {230.5f, 238}, {212, 230.5f}, {238, 219.5f}, {219.5f, 252}});
    level.PlaceEach(Stall(kBlue), {{236, 252, 120}, {252, 238, 320}});
    level.PlaceEach(Crates(), {{216, 217, 30}, {233, 196, 0}, {183, 233, 15}});
    level.PlaceEach(Sandbags(), {{233, 215, -45}, {217, 235, -45}, {222, 275, 0}});
    level.PlaceEach(MakeBin, {{219, 210}, {231.5f, 240}, {210, 231}});
    level.PlaceEach(MakeSapling, {{232, 257}, {218, 198}, {194, 218}, {256, 218}});
    level.PlaceEach(MakeWaterTower, {{262, 215}});
}

void AddFarm(LevelBuilder& level) {
    level.Ground().Paint({{122, 318}, {128, 328}, 9}, kEarth);
    level.Place(Barn(kBarnRed), {116, 308, 90}, {HIGHT, MEDIUM});
    level.Place(TownHouse(kCream), {140, 331, 180}, {MEDIUM, GRENATE_LOW});
    level.Place(Cottage(kMint), {148, 302, 0}, {LOW});
    level.PlaceEach(Silo(kRed), {{114, 325}, {121, 331}});
    level.PlaceField({20, 26}, kWheat, {118, 250, 0});
    level.PlaceField({16, 22}, kLavender, {150, 246, 0});
    // Turned by 90, the field covers 24 along x and 14 along z: 154 to 178 by 323 to 337. The last
    // two fences, at z 320.5, stand just outside it.
    level.PlaceField({14, 24}, kWheat, {166, 330, 90});
    level.PlaceWindmill({kMillHill.x, kMillHill.y, 110});
    level.PlaceEach(HayBale(), {{128, 292, 10}, {125, 288, 70}, {142, 284, 30}, {127, 272, 100}, {160, 306, 0}});
    // The first field ends at x 128 and its fence runs at 129.5. The pieces are 6 apart but none
    // stands at z 253, which leaves a way in.
    level.PlaceEach(Fence(), {{129.5f, 241, 90}, {129.5f, 247, 90}, {129.5f, 259, 90}, {160, 320.5f}, {172, 320.5f}});
    level.Place(Truck(kGreen), {131, 322, 50});
    level.PlaceEach(MakeHen, {{128, 314}, {132, 304}, {126, 321}, {146, 320}});
    level.PlaceEach(MakePumpkin, {{141, 296}, {142, 294.5f}, {140.6f, 293}});
}

void AddFort(LevelBuilder& level) {
    // Two half rings leave openings from z 215 to 235, at x 325 and at x 375. The road along z 225
    // comes in through the first and ends inside, at x 345.
    level.Wall({{325, 215}, {325, 195}, {375, 195}, {375, 215}});
    level.Wall({{325, 235}, {325, 255}, {375, 255}, {375, 235}});
    // Reaches 4 further than the earth painted next, 22 against 18, so the paint stays on level
    // ground.
    level.Ground().Flatten({{350, 215}, {350, 235}, 22}, 0);
    level.Ground().Paint({{350, 215}, {350, 235}, 18}, kEarth);
    level.Place(Bastion(11, 0xC9BFAE), {359, 225, 0}, {EPIC});
    level.Place(Watchtower(kRed), {333, 247, 90}, {HIGHT});
    level.Place(Watchtower(kRed), {367, 203, 270}, {HIGHT});
    level.Place(Container(kOlive), {339, 204, 90}, {GRENATE_HIGHT});
    level.PlaceEach(Tent(kOlive), {{348, 248, 180}, {355, 248, 180}, {366, 246, 200}});
    level.PlaceEach(Sandbags(), {{318, 218, 90}, {318, 232, 90}, {338, 233, 60}, {382, 225, 90}});
    level.PlaceEach(Crates(), {{350, 205, 10}, {335, 215, 40}});
    level.PlaceEach(Flagpole(kRed), {{350, 218}, {350, 232}});
}

void AddHarbour(LevelBuilder& level) {
    level.Place(TerraceHouse(kWhitewash), {209, 100, 90}, {HIGHT, LOW});
    level.Place(TownHouse(kSky), {240, 101, 270}, {MEDIUM, LOW});
    level.Place(Barn({0x6F93BD, 0x4A5468, kSnow}), {254, 78, 270}, {HIGHT, GRENATE_MEDIUM});
    level.Place(Container(kOrange), {213, 76, 0}, {MEDIUM});
    level.Place(Container(kBlue), {207, 73, 8});
    level.Place(Container(kRed), {234, 63, 80}, {LOW});
    // Stacked on the two containers next to it, so it is given a height of its own. The 3.4 has to
    // follow if the ground here or the containers change.
    level.PlaceAt(Container(kTeal), {210, 3.4f, 75}, 88);
    level.PlaceEach(Crates(), {{217, 64, 0}, {234, 82, 30}, {216, 85, 70}});
    level.PlaceEach(Barrels(kBlue), {{237, 72}, {219, 58}});
    level.Trail({{225, 60}, {225, 46}}, kEarth);
    // Starts where the trail ends. A yaw of 180 faces -z, which is away from the island here.
    level.PlacePier({225, 46, 180}, HIGHT);
}

void AddHamlets(LevelBuilder& level) {
    level.Place(Cottage(kButter), {318, 146, 270}, {MEDIUM});
    level.Place(Cottage(kSky), {292, 142, 90}, {LOW});
    level.Place(TownHouse(kCoral), {319, 122, 300}, {HIGHT, GRENATE_LOW});
    level.Place(Cottage(kCream), {294, 112, 0}, {MEDIUM});
    level.PlaceEach(StoneWall(kGranite), {{312, 134, 90}, {280, 131}, {274, 131}, {298, 158, 90}});
    level.Place(Truck(kYellow), {303, 168, 184});

    level.Square({72, 225}, 10, 0xF0E0B8);
    level.Place(TerraceHouse(kWhitewash), {84, 241, 180}, {MEDIUM, LOW});
    level.Place(TerraceHouse(kCoral), {90, 208, 0}, {HIGHT, GRENATE_LOW});
    level.Place(Cottage(kWhitewash), {68, 207, 20}, {MEDIUM});
    level.Place(Stall(kOrange), {66, 232, 130});
    level.PlaceEach(Palm(), {{62, 220}, {76, 234, 90}, {99, 232, 200}});
    level.PlaceEach(Parasol(kPink), {{48, 214}, {46, 236}, {50, 246}});
    level.Trail({{64, 225}, {50, 225}}, kEarth);
    level.PlacePier({50, 225, 270}, MEDIUM);
}

void AddLandmarks(LevelBuilder& level) {
    level.Place(Lighthouse(), {225, 377, 180}, {EPIC});
    level.Place(Cottage(kWhitewash), {239, 360, 270}, {MEDIUM});
    level.Place(Temple(kBone), {kTempleHill.x, kTempleHill.y}, {EPIC});
    level.Place(Arch(kBone), {225, 295});
    level.PlaceRadioMast({kRadioHill.x, kRadioHill.y});
    level.Place(Container(kSnow), {kRadioHill.x + 8, kRadioHill.y + 2, 20}, {HIGHT});
    level.Place(Watchtower(kForest), {268, 174, 200}, {HIGHT});
    level.Place(Watchtower(kForest), {180, 355, 140}, {MEDIUM});
    level.Place(Cottage({kWood, kForest, kSnow}), {178, 92, 40}, {HIGHT});
    // Given the water's height, since the ground at this point is the sunken bed of the lake.
    level.PlaceAt(Boat(kBlue), {kLake.x, Terrain::kWaterLevel, kLake.y}, 60);
    for (const Spot& camp : {Spot{112, 186}, Spot{276, 346}, Spot{348, 164}}) {
        // Levelled first, so that the tents, the fire and the loot are set down on the final
        // ground.
        level.Ground().Flatten({camp.At(), camp.At(), 6});
        level.Ground().Paint({camp.At(), camp.At(), 3}, kEarth);
        // For the camp at (112, 186) the tents stand at (107, 188) and (114, 191.5). Both are less
        // than 6 from the fire and so within the 8 reserved below.
        level.PlaceEach(Tent(kOrange), {{camp.x - 5, camp.z + 2, 110}, {camp.x + 2, camp.z + 5.5f, 200}});
        level.PlaceEach(MakeCampfire, {camp});
        level.AddLoot(level.On({camp.x + 3, camp.z - 2}), MEDIUM);
        level.Reserve({camp.At(), camp.At(), 8});
    }
}

void AddZone(LevelBuilder& level) {
    auto& zone = level.AddSceneObject<MMO::Server::World::Objects::GameZone>("Zone", {});
    // Radius and centre equal their targets, so the zone starts at rest. At 240 it takes in the
    // whole island, whose coast lies around 176.
    zone.radius = zone.targetRadius = 240;
    zone.centerX = zone.targetCenterX = kMiddle.x;
    zone.centerY = zone.targetCenterY = kMiddle.y;
    zone.speed = 1.5f;
    zone.startDelay = 60;
    zone.m_sceneMaterial = level.SceneryMaterial();
    // At 130 a second, living at most 4 seconds, up to 520 particles exist at once, which is just
    // what maxParticles allows. A higher rate or a longer life needs a higher limit.
    zone.m_view =
        zone.Object().AddChild("Border").Add<ParticleEmitter>(ParticleSettings{.loop = true,
                                                                               .rate = 130,
                                                                               .maxParticles = 520,
                                                                               .shape = EmissionShape::Ring,
                                                                               .lifetime{3, 4},
                                                                               .speed{5, 8},
                                                                               .size{0.35f, 0.6f},
                                                                               .color = Color::Hex(0xC55CF0, 0.8f),
                                                                               .streak = 0.7f});
    zone.m_view->Object().SetActive(false);

    const Rect& jump = levels::island::kJumpZone;
    SceneObject& jumpZone = SceneObject::Create("Jump zone");
    jumpZone.SetLayer(Layers::kJumpZone);
    // A box 360 high centred at 220 reaches from 40 to 400, so it begins above the hills. The y of
    // the rectangle is the world's z.
    jumpZone.SetPosition({jump.Center().x, 220, jump.Center().y});
    jumpZone.Add<BoxCollider>(vec3(jump.Size().x, 360, jump.Size().y)).SetTrigger(true);
}

void AddArrivals(LevelBuilder& level) {
    const Template<> drop = AirDropTemplate();
    // All six points lie on the centre line of a road, away from the houses.
    for (const Spot& spot : {Spot{225, 225}, {135, 270}, {305, 190}, {262, 125}, {190, 315}, {120, 225}}) {
        auto& point = level.AddSceneObject<Net::World::Objects::AirDropSpawn>("Air drop", level.On(spot));
        point.animationTime = kAirDropTime;
        point.m_dropViewPref = drop;
    }
    // These lie on roads too and look along them: yaw 0 faces +z, 90 faces +x, 180 faces -z and
    // 270 faces -x. So (100, 225) with 90 looks towards the crossroads. They share team 0, where
    // the bases level uses 1 and 2.
    for (const Spot& spot : {Spot{225, 215, 0},
                             {225, 90, 0},
                             {225, 350, 180},
                             {100, 225, 90},
                             {335, 225, 270},
                             {135, 300, 180},
                             {305, 135, 0},
                             {225, 150, 0}})
        level.AddSpawnPoint(spot, 0);
}

void AddPlants(LevelBuilder& level) {
    level.Scatter(Pines(), kRadioHill, 72, 270);
    level.Scatter(Pines(), {185, 358}, 36, 70);
    level.Scatter(SummerTrees(), {345, 150}, 42, 110);
    level.Scatter(SummerTrees(), {272, 350}, 38, 90);
    level.Scatter({LeafyTree(0xF7A8C8), LeafyTree(0xF9C2D8)}, {256, 292}, 20, 26);
    level.Scatter({Poplar(0xE9C23F), LeafyTree(0xEE9A3A)}, {345, 285}, 26, 40);
    level.Scatter(SummerTrees(), {280, 80}, 30, 45);
    // The wide scatters reach 190 from the middle, past the mean coast of 176, so that headlands
    // are covered too.
    level.Scatter(SummerTrees(), kMiddle, 190, 520);
    // Goes out to 200, but is limited to shore soil.
    level.Scatter({Palm(), Palm(), Rock(0xB9B0A0, 4)}, kMiddle, 200, 1500, LevelBuilder::Soil::Shore);
    level.Scatter(Rocks(kGranite), kMiddle, 190, 260);
    level.Scatter(Bushes(), kMiddle, 190, 520);
    level.Scatter(MeadowPlants(), kMiddle, 190, 4200);
    level.AddGlow(kRadioHill, 55, 0x4F8A4A);
}

} // namespace

void Build() {
    LevelBuilder level({.area = levels::island::kArea,
                        .step = 5,
                        .ground = kMeadow,
                        .height = Height,
                        .limit{kMiddle, {214, 214}},
                        .viewpoint{225, 24, 160}});
    // The first of the pair is the Deathmatch part, which is the one that takes the aircraft.
    level.AddRules<Rules::Deathmatch, Net::World::Rules::CTF>().first.m_aircraftPref = AircraftTemplate();
    AddRoads(level);
    AddFort(level);
    AddTown(level);
    AddFarm(level);
    AddHarbour(level);
    AddHamlets(level);
    AddLandmarks(level);
    AddZone(level);
    AddArrivals(level);
    // Comes after AddLandmarks, which reserves the ground of the camps.
    AddPlants(level);
    level.Finish();
}

} // namespace qv::content::places::island

/*
 * Builds the offline level with a single LevelBuilder that Build hands from one Add function to
 * the next. Height shapes the terrain, as hills and noise that WithCoast turns into an island. The
 * Add functions then lay out paths, buildings, props and loot, and the scattered plants come last,
 * just before Finish. Spots are written as {x, z, yaw}, and yaw 0 looks along +z.
 */
#include "content/battle/BattleAssets.h"
#include "content/levels/places/Places.h"
#include "gameplay/rules/Modes.h"

// A village on a small island. The player starts at the origin, looking north over the pick-ups to the square.
namespace qv::content::places::offline {
namespace {

using namespace props;
using namespace palette;
using enum EBonusType;

float Height(vec2 at) {
    const float hills = 9 * Mound(at, {-44, 44}, 30) + 5 * Mound(at, {48, 44}, 24) + 5 * Mound(at, {-56, -14}, 20);
    // Where the noise is 0, the waterline lies 74 from the origin and the beach begins at 63. The
    // hills keep their full height only within 41, because WithCoast fades land in between an
    // inland of 11 and 33.
    return WithCoast(hills + 1.2f * Noise(at, 19), 74 + 9 * Noise(at, 34) - glm::length(at));
}

void AddVillage(LevelBuilder& level) {
    level.Square({0, 0}, 7.5f, kPaving);
    level.Square({0, 29}, 12, kPaving);
    level.Trail({{0, 0}, {0, 44}}, kEarth);
    level.Trail({{0, 0}, {0, -20}, {4, -40}, {2, -60}}, kEarth);
    level.Trail({{0, 0}, {14, -1}, {24, 2}}, kEarth);
    level.Trail({{0, 0}, {-12, 2}, {-21, 1}}, kEarth);
    level.Road({{-35, -15}, {55, -15}});

    level.Place(Chapel(kCream), {0, 53, 180}, {EPIC});
    level.Place(TownHouse(kButter), {-20, 27, 110}, {HIGHT, LOW});
    level.Place(TownHouse(kSky), {20.5f, 32, 250}, {HIGHT, GRENATE_LOW});
    level.Place(Cottage(kCoral), {17, 49, 215}, {MEDIUM});
    level.Place(TerraceHouse(kWhitewash), {-27, 3, 90}, {HIGHT, MEDIUM});
    level.PlaceMarketHall(kCream, {33, 7, 90}, MEDIUM);
    level.Place(Watchtower(kRed), {-16, 46, 150}, {HIGHT});
    level.PlaceWindmill({-45, 46, 140});
    level.Place(Lighthouse(), {48, 45, 230}, {EPIC});
}

void AddOutskirts(LevelBuilder& level) {
    level.Place(Barn(kBarnRed), {-22, -34, 0}, {HIGHT, GRENATE_MEDIUM});
    level.Place(Silo(kRed), {-36, -27});
    level.PlaceField({12, 16}, kWheat, {-7.5f, -50, 0});
    level.Place(Cottage(kMint), {13, -28, 0}, {LOW});
    level.Place(Bastion(9, 0xC9BFAE), {27, -46, 60}, {GRENATE_HIGHT});
    level.Place(Container(kOrange), {32, -26, 10}, {MEDIUM});
    level.Place(Container(kBlue), {41, -27, -15});
    level.PlaceRadioMast({52, -28});
    // Starts where the southern trail of AddVillage ends, and is turned by 180 to run out to sea.
    // Without noise this spot has an inland of about 14, just above the beach, so move trail and
    // pier together.
    level.PlacePier({2, -60, 180}, HIGHT);
    level.PlaceEach(Tent(kOrange), {{-46, 8, 120}, {-48, 17, 100}});
    level.PlaceEach(MakeCampfire, {{-41, 12}});
    // These stand on the sand: {14, -69} is 70.4 from the origin, which without noise gives an
    // inland of 3.6, between the waterline at 0 and the top of the beach at 11.
    level.PlaceEach(Parasol(kPink), {{14, -69}, {-14, -69}, {69, 4}});
    level.PlaceEach(HayBale(), {{-11, -26, 20}, {-9, -30, 80}, {-34, -42, 45}});
}

void AddStreetLife(LevelBuilder& level) {
    level.Place(Fountain(), {0, 29});
    level.Place(Stall(kRed), {8.5f, 22, 230});
    level.Place(Stall(kBlue), {-8, 36, 130});
    level.Place(Truck(kTeal), {17, -13, 88});
    level.Place(Truck(kYellow), {-28, -17, 265});
    level.PlaceEach(LampPost(), {{-3.2f, 16}, {3.2f, 16}, {-3.4f, 42}, {3.4f, 42}, {-4, -10}, {24, -10}});
    level.PlaceEach(Bench(), {{-8.5f, 23, 55}, {8, 36, 230}});
    level.PlaceEach(Crates(), {{-12, 14, 20}, {23, -22, 0}, {38, -36, 40}, {12, 41, 30}});
    level.PlaceEach(Crate(), {{14.5f, 9, 15}, {-9.6f, 15.5f, 50}, {-16, -7, 10}});
    level.PlaceEach(Barrels(kRed), {{16, 11}, {-13, 38}, {46, -22}});
    level.PlaceEach(Sandbags(), {{10, 14, 30}, {-15, 8, -55}, {10, -7, 120}, {18, -40, 20}});
    level.PlaceEach(StoneWall(kGranite), {{-9, -7.5f, 10}, {34, 24, 15}, {-32, 18, -20}});
    level.PlaceEach(Fence(), {{-7, -20.5f}, {-13, -20.5f}, {6.5f, -20.5f}});
    level.PlaceEach(Flagpole(kOrange), {{-7, 44, 70}, {7.5f, 44, 70}});
    level.Place(LeafyTree(0xF7A8C8), {20, 18});
    level.Place(LeafyTree(0x78C23F), {-21, 14});
    // The Make functions are passed by name, without calling them, while props such as Bench() are
    // passed as finished values.
    level.PlaceEach(MakeHen, {{-6, 19}, {5, 21}, {-7, -26}, {-5, -32}});
    level.PlaceEach(MakeBin, {{-4.6f, 16.4f}, {22, -9.5f}, {11.5f, 26}});
    level.PlaceEach(MakePumpkin, {{6.3f, 19.5f}, {-12, -23}, {-10.5f, -22.6f}});
    level.PlaceEach(MakeSapling, {{7, 15.5f}, {-6.5f, 13.5f}, {18, -6}});
    level.PlaceEach(MakeWaterTower, {{-38, -8}});
}

/// One of every tier, in an arc ahead of the player.
void AddFirstPickUps(LevelBuilder& level) {
    float yaw = -72;
    // Seven tiers in steps of 24 run from -72 to 72, so the fourth, MEDIUM, lies straight ahead.
    // Adding a tier pushes the arc off centre unless the first yaw changes too. std::exchange
    // hands out the current yaw and stores the next one.
    for (const EBonusType tier : {GRENATE_LOW, GRENATE_MEDIUM, LOW, MEDIUM, HIGHT, EPIC, GRENATE_HIGHT})
        level.AddLoot(FromEuler(0, std::exchange(yaw, yaw + 24), 0) * vec3(0, 0, 10), tier);
}

void AddPlants(LevelBuilder& level) {
    // The order matters here. This narrow strip is reserved for the first scatter, and the wide
    // one only after it, so that meadow plants can still grow close around the start and the
    // pick-ups.
    level.Reserve({{0, 0}, {0, 8}, 5});
    level.Scatter(MeadowPlants(), {0, 10}, 30, 260);
    level.Reserve({{0, 0}, {0, 20}, 17});
    level.Scatter(Pines(), {-54, -8}, 22, 40);
    level.Scatter(Pines(), {-28, 60}, 14, 14);
    level.Scatter(SummerTrees(), {}, 72, 130);
    // Reaches further out than the other scatters because the noise moves the waterline: where
    // Noise is 1 it lies at 83. Palm is listed twice to outnumber the rock.
    level.Scatter({Palm(), Palm(), Rock(0xB9B0A0, 4)}, {}, 84, 330, LevelBuilder::Soil::Shore);
    level.Scatter(Rocks(kGranite), {}, 72, 40);
    level.Scatter(Bushes(), {}, 72, 130);
    level.Scatter(MeadowPlants(), {}, 72, 900);
    // Shares its centre with the first pine wood above, so move the two together.
    level.AddGlow({-54, -8}, 20, 0x4F8A4A);
}

} // namespace

void Build() {
    LevelBuilder level({.area = levels::offline::kArea,
                        .step = 4,
                        .ground = kMeadow,
                        .height = Height,
                        .limit{{0, 0}, {95, 95}},
                        .viewpoint{0, 9, -22}});
    level.AddRules<Rules::Deathmatch, Net::World::Rules::CTF>().first.m_aircraftPref = AircraftTemplate();
    AddVillage(level);
    AddOutskirts(level);
    level.AddSpawnPoint({0, 0}, 0);
    AddStreetLife(level);
    AddFirstPickUps(level);
    AddPlants(level);
    level.Finish();
}

} // namespace qv::content::places::offline

/*
 * Builds the domination level around the road crossing at {115, 115}. Build sets the rules, lays
 * the roads, puts up both camps from one layout, and then adds village, ruin and farm, each around
 * one of the three points. AddPoint joins the rule object of a point to its visible parts and
 * hands it the parts that show its state. The plants come last, after points and spawn points. A
 * vec2 on the map holds x and z, so its y is the world's z.
 */
#include "content/levels/kit/Objectives.h"
#include "content/levels/places/Places.h"
#include "content/models/ModelMesh.h"
#include "gameplay/rules/Modes.h"
#include "platform/particles/ParticleEmitter.h"
#include "rendering/effects/MotionEffects.h"

// An autumn valley with the points in a row across it: a ruin, the village square and a farmyard. The teams start at
// its south and north ends, equally far from each.
namespace qv::content::places::points {
namespace {

using namespace props;
using namespace palette;
using enum EBonusType;

const vec2 kMiddle = levels::points::kArea.Center();
// Uses kMiddle, so it has to stay below it: objects at namespace scope are initialised in the
// order in which the file defines them.
const Outline kValley{kMiddle, {98, 98}, 2.6f};
const vec2 kRuin{56, 115};
const vec2 kYard{175, 115};
const vec2 kPond{72, 165};
constexpr float kPointRadius = 6.5f;

float Height(vec2 at) {
    const float floor = 2.2f * Noise(at, 22) + 4 * Mound(at, {160, 64}, 26);
    // The rim is 0 up to a Reach of 0.8 and has its full height from 1.3. At a Reach of 1 the
    // factor is 0.35, so the slope has already begun there.
    const float rim = (13 + 15 * Noise(at, 33)) * glm::smoothstep(0.8f, 1.3f, kValley.Reach(at));
    // The factor 1.7 brings the blend to the pond bed of -2.6 where Mound is about 0.59, before
    // its peak, which makes the pond wide rather than pointed. The rim is added afterwards and is
    // not flattened by it.
    return Lerp(floor, -2.6f, 1.7f * Mound(at, kPond, 24)) + rim;
}

// Most of the cover comes in pairs, half a turn apart around {115, 115}, so that both teams meet
// the same village. The partner of {x, z, yaw} is {230 - x, 230 - z, yaw + 180}: the cottage at
// {102, 76, 90} answers the one at {128, 154, 270}. Move both of a pair. The large buildings stand
// on the diagonals and leave the roads open.
void AddVillage(LevelBuilder& level) {
    level.Square(kMiddle, 16, kPaving);
    level.Place(Chapel(kWhitewash), {95, 135, 135}, {HIGHT});
    level.Place(TownHouse(kCoral), {134, 134, 225}, {HIGHT, LOW});
    level.Place(TownHouse(kButter), {96, 96, 45}, {HIGHT, LOW});
    level.PlaceMarketHall(kMint, {137, 94, 315}, MEDIUM);
    level.Place(Cottage(kSky), {102, 76, 90}, {GRENATE_LOW});
    level.Place(Cottage(kCream), {128, 154, 270}, {GRENATE_LOW});
    level.PlaceEach(Sandbags(), {{115, 104, 0}, {115, 126, 0}, {104, 115, 90}, {127, 120, 70}});
    level.PlaceEach(Crates(), {{107, 123, 40}, {123, 107, 220}});
    level.PlaceEach(LampPost(), {{109.5f, 98}, {120.5f, 132}, {132, 109.5f}, {98, 120.5f}});
    level.Place(Truck(kRed), {117, 84, 5});
    level.Place(Truck(kBlue), {113, 146, 185});
    level.PlaceEach(MakeBin, {{108.5f, 100}, {121.5f, 130}});
    level.PlaceEach(MakeSapling, {{122, 72}, {108, 158}, {146, 122}, {88, 108}});
}

void AddRuin(LevelBuilder& level) {
    level.Trail({{85, 115}, {66, 115}}, kEarth);
    // A circle, since both ends of the outline are the same. It is levelled before the temple goes
    // up, and before Build asks level.On for the height of point A.
    level.Ground().Flatten({kRuin, kRuin, 14}, 0);
    level.Place(Temple(kBone), {kRuin.x, kRuin.y, 18});
    level.Place(Arch(kBone), {78, 115, 90});
    level.PlaceEach(Column(kBone, 3), {{62, 96}, {48, 132}, {72, 128}, {42, 100}});
    level.PlaceEach(StoneWall(0xCFC6B0), {{56, 97, 0}, {56, 133, 0}, {70, 102, 50}, {39, 115, 90}});
    level.Place(Watchtower(kWine), {64, 72, 40}, {EPIC});
    level.AddLoot(level.On({42, 122}), GRENATE_HIGHT);
    // Takes a full position with its own height, because the boat floats at the water level while
    // the pond bed lies below.
    level.PlaceAt(Boat(kYellow), {kPond.x, Terrain::kWaterLevel, kPond.y}, 40);
}

void AddFarm(LevelBuilder& level) {
    level.Square(kYard, 11, kEarth);
    level.Place(Barn(kBarnRed), {177, 139, 180}, {HIGHT, MEDIUM});
    level.Place(Cottage(kCream), {177, 96, 0}, {MEDIUM});
    level.Place(Silo(kOrange), {191, 121});
    level.Place(Watchtower(kWine), {160, 164, 220}, {EPIC});
    level.PlaceField({14, 18}, kWheat, {156, 138, 0});
    // Stands on the mound that Height raises at {160, 64}; change both places together.
    level.PlaceWindmill({160, 64, 320});
    level.PlaceEach(HayBale(), {{167, 108, 30}, {183, 109, 100}, {168, 123, 140}, {150, 106, 0}, {158, 98, 70}});
    level.PlaceEach(Fence(), {{150, 121}, {156, 121}, {156, 109}});
    level.PlaceEach(MakeHen, {{180, 122}, {170, 104}, {164, 118}});
    level.PlaceEach(MakePumpkin, {{171, 103}, {169.6f, 102.4f}, {183, 103}, {185, 125}, {186.2f, 124}});
}

/// Laid out for the south, and turned half round for the north.
void AddCamp(LevelBuilder& level, float turn, Tint color) {
    // `turn` has to be 0 or 180. Any other value would still mirror the positions while turning
    // the props by a different angle. With 180, the tent at (-13, -70) and yaw 80 lands at (13,
    // 70) from the middle with yaw 260.
    const auto at = [&](float x, float z) { return kMiddle + vec2(x, z) * (turn == 0 ? 1.0f : -1.0f); };
    const auto spot = [&](float x, float z, float yaw) { return Spot{at(x, z).x, at(x, z).y, yaw + turn}; };
    // The two walls leave a gap of 20 between them, 60 from the middle, which is where the
    // north-south road of Build ends.
    level.Wall({at(-10, -60), at(-20, -60), at(-20, -70)});
    level.Wall({at(10, -60), at(20, -60), at(20, -70)});
    level.Square(at(0, -72), 10, Lerp<Color>(kPaving, color, 0.18f));
    level.PlaceEach(Tent(color), {spot(-13, -70, 80), spot(13, -70, 280)});
    level.PlaceEach(Flagpole(color), {spot(-6, -80, 90), spot(6, -80, 90)});
    level.AddLoot(level.On(spot(-6, -65, 0)), MEDIUM);
    level.AddLoot(level.On(spot(6, -65, 0)), LOW);
}

// The model name leaves out the name of the point, so A, B and C pass the same names. That fits
// because the builders use nothing that differs between points.
SceneObject& AddPart(SceneObject& point, const std::string& name, const Model::Builder& build) {
    SceneObject& part = point.AddChild(name);
    ShowModel(part, "Point " + name, build);
    return part;
}

/// White all over, since the point tints it. Its owner shows in the shape of the flag as well.
void AddPoint(LevelBuilder& level, const std::string& name, vec3 position) {
    auto& point = level.AddSceneObject<DominationPoint>("Point " + name, position);
    point.m_name = name;
    // The rule, the mark on the ground and the particle ring all take their size from
    // kPointRadius, so what players see matches the area that counts.
    point.radius = kPointRadius;
    point.captureSpeed = 0.1f;

    SceneObject& object = point.Object();
    AddPart(object, "ring",
            [](Model& ring) {
                ring.Add(GroundMark(kPointRadius, kWhite).body).Beam({}, {0, 9, 0}, 0.16f, kWhite);
                ring.Cone({}, {0, 0.4f, 0}, 0.7f, kWhite, 6, 0.3f);
            })
        .Add<ParticleEmitter>(ParticleSettings{.loop = true,
                                               .rate = 30,
                                               .shape = EmissionShape::Ring,
                                               .radius = kPointRadius - 0.3f,
                                               .lifetime = 1.6f,
                                               .speed = 2,
                                               .size = 0.5f,
                                               .look = ParticleLook::Disc,
                                               .streak = 0.5f});
    // The return type has to be spelled out: plain auto would drop the reference and return a copy
    // of the SceneObject. The inner builder refers to `outline`, which lives only until this call
    // returns.
    const auto flag = [&](const char* owner, std::vector<vec2> outline) -> SceneObject& {
        return AddPart(object, owner,
                       [&](Model& cloth) { cloth.Slab({0, 6.8f, 0}, outline, 0.06f, kWhite).Turn(0, 70, 0); });
    };
    // The cloth hangs from 6.8 to 8.8 on the mast of 9. Neutral is a pennant, friend a rectangle
    // and enemy a swallowtail, whose outline starts at the notch, the one inner corner, from which
    // all others are in straight view.
    point.m_initPoint = flag("neutral", {{0, 0.6f}, {2.4f, 1.3f}, {0, 2}});
    point.m_frendPoint = flag("friend", {{0, 0}, {3.2f, 0}, {3.2f, 2}, {0, 2}});
    point.m_enamyPoint = flag("enemy", {{2.2f, 1}, {3.4f, 2}, {0, 2}, {0, 0}, {3.4f, 0}});
    point.m_captureState = AddPart(
        object, "capture", [](Model& arrows) { arrows.Cone({0, 4, 2}, {0, 5.2f, 2}, 0.5f, kWhite, 4).Around(4); });
    // The arrows stand 2 away from the axis of their part, so turning the part makes them circle
    // the mast.
    point.m_captureState->Add<Utils::ConstRotation>(0, 120, 0);
    // A new point belongs to nobody, so just the ring and the neutral flag show at first.
    for (const auto& hidden : {point.m_frendPoint, point.m_enamyPoint, point.m_captureState})
        hidden->SetActive(false);
}

void AddPlants(LevelBuilder& level) {
    const std::vector<Prop> trees{LeafyTree(0xF08A2E), LeafyTree(0xDE5238), LeafyTree(0xF5BE37), Poplar(0xF7CF45),
                                  Pine(0x37865A)};
    level.Scatter(trees, {70, 62}, 30, 50);
    level.Scatter(trees, {160, 175}, 30, 50);
    // Reaches far beyond the 98 of kValley, to cover the rim with trees as well. The smaller
    // plants below stay nearer to the valley floor.
    level.Scatter(trees, kMiddle, 150, 560);
    level.Scatter(Rocks(kGranite), kMiddle, 100, 90);
    level.Scatter({Bush(0xC9702F), Bush(0x8FA83C), Bush(0xC2473A)}, kMiddle, 95, 150);
    level.Scatter({Tuft(0xC9B04A), Tuft(0x8FAE45), Flowers(kOrange)}, kMiddle, 90, 1200);
    level.AddGlow({70, 62}, 28, 0xA8703A);
}

} // namespace

void Build() {
    LevelBuilder level({.area = levels::points::kArea,
                        .step = 5,
                        .ground{.lush = 0x86B548, .dry = 0xD2C15A, .shore = 0xE3CF96, .cliff = 0xA0917E},
                        .height = Height,
                        .limit = kValley,
                        .viewpoint{115, 18, 62}});
    // The score and delay belong to the second rules object, the Net::World one; the offline level
    // uses the first.
    auto& rules = level.AddRules<Rules::Domination, Net::World::Rules::Domination>().second;
    rules.spawnDelay = 5;
    rules.maxScore = 1000;
    level.Road({{115, 55}, {115, 175}});
    level.Road({{85, 115}, {165, 115}});
    AddCamp(level, 0, palette::kRed);
    AddCamp(level, 180, palette::kBlue);
    AddVillage(level);
    AddRuin(level);
    AddFarm(level);

    // Lifted by 0.6 because the temple stands on this very spot.
    AddPoint(level, "A", level.On({kRuin.x, kRuin.y}) + kUp * 0.6f);
    AddPoint(level, "B", levels::points::kCentre);
    AddPoint(level, "C", level.On({kYard.x, kYard.y}));
    for (const int team : {1, 2})
        for (const float x : {109.0f, 113.0f, 117.0f, 121.0f})
            level.AddSpawnPoint(team == 1 ? Spot{x, 42, 0} : Spot{x, 188, 180}, team);
    AddPlants(level);
    level.Finish();
}

} // namespace qv::content::places::points

/*
 * Models weapons and bullets out of simple shapes and puts them into the scene. Small builder
 * functions draw the parts, and helpers such as Melee and Thrown bind them to an id, a pose and a
 * muzzle. MakeDesigns joins these with the firearms, enlarges what is held and sorts the lot once,
 * and WeaponDesigns shares that list from then on. BuildWeapon turns a design into scene objects,
 * with the muzzle and the moving part as children of the model. Bullets take a separate way
 * through BulletMesh, which reuses some of the same builders at scales of its own.
 */
#include "content/models/weapons/WeaponModels.h"

#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/models/character/Headgear.h"
#include "content/models/weapons/Firearms.h"

#include <algorithm>

namespace qv::content {
namespace {

using namespace palette;
using Kind = WeaponKind;
using Pose = WeaponPose;

// Worn pieces share this fixed far form, while ShowHeld works out the detail of a held model from
// its size.
constexpr FarForm kWornFarForm{14, 0.17f};
/// What is held is larger than life, to suit the big heads and to be recognised across a field.
constexpr float kHeldScale = 1.25f;
/// From the barrel's +z to the root's -x.
constexpr float kModelYaw = -90;
/// A launcher's tube rests on the shoulder, this far above its grip.
constexpr float kTube = 0.2f;

// Sits at the origin by default, because a held weapon is modelled around its grip and the hand is
// there.
void Grip(Model& m, float z = 0) {
    m.Box({0, .03, z}, {.06, .22, .08}, kCoal).Turn(10, 0, 0);
}

void Glove(Model& m) {
    m.Bevel({0, 0, .03}, {.19, .19, .22}, .05f, kRed).Bevel({-.09, .04, .02}, {.1, .11, .14}, .03f, kRed.Shaded(.85f));
    m.Box({0, 0, -.1}, {.16, .16, .07}, kSnow);
}

void Machete(Model& m) {
    m.Box({0, 0, 0}, {.045, .06, .22}, kLeather).Box({0, -.01, .11}, {.055, .11, .025}, kCoal);
    // The outline's points give z first and then y. The blade starts at z .12, just inside the
    // guard, which ends at .1225, so no gap shows between them.
    m.Slab({}, {{.12, .035}, {.72, .06}, {.66, -.04}, {.54, -.085}, {.12, -.04}}, .018f, kSilver)
        .Box({0, .035, .36}, {.024, .025, .48}, kSteel);
}

void Axe(Model& m) {
    m.Cylinder({0, 0, -.14}, {0, 0, .56}, .03f, kWood, 6).Cylinder({0, 0, -.15}, {0, 0, .08}, .036f, kCoal, 6);
    m.Slab({0, 0, .47}, {{-.05, .08}, {.05, .08}, {.06, -.05}, {.1, -.15}, {-.1, -.15}, {-.06, -.05}}, .066f, kRed);
    m.Slab({0, -.15, .47}, {{-.1, 0}, {.1, 0}, {.115, -.05}, {0, -.07}, {-.115, -.05}}, .03f, kSilver);
}

void Knife(Model& m) {
    m.Cylinder({0, 0, -.09}, {0, 0, .09}, .034f, kForest, 6).Box({0, 0, .1}, {.04, .14, .022}, kGold);
    m.Slab({}, {{.11, .035}, {.3, .035}, {.42, .015}, {.32, -.04}, {.11, -.04}}, .016f, kSilver);
}

void NailPlank(Model& m) {
    m.Slab({}, {{-.12, .035}, {.72, .07}, {.68, 0}, {.74, -.07}, {-.12, -.035}}, .045f, kSand)
        .Box({0, 0, 0}, {.055, .09, .16}, kBlue);
    // Repeat counts the first nail too and copies just the last shape: three nails, at z .44, .535
    // and .63, each .012 higher than the one before to follow the rising plank.
    m.Cone({0, .13, .44}, {0, -.19, .47}, .018f, kIron, 4, .006f).Repeat(3, {0, .012, .095});
}

void Bat(Model& m) {
    m.Lathe({}, {{.045, -.14}, {.028, -.11}, {.03, .18}, {.066, .48}, {.07, .72}, {.04, .76}}, kWood, 6).Turn(90, 0, 0);
    m.Cylinder({0, 0, -.1}, {0, 0, .12}, .035f, kSnow, 6).Cylinder({0, 0, .54}, {0, 0, .6}, .073f, kRed, 6);
}

void Crowbar(Model& m) {
    m.Beam({0, 0, -.12}, {0, 0, .6}, .042f, kBlue)
        .Beam({0, 0, .59}, {0, -.06, .68}, .042f, kBlue)
        .Beam({0, -.05, .68}, {0, -.15, .66}, .042f, kSilver);
    m.Cone({0, -.14, .67}, {0, -.2, .55}, .032f, kSilver, 4).Cone({0, 0, -.11}, {0, .04, -.24}, .032f, kSilver, 4);
}

void FryingPan(Model& m) {
    m.Box({0, 0, .06}, {.035, .06, .34}, kRed);
    // The pan is turned about its upright axis, so it is tipped by -90 to open towards +x. The
    // white disc and the yellow dome are laid to face the same way and lie in its hollow.
    m.Lathe({0, 0, .43}, {{.18, -.03}, {.23, .04}, {.205, .04}, {.17, -.01}}, kIron, 10).Turn(0, 0, -90);
    m.Cylinder({-.01, 0, .43}, {0, 0, .43}, .12f, kSnow, 7)
        .Dome({0, .01, .44}, {.05, .025, .05}, kYellow, 6)
        .Turn(0, 0, -90);
}

// Scales with `size`, so one builder serves both cases. The cross stands .003 in front of the face
// to keep the two surfaces from flickering into each other, and Around(2) puts a second one on the
// back.
void MedicalCase(Model& m, vec3 size, Tint color, Tint mark) {
    m.Bevel({0, 0, .06}, size, .025f, color).Box({0, size.y / 2 + .02, .06}, {size.x * .4, .04, .035}, kCoal);
    m.Group({0, 0, .06}, [&](Model& lid) {
        lid.Group({}, [&](Model& side) { headgear::Cross(side, {0, 0, size.z / 2 + .003}, size.y * .62f, mark); })
            .Around(2);
    });
}

/// Each grade of armour adds to the one before.
void BodyArmour(Model& m, int grade, Tint color, Tint trim) {
    m.Taper({0, -.02, 0}, {.56, .44, .45}, {1.04, .94}, color).Box({.19, .25, 0}, {.13, .12, .42}, color).Mirror();
    m.Box({0, .09, 0}, {.36, .08, .46}, trim);
    // Pouches at x -.16, 0 and .16. They are .53 deep where the vest is .45, so they stand out by
    // about .04 at the front and at the back.
    if (grade >= 2)
        m.Box({-.16, -.12, 0}, {.13, .16, .53}, color.Shaded(.75f)).Repeat(3, {.16, 0, 0});
    if (grade >= 3)
        m.Taper({.37, .29, 0}, {.26, .1, .32}, {.7, .8}, trim).Turn(0, 0, -18).Mirror();
    if (grade >= 4)
        m.Taper({0, -.33, .22}, {.16, .2, .04}, {2, 1}, trim).Box({0, .3, -.23}, {.5, .2, .05}, trim);
}

void Helmet(Model& m, int grade, Tint color, Tint trim) {
    headgear::Helmet(m, color);
    m.Box({0, .33, 0}, {.08, .1, .44}, trim);
    // Unlike the armour, the first grades swap their ornament: the star belongs to grade 1 alone
    // and the goggles to grade 2 alone. From grade 3 on the parts add up, so grade 4 has both the
    // cheek plates and the face guard.
    if (grade == 1)
        headgear::Star(m, {0, .19, .335}, .07f, kGold);
    if (grade == 2)
        headgear::Goggles(m, kYellow, .22f);
    if (grade >= 3)
        m.Box({.29, -.06, .1}, {.06, .3, .24}, trim).Mirror();
    if (grade >= 4)
        m.Taper({0, -.04, .26}, {.3, .3, .14}, {1.9, 1}, kIron).Panel({0, .03, .334}, {.4, .06}, kIce);
}

// Stands on y 0 rather than around a grip, as it is laid on the ground.
void GiftMine(Model& m) {
    m.Box({0, .08, 0}, {.22, .17, .22}, kRed).Box({0, .16, 0}, {.25, .05, .25}, kRed.Shaded(.85f));
    m.Box({0, .095, 0}, {.05, .195, .26}, kYellow).Around(4).Cone({.1, .26, 0}, {0, .19, 0}, .05f, kYellow, 4).Mirror();
}

// `height` is the top of the bomb's body. The pinecone ends at .04 + .11 = .15 and passes .16; the
// plum ends at .175 and passes .19.
void Fuse(Model& m, float height) {
    m.Box({0, height, 0}, {.05, .06, .05}, kSteel).Beam({0, height + .025, 0}, {0, height - .1, -.115}, .024f, kSilver);
    m.Ring({0, height, .06}, .035f, .012f, kGold, 6).Turn(0, 0, 90);
}

void Pinecone(Model& m) {
    m.Ellipsoid({0, .04, 0}, {.085, .11, .085}, kOlive, 6)
        .Cylinder({0, 0, 0}, {0, .018, 0}, .088f, kForest, 6)
        .Repeat(2, {0, .06, 0});
    Fuse(m, .16f);
}

void StickBomb(Model& m) {
    m.Cylinder({0, -.12, 0}, {0, .18, 0}, .028f, kWood, 6)
        .Cylinder({0, .16, 0}, {0, .31, 0}, .068f, kIron)
        .Cylinder({0, .21, 0}, {0, .25, 0}, .072f, kYellow);
}

void PlumBomb(Model& m) {
    m.Sphere({0, .05, 0}, .125f, kPurple).Cylinder({0, .03, 0}, {0, .07, 0}, .128f, kRed);
    Fuse(m, .19f);
}

void GrenadeLauncher(Model& m) {
    Grip(m);
    // The barrel ends at y .16, z .58, which is also the muzzle given for design 63 in
    // MakeDesigns, so the two must change together. The dark disc lies .003 beyond the end to show
    // as its bore.
    m.Cylinder({0, .12, .06}, {0, .12, .26}, .11f, kCoal, 6)
        .Cylinder({0, .16, .24}, {0, .16, .58}, .06f, kSand)
        .Disc({0, .16, .583}, .045f, kInk);
    m.Box({0, .235, .14}, {.05, .035, .42}, kSand)
        .Slab({0, .14, .06}, {{0, .1}, {0, -.06}, {-.38, -.1}, {-.38, .05}}, .07f, kSand);
    m.Box({0, .12, .16}, {.225, .05, .12}, kOrange).Box({0, .04, .38}, {.05, .14, .06}, kCoal);
}

void Rocket(Model& m, Tint body, Tint nose) {
    // A lathe turns its outline around y, so the nose is laid over by 90 degrees to point along
    // +z, the way a bullet flies. The cylinder already runs along z and is not turned.
    m.Cylinder({0, 0, -.25}, {0, 0, .12}, .06f, body, 6)
        .Lathe({0, 0, .1}, {{.06, 0}, {.1, .07}, {.1, .13}, {0, .32}}, nose, 6)
        .Turn(90, 0, 0);
    m.Slab({}, {{-.1, .05}, {-.24, .14}, {-.3, .14}, {-.25, .05}}, .015f, nose).Around(3, kForward);
}

void RocketTube(Model& m) {
    Grip(m);
    m.Cylinder({0, kTube, -.5}, {0, kTube, .45}, .055f, kIron).Cylinder({0, kTube, -.3}, {0, kTube, .1}, .075f, kWood);
    m.Cone({0, kTube, -.66}, {0, kTube, -.46}, .115f, kIron, 8, .055f)
        .Box({0, .08, .22}, {.05, .16, .06}, kWood)
        .Box({0, .29, .25}, {.02, .08, .04}, kInk);
}

// Starts at z .45, where the tube ends. It is a model apart from the tube so that it can vanish by
// itself when the rocket leaves.
void Warhead(Model& m) {
    m.Lathe({0, kTube, .45}, {{.04, 0}, {.11, .12}, {.11, .18}, {0, .42}}, kGreen).Turn(90, 0, 0);
}

void MissileTube(Model& m) {
    Grip(m);
    // The second collar lies 1.12 further on, from z .46 to .58, and MissileTip starts exactly
    // where it ends.
    m.Cylinder({0, kTube, -.6}, {0, kTube, .56}, .095f, kOlive)
        .Cylinder({0, kTube, -.66}, {0, kTube, -.54}, .13f, kCoal)
        .Repeat(2, {0, 0, 1.12});
    m.Cylinder({0, kTube, .25}, {0, kTube, .3}, .099f, kYellow)
        .Box({0, .35, .12}, {.12, .13, .22}, kCoal)
        .Panel({0, .35, .233}, {.09, .09}, kIce);
}

void MissileTip(Model& m) {
    m.Cone({0, kTube, .58}, {0, kTube, .76}, .08f, kRed);
}

void RocketBox(Model& m) {
    Grip(m);
    m.Bevel({.03, kTube + .05, -.02}, {.28, .28, .9}, .03f, kForest)
        .Box({.03, kTube + .05, -.42}, {.31, .31, .08}, kCoal)
        .Repeat(2, {0, 0, .8});
    m.Box({.03, kTube + .05, 0}, {.29, .06, .4}, kYellow);
}

// Shares the box's offset of .03 and kTube + .05, so that the four tips turn around the middle of
// the box. They start at z .42, a little inside its front at .43.
void RocketTips(Model& m) {
    m.Group({.03, kTube + .05, .42},
            [](Model& tips) { tips.Cone({.068, .068, 0}, {.068, .068, .16}, .06f, kOrange, 6).Around(4, kForward); });
}

// `tanks` must be 1 to 3, as there are three places for them. It also sets the number of rings and
// the width of the nozzle: two tanks give three rings and a radius of .05 + .04 = .09.
void Flamethrower(Model& m, int tanks, Tint tank, Tint metal) {
    Grip(m);
    m.Box({0, .13, .08}, {.1, .11, .42}, metal).Cylinder({0, .13, .28}, {0, .13, .66}, .035f, kSteel, 6);
    m.Cylinder({0, .13, .34}, {0, .13, .37}, .06f, tank, 6)
        .Repeat(tanks + 1, {0, 0, .06})
        .Cone({0, .13, .76}, {0, .13, .6}, .05f + .02f * float(tanks), kCoal, 6, .04f);
    m.Beam({0, .08, .56}, {0, .04, .76}, .02f, kGold).Cone({0, .04, .76}, {0, .08, .84}, .022f, kIce, 4);
    const vec3 places[] = {{0, -.02, .1}, {0, .26, -.12}, {0, .1, -.42}};
    for (int i = 0; i < tanks; ++i)
        m.Lathe(places[i], {{.05, 0}, {.085, .03}, {.085, .26}, {.03, .31}}, tank, 6).Turn(90, 0, 0);
}

void RotaryGun(Model& m) {
    Grip(m);
    m.Bevel({0, .13, .12}, {.2, .2, .42}, .04f, kIron).Cylinder({-.1, -.02, .2}, {.1, -.02, .2}, .12f, kYellow);
    m.Beam({0, .22, .02}, {0, .32, .1}, .035f, kCoal)
        .Beam({0, .32, .09}, {0, .32, .3}, .04f, kRed)
        .Beam({0, .33, .3}, {0, .2, .3}, .035f, kCoal);
}

// Modelled around the muzzle, with z 0 at the barrels' tips, so that turning about its own z axis
// keeps the bundle centred. With the muzzle at z .94 the barrels begin at .32, just inside the
// body, which ends at .33.
void RotaryBarrels(Model& m) {
    m.Beam({0, .06, -.62}, {0, .06, 0}, .036f, kSteel)
        .Around(6, kForward)
        .Cylinder({0, 0, -.4}, {0, 0, -.36}, .098f, kCoal, 6)
        .Repeat(2, {0, 0, .3});
}

void Nothing(Model&) {}

WeaponDesign Melee(int id, Model::Builder build, Pose pose = Pose::Melee) {
    return {id, Kind::Melee, pose, std::move(build), {0, 0, .2}};
}

// The whole grenade is the moving part and the fixed model is empty, so the hand looks bare while
// the part is gone.
WeaponDesign Thrown(int id, Model::Builder build) {
    return {id, Kind::Grenade, Pose::Throw, Nothing, {0, .05, .1}, WeaponMotion::Vanish, std::move(build)};
}

WeaponDesign Launcher(int id, Model::Builder tube, Model::Builder rocket) {
    return {
        id, Kind::Launcher, Pose::Launcher, std::move(tube), {0, kTube, .6}, WeaponMotion::Vanish, std::move(rocket)};
}

// The muzzle matches the front of the nozzle cone at z .76. The builder runs later, so it keeps
// copies of the arguments.
WeaponDesign Flamer(int id, int tanks, Tint tank, Tint metal) {
    return {id, Kind::Flamethrower, Pose::Heavy, [=](Model& m) { Flamethrower(m, tanks, tank, metal); }, {0, .13, .76}};
}

WeaponDesign Heal(int id, vec3 size, Tint color, Tint mark) {
    return {id, Kind::Heal, Pose::Heal, [=](Model& m) { MedicalCase(m, size, color, mark); }};
}

// `grade` must be 1 to 4, since it picks the colours: grade 3 takes entry 2, iron with orange. The
// pair is copied into the builder because the array is gone when the function returns.
WeaponDesign Armour(int id, Kind kind, int grade) {
    const std::pair<Tint, Tint> colors[] = {{kNavy, kSnow}, {kOlive, kSand}, {kIron, kOrange}, {kCoal, kGold}};
    const auto build = kind == Kind::Helmet ? Helmet : BodyArmour;
    return {id, kind, Pose::None,
            [=, paint = colors[grade - 1]](Model& m) { build(m, grade, paint.first, paint.second); }};
}

// Scales the muzzle along with the shapes, or flashes and rounds would start inside the barrel:
// the missile tube's z .6 becomes .75. Must run once per design, as a second run would scale it
// again.
void Enlarge(WeaponDesign& design) {
    design.muzzle *= kHeldScale;
    for (Model::Builder* part : {&design.build, &design.buildMovingPart}) {
        // The old builder is copied before it is replaced; a reference to `*part` would make the
        // new one call itself without end. An empty moving part stays empty, which BuildWeapon
        // relies on.
        if (*part)
            *part = [build = *part](Model& m) { m.Group({}, build, kHeldScale); };
    }
}

std::vector<WeaponDesign> MakeDesigns() {
    std::vector<WeaponDesign> designs = FirearmDesigns();
    // clang-format off
    designs.insert(designs.end(), {
        Melee(16, Glove, Pose::Fists), Melee(26, Machete), Melee(27, Axe), Melee(28, Knife),
        Melee(29, NailPlank), Melee(30, Bat), Melee(31, Crowbar), Melee(43, FryingPan),
        Heal(32, {.34, .25, .13}, kGreen, kSnow), Heal(36, {.2, .17, .09}, kSnow, kGreen),
        Armour(33, Kind::BodyArmour, 1), Armour(37, Kind::BodyArmour, 2), Armour(44, Kind::BodyArmour, 3), Armour(53, Kind::BodyArmour, 4),
        Armour(34, Kind::Helmet, 1), Armour(38, Kind::Helmet, 2), Armour(46, Kind::Helmet, 3), Armour(47, Kind::Helmet, 4),
        {52, Kind::Mine, Pose::Place, GiftMine},
        Thrown(60, Pinecone), Thrown(61, StickBomb), Thrown(62, PlumBomb),
        {63, Kind::GrenadeLauncher, Pose::Rifle, GrenadeLauncher, {0, .16, .58}},
        Launcher(64, RocketTube, Warhead), Launcher(65, MissileTube, MissileTip), Launcher(66, RocketBox, RocketTips),
        Flamer(67, 1, kOrange, kIron), Flamer(68, 2, kPurple, kCoal), Flamer(69, 3, kRed, kGold),
        {70, Kind::MachineGun, Pose::Heavy, RotaryGun, {0, .13, .94}, WeaponMotion::Spin, RotaryBarrels},
    });
    // clang-format on
    for (WeaponDesign& design : designs) {
        // Worn pieces keep their size, since they have to fit the torso or the head. The firearms
        // are in the list by now and are enlarged too.
        if (!design.IsWorn())
            Enlarge(design);
    }
    std::ranges::sort(designs, {}, &WeaponDesign::id);
    return designs;
}

// Whole and BuildWeapon both place the part through this, so a weapon drawn in one piece matches
// the one in the scene.
vec3 MovingPartOrigin(const WeaponDesign& design) {
    return design.motion == WeaponMotion::Spin ? design.muzzle : vec3();
}

/// Fifty characters carry up to eight weapons each, so small things are dropped early and cast no shadow, and
/// none receives one, which would cost another pass.
void ShowHeld(SceneObject& object, const std::string& name, const Model::Builder& build) {
    constexpr float kDistancePerUnitOfSize = 48;
    constexpr float kDetailPerUnitOfSize = 0.025f;
    constexpr float kSmallestCaster = 1.25f;
    // The diagonal of the model's bounds, measured after Enlarge. A knife comes to about .66, so
    // it is dropped at about 32 and casts no shadow; the missile tube is 1.55 long and does cast
    // one.
    const float size = glm::length(SharedMesh(name, [&] { return ToMesh(Model(build)); })->LocalBounds().Size());
    MeshRenderer& renderer = ShowModel(object, name, build, {10, size * kDetailPerUnitOfSize});
    // The floor of .3 keeps the smallest parts visible up to 14.4.
    renderer.maxDistance = std::max(size, 0.3f) * kDistancePerUnitOfSize;
    renderer.castsShadows = size > kSmallestCaster;
    renderer.receivesShadows = false;
}

// These are bullet ids, not weapon ids: 60 is a rocket here and a pinecone among the designs. The
// thrown ones start from the plain builders, so they fly at 1.4 times their modelled size against
// 1.25 in the hand.
void BuildBullet(Model& m, int bulletId) {
    switch (bulletId) {
    case 48: m.Group({}, GiftMine, 2.2f); break;
    case 54: m.Group({}, Pinecone, 1.4f); break;
    case 55: m.Group({}, StickBomb, 1.4f); break;
    case 56: m.Group({}, PlumBomb, 1.4f); break;
    case 57: m.Cylinder({0, 0, -.12}, {}, .08f, kGold, 6).Dome({}, {.08, .12, .08}, kOrange, 6).Turn(90, 0, 0); break;
    case 58: Rocket(m, kIron, kGreen); break;
    case 59: Rocket(m, kSnow, kRed); break;
    case 60: Rocket(m, kForest, kOrange); break;
    // The slug trails .5 behind its position and reaches .08 ahead of it.
    default: m.Lathe({}, {{0, -.5}, {.03, 0}, {0, .08}}, kYellow, 4).Turn(90, 0, 0);
    }
}

} // namespace

Model WeaponDesign::Whole() const {
    Model whole(build);
    if (buildMovingPart)
        whole.Group(MovingPartOrigin(*this), buildMovingPart);
    return whole;
}

// The list is not changed after the first call, so the span and the pointers from FindWeaponDesign
// stay valid.
std::span<const WeaponDesign> WeaponDesigns() {
    static const std::vector<WeaponDesign> designs = MakeDesigns();
    return designs;
}

const WeaponDesign* FindWeaponDesign(int weaponId) {
    const auto designs = WeaponDesigns();
    const auto found = std::ranges::find(designs, weaponId, &WeaponDesign::id);
    return found == designs.end() ? nullptr : &*found;
}

WeaponRig BuildWeapon(SceneObject& root, const WeaponDesign& design) {
    const std::string name = "Weapon " + std::to_string(design.id);
    SceneObject& model = root.AddChild(design.kind == Kind::Helmet ? kHelmetObject : "Model");
    if (design.IsWorn()) {
        ShowModel(model, name, design.build, kWornFarForm).castsShadows = false;
    } else {
        // Muzzle and moving part are added under `model`, so they share this turn and follow when
        // the model slides. Worn pieces get no turn, because they are modelled to the body's own
        // axes.
        model.SetLocalEuler({0, kModelYaw, 0});
        ShowHeld(model, name, design.build);
    }

    WeaponRig rig{&model.AddChild("Muzzle", design.muzzle)};
    if (design.buildMovingPart) {
        rig.movingPart = &model.AddChild("MovingPart", MovingPartOrigin(design));
        ShowHeld(*rig.movingPart, name + " moving part", design.buildMovingPart);
    }
    return rig;
}

SceneObject& AddWeaponMount(SceneObject& parent, vec3 position, vec3 euler) {
    SceneObject& mount = parent.AddChild("WeaponMount", position);
    // Undoes in advance the turn that BuildWeapon gives the model: +90 here and -90 there leave
    // just `euler`. The undoing has to be the right-hand factor, or a pitched mount would swing
    // the barrel off its axis.
    mount.SetLocalRotation(FromEuler(euler) * FromEuler(0, -kModelYaw, 0));
    return mount;
}

MeshPtr BulletMesh(int bulletId) {
    // The prefix keeps a bullet's mesh apart from that of a weapon with the same number.
    return SharedMesh("Bullet " + std::to_string(bulletId),
                      [&] { return ToMesh(Model([&](Model& m) { BuildBullet(m, bulletId); })); });
}

} // namespace qv::content

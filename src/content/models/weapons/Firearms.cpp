/*
 * Turns a table of gun descriptions into weapon designs. Each row gives the tints, a few measures
 * and one choice for each kind of part, and the Add functions turn those choices into shapes.
 * FirearmDesigns wraps every row in a build function that runs them all on one model when called.
 * The parts do not look at each other: they fit because they work from the same row and the same
 * fixed points, with the barrel along +z and the grip near the origin. A change to a shared
 * measure therefore moves several parts at once.
 */
#include "content/models/weapons/Firearms.h"

#include "content/models/Palette.h"
#include "content/models/weapons/WeaponKinds.h"

namespace qv::content {
namespace {

using namespace palette;

/// The height of the barrel above the grip.
constexpr float kBore = 0.13f;
// The rear end of the receiver along z, and the point where stocks are attached.
constexpr float kBreech = -0.08f;

// Each choice is drawn by one case in the matching Add function. Those switches have no default,
// so a new value without a case draws nothing.
enum class Stock { None, Solid, Sporting, Wire, Tube, Thumbhole, Block };
enum class Magazine { None, Straight, Curved, Stick, Drum, Belt, Side, Top, InGrip, Rear, Cylinder };
enum class Fore { None, Guard, Slim, Pump, Handle, Shroud, Bipod };
enum class Sight { Iron, Carry, Dot, Scope, Telescope };
enum class Tip { Plain, Brake, Silencer, Twin, Bayonet, Flared };

struct Gun {
    int id;
    WeaponKind kind;
    Tint metal, furniture, accent;
    /// Where the receiver and the barrel end, and the receiver's height.
    float receiver, barrel, height;
    Stock stock;
    Magazine magazine;
    Fore fore;
    Sight sight;
    Tip tip;

    // The upper and lower faces of the receiver, which is centred on the bore. A height of 0.11
    // puts them at 0.185 and 0.075. Sights and magazines hang from these, so they follow the
    // height.
    float Top() const { return kBore + height / 2; }
    float Bottom() const { return kBore - height / 2; }
};

// Adds the body, the accent strip, the grip and the trigger guard, which every gun has.
void AddReceiver(Model& m, const Gun& gun) {
    const float length = gun.receiver - kBreech;
    const float middle = kBreech + length / 2;
    m.Taper({0, kBore, middle}, {.09, gun.height, length}, {.8, .94}, gun.metal);
    // The strip is 0.094 wide against 0.09 for the receiver, so it stands out by 0.002 on each
    // side.
    m.Box({0, kBore + .01, middle + .02}, {.094, .026, length * .5}, gun.accent).Open(kUp).Open(-kUp);
    // The grip reaches up to 0.095. Even the flattest receiver in the table, 0.085 high, has its
    // underside at 0.0875, so the two overlap without a gap.
    m.Taper({0, .015, -.02}, {.07, .16, .08}, {1, 1}, gun.furniture, {0, .045});
    m.Slab({0, gun.Bottom(), .04}, {{0, 0}, {.085, 0}, {.065, -.055}, {0, -.055}}, .025f, kInk);
}

// Stocks start at the breech and extend towards -z. The points of a Slab are forward and up
// offsets from its anchor, and the number after them is its thickness across the gun.
void AddStock(Model& m, const Gun& gun) {
    const vec3 at{0, kBore, kBreech};
    switch (gun.stock) {
    case Stock::None: break;
    case Stock::Solid: m.Slab(at, {{0, .045}, {0, -.04}, {-.27, -.13}, {-.27, .045}}, .07f, gun.furniture); break;
    case Stock::Sporting:
        m.Slab(at, {{-.1, -.08}, {-.31, -.18}, {-.33, -.01}, {-.1, 0}, {0, .04}, {.04, -.05}}, .075f, gun.furniture);
        break;
    case Stock::Wire:
        m.Beam(at, at + vec3(0, 0, -.26), .028f, kSteel)
            .Beam(at + vec3(0, -.04, 0), at + vec3(0, -.12, -.26), .028f, kSteel);
        // The butt plate spans -0.14 to 0.03 about the bore line and so covers the ends of both
        // wires, at 0 and -0.12.
        m.Box(at + vec3(0, -.055, -.26), {.05, .17, .03}, kCoal);
        break;
    case Stock::Tube:
        m.Beam(at, at + vec3(0, 0, -.15), .045f, kCoal);
        // The butt begins 0.11 behind the breech while the tube runs to 0.15, so the tube ends
        // inside it.
        m.Slab(at, {{-.11, .04}, {-.11, -.035}, {-.23, -.12}, {-.27, -.12}, {-.27, .04}}, .07f, gun.furniture);
        break;
    case Stock::Thumbhole:
        m.Box(at + vec3(0, .015, -.14), {.07, .07, .3}, gun.furniture)
            .Box(at + vec3(0, -.06, -.28), {.075, .22, .06}, gun.furniture);
        // This bar joins the foot of the grip to the butt. The thumbhole is the space left between
        // the bar, the upper box and the grip.
        m.Beam({0, -.07, -.03}, at + vec3(0, -.14, -.28), .045f, gun.furniture);
        break;
    case Stock::Block:
        m.Slab(at, {{0, .06}, {0, -.06}, {-.2, -.07}, {-.26, -.13}, {-.26, .06}}, .095f, gun.furniture);
        break;
    }
}

// The common anchor is under the receiver at z 0.17. A gun that uses it needs a receiver long
// enough to cover the magazine; the straight one already reaches 0.22. The cases from Side onwards
// set their own positions.
void AddMagazine(Model& m, const Gun& gun) {
    const vec3 at{0, gun.Bottom(), .17};
    switch (gun.magazine) {
    case Magazine::None: break;
    // The box rises 0.015 into the receiver, which hides the joint when it is tilted.
    case Magazine::Straight: m.Box(at + vec3(0, -.07, 0), {.055, .17, .1}, kCoal).Turn(-8, 0, 0); break;
    case Magazine::Curved:
        m.Slab(at, {{.06, -.1}, {.14, -.2}, {.06, -.26}, {-.04, -.13}, {-.055, 0}, {.045, 0}}, .055f, gun.accent);
        break;
    case Magazine::Stick: m.Box(at + vec3(0, -.13, 0), {.05, .28, .055}, kCoal); break;
    case Magazine::Drum:
        m.Cylinder(at + vec3(-.045, -.09, .01), at + vec3(.045, -.09, .01), .125f, kCoal);
        // The hub is 0.01 longer than the drum, so it shows on both faces.
        m.Cylinder(at + vec3(-.05, -.09, .01), at + vec3(.05, -.09, .01), .05f, gun.accent, 6);
        break;
    case Magazine::Belt:
        // An ammunition box with three rows of rounds rising from it, 0.035 apart. The rows are
        // 0.15 wide, more than the receiver, so they show at its sides.
        m.Box(at + vec3(0, -.09, .03), {.17, .17, .18}, kOlive)
            .Box(at + vec3(0, .02, .03), {.15, .025, .11}, kGold)
            .Repeat(3, {0, .035, 0});
        break;
    case Magazine::Side: m.Box({-.15, kBore, .18}, {.26, .04, .07}, kCoal).Turn(0, 0, 25); break;
    case Magazine::Top: m.Box({0, gun.Top() + .02, .14}, {.075, .05, .32}, gun.accent); break;
    case Magazine::InGrip: m.Box({0, -.16, -.025}, {.05, .18, .06}, kCoal).Turn(8, 0, 0); break;
    // Sits behind the grip, under the stock. Its top at 0.085 lies inside the Block stock, which
    // both guns with this magazine use.
    case Magazine::Rear: m.Box({0, -.01, -.19}, {.055, .19, .09}, kCoal).Turn(-12, 0, 0); break;
    case Magazine::Cylinder: m.Cylinder({0, kBore - .01, 0}, {0, kBore - .01, .1}, .07f, kIron, 6); break;
    }
}

// The fore-end covers 55 percent of the barrel beyond the receiver. With a receiver of 0.28 and a
// barrel of 0.72 it is 0.242 long and ends at 0.522, leaving the rest bare.
void AddFore(Model& m, const Gun& gun) {
    const float length = (gun.barrel - gun.receiver) * .55f;
    const vec3 start{0, kBore, gun.receiver};
    const vec3 middle = start + kForward * (length / 2);
    const vec3 end = start + kForward * length;
    switch (gun.fore) {
    case Fore::None: break;
    case Fore::Guard: m.Taper(middle, {.085, .1, length}, {.7, .92}, gun.furniture); break;
    case Fore::Slim:
        // Starts 0.12 behind the front of the receiver and is slightly wider than it, so the wood
        // wraps around its lower edge.
        m.Slab(start, {{-.12, -.075}, {length, -.045}, {length, 0}, {-.12, 0}}, .098f, gun.furniture);
        break;
    case Fore::Pump:
        // The tube under the barrel stops 0.04 short of the muzzle, and the sliding handle on the
        // next line surrounds part of it.
        m.Beam(start - kUp * .055f, {0, kBore - .055, gun.barrel - .04}, .04f, kCoal);
        m.Cylinder(start + vec3(0, -.055, .04), end + vec3(0, -.055, .02), .052f, gun.furniture, 6);
        break;
    case Fore::Handle:
        m.Box(middle, {.07, .075, length}, gun.metal)
            .Taper(middle - kUp * .1f, {.05, .14, .05}, {1.2, 1.4}, gun.furniture);
        break;
    case Fore::Shroud:
        m.Cylinder(start, end, .05f, gun.metal, 6);
        // Dark vents at 0.2, 0.5 and 0.8 of the length. They are 0.104 wide on a shroud 0.1
        // across, so they show on both sides.
        m.Box(start + kForward * (length * .2f), {.104, .024, length * .16}, kInk).Repeat(3, kForward * (length * .3f));
        break;
    case Fore::Bipod:
        m.Box(middle, {.08, .085, length}, gun.furniture).Beam(end, end + vec3(.08, -.2, .07), .024f, kCoal).Mirror();
        break;
    }
}

// Shared by the two scope sights, which differ in length and radius. The axis is raised by the
// radius plus 0.02, so a thicker scope also sits higher.
void AddScope(Model& m, const Gun& gun, float length, float radius) {
    const vec3 rear{0, gun.Top() + radius + .02, -.04};
    const vec3 front = rear + kForward * length;
    m.Box({0, gun.Top() + .015, length / 2 - .05}, {.03, .04, length * .45}, kCoal)
        .Cylinder(rear, front, radius * .7f, kCoal, 6);
    // The bell is drawn from the front backwards. It narrows from 1.15 to 0.7 of the radius, the
    // size of the tube, so the two meet without a step. The lens is slightly in front and smaller
    // than the rim.
    m.Cone(front, front - kForward * (length * .35f), radius * 1.15f, kCoal, 6, radius * .7f)
        .Disc(front + kForward * .003f, radius * .9f, kIce, 6);
    m.Cylinder(rear, rear + kForward * .04f, radius * .9f, gun.accent, 6);
}

// Rear parts stand on the receiver's top, so they follow its height. Front posts are placed from
// the bore and the muzzle, so they follow the barrel.
void AddSight(Model& m, const Gun& gun) {
    const vec3 top{0, gun.Top(), 0};
    switch (gun.sight) {
    case Sight::Iron:
        m.Box(top + vec3(0, .01, -.04), {.04, .03, .03}, kInk)
            .Taper({0, kBore + .045, gun.barrel - .04}, {.018, .055, .04}, {1, .4}, kInk);
        break;
    case Sight::Carry:
        m.Box(top + vec3(0, .07, .08), {.035, .028, .26}, gun.metal)
            .Box(top + vec3(0, .03, -.03), {.03, .07, .035}, gun.metal)
            .Repeat(2, {0, 0, .22});
        m.Taper({0, kBore + .06, gun.barrel - .12}, {.02, .11, .07}, {1, .3}, kCoal);
        break;
    case Sight::Dot:
        // The box ends at 0.06 + 0.045 = 0.105, and the red panel lies just in front of it at
        // 0.107.
        m.Box(top + vec3(0, .035, .06), {.06, .07, .09}, kCoal).Panel(top + vec3(0, .04, .107), {.04, .04}, kRed);
        break;
    case Sight::Scope: AddScope(m, gun, .24f, .04f); break;
    case Sight::Telescope: AddScope(m, gun, .38f, .052f); break;
    }
}

void AddBarrel(Model& m, const Gun& gun) {
    const vec3 start{0, kBore, gun.receiver};
    const vec3 end{0, kBore, gun.barrel};
    // Twin barrels replace the single one, so this case returns before it is added. Their radius
    // of 0.037 exceeds their offset of 0.032, so the pair touches in the middle.
    if (gun.tip == Tip::Twin) {
        m.Cylinder(start + kRight * .032f, end + kRight * .032f, .037f, kIron, 6).Mirror();
        m.Disc(end + vec3(.032, 0, .002), .025f, kInk, 6).Mirror();
        return;
    }
    m.Cylinder(start, end, gun.kind == WeaponKind::Shotgun ? .033f : .025f, kIron, 6);
    // Plain adds nothing. The silencer and the flare are measured back from the muzzle and do not
    // lengthen the gun, while the bayonet reaches 0.2 beyond it.
    if (gun.tip == Tip::Brake)
        m.Box(end - kForward * .035f, {.08, .062, .08}, kCoal);
    else if (gun.tip == Tip::Silencer)
        m.Cylinder(end - kForward * .2f, end, .045f, kCoal, 6);
    else if (gun.tip == Tip::Flared)
        m.Cone(end, end - kForward * .1f, .05f, kCoal, 6, .025f);
    else if (gun.tip == Tip::Bayonet)
        m.Slab(end, {{-.1, -.025}, {.2, -.025}, {.12, -.07}, {-.1, -.07}}, .014f, kSilver);
}

using Kind = WeaponKind;
using Mag = Magazine;

// clang-format off
const Gun kGuns[] = {
    {17, Kind::Pistol,     kSilver, kCoal,    kGold,   .3f,  .36f,  .115f, Stock::None,      Mag::None,     Fore::None,   Sight::Iron,      Tip::Brake},
    {23, Kind::Pistol,     kIron,   kCoal,    kSteel,  .23f, .26f,  .085f, Stock::None,      Mag::None,     Fore::None,   Sight::Iron,      Tip::Plain},
    {24, Kind::Pistol,     kSand,   kLeather, kCoal,   .16f, .38f,  .085f, Stock::None,      Mag::None,     Fore::None,   Sight::Iron,      Tip::Silencer},
    {25, Kind::Pistol,     kSilver, kWood,    kSteel,  .12f, .36f,  .09f,  Stock::None,      Mag::Cylinder, Fore::None,   Sight::Iron,      Tip::Plain},
    {50, Kind::Pistol,     kCoal,   kIron,    kLime,   .22f, .3f,   .13f,  Stock::None,      Mag::InGrip,   Fore::None,   Sight::Dot,       Tip::Plain},
    {22, Kind::Smg,        kIron,   kCoal,    kOrange, .24f, .42f,  .11f,  Stock::Wire,      Mag::Stick,    Fore::None,   Sight::Iron,      Tip::Plain},
    {39, Kind::Smg,        kNavy,   kCoal,    kSteel,  .24f, .48f,  .11f,  Stock::Solid,     Mag::Curved,   Fore::Guard,  Sight::Iron,      Tip::Plain},
    {48, Kind::Smg,        kOlive,  kForest,  kYellow, .32f, .42f,  .14f,  Stock::Block,     Mag::Top,      Fore::Handle, Sight::Iron,      Tip::Plain},
    {55, Kind::Smg,        kSnow,   kCoal,    kTeal,   .28f, .56f,  .16f,  Stock::Tube,      Mag::Stick,    Fore::None,   Sight::Dot,       Tip::Silencer},
    {56, Kind::Smg,        kSteel,  kLeather, kIron,   .24f, .56f,  .085f, Stock::Wire,      Mag::Side,     Fore::Shroud, Sight::Iron,      Tip::Plain},
    {58, Kind::Smg,        kIron,   kWood,    kGold,   .3f,  .6f,   .1f,   Stock::Sporting,  Mag::Drum,     Fore::Handle, Sight::Iron,      Tip::Brake},
    {14, Kind::Rifle,      kIron,   kWood,    kOrange, .28f, .72f,  .11f,  Stock::Solid,     Mag::Curved,   Fore::Guard,  Sight::Iron,      Tip::Plain},
    {15, Kind::Rifle,      kSteel,  kCoal,    kBlue,   .26f, .74f,  .11f,  Stock::Tube,      Mag::Straight, Fore::Guard,  Sight::Carry,     Tip::Flared},
    {41, Kind::Rifle,      kSand,   kKhaki,   kLeather,.34f, .7f,   .125f, Stock::Tube,      Mag::Curved,   Fore::Handle, Sight::Iron,      Tip::Brake},
    {42, Kind::Rifle,      kDenim,  kNavy,    kSnow,   .3f,  .6f,   .13f,  Stock::Block,     Mag::Rear,     Fore::Slim,   Sight::Carry,     Tip::Plain},
    {45, Kind::Rifle,      kOlive,  kOlive,   kSand,   .22f, .64f,  .12f,  Stock::Block,     Mag::Rear,     Fore::Handle, Sight::Scope,     Tip::Flared},
    {51, Kind::Rifle,      kCoal,   kPurple,  kIce,    .3f,  .7f,   .13f,  Stock::Thumbhole, Mag::Straight, Fore::Shroud, Sight::Dot,       Tip::Brake},
    {54, Kind::Rifle,      kGold,   kCoal,    kRed,    .32f, .8f,   .135f, Stock::Solid,     Mag::Curved,   Fore::Guard,  Sight::Dot,       Tip::Silencer},
    {74, Kind::Rifle,      0xB0552F,kLeather, kTeal,   .28f, .62f,  .11f,  Stock::Wire,      Mag::Curved,   Fore::Slim,   Sight::Iron,      Tip::Bayonet},
    {18, Kind::Shotgun,    kSteel,  kWood,    kGold,   .1f,  .42f,  .1f,   Stock::None,      Mag::None,     Fore::Slim,   Sight::Iron,      Tip::Twin},
    {19, Kind::Shotgun,    kSilver, kLeather, kGold,   .12f, .82f,  .1f,   Stock::Sporting,  Mag::None,     Fore::Slim,   Sight::Iron,      Tip::Twin},
    {20, Kind::Shotgun,    kCoal,   kWine,    kRed,    .28f, .66f,  .125f, Stock::Solid,     Mag::Straight, Fore::Shroud, Sight::Iron,      Tip::Brake},
    {21, Kind::Shotgun,    kIron,   kWood,    kRed,    .2f,  .72f,  .11f,  Stock::Sporting,  Mag::None,     Fore::Pump,   Sight::Iron,      Tip::Plain},
    {72, Kind::Shotgun,    kRed,    kCoal,    kYellow, .34f, .62f,  .15f,  Stock::Block,     Mag::Drum,     Fore::Guard,  Sight::Carry,     Tip::Plain},
    {73, Kind::Shotgun,    kCoal,   kOrange,  kSilver, .22f, .66f,  .125f, Stock::Tube,      Mag::None,     Fore::Pump,   Sight::Dot,       Tip::Flared},
    {35, Kind::Sniper,     kIron,   kWood,    kSteel,  .28f, .92f,  .1f,   Stock::Thumbhole, Mag::Straight, Fore::Guard,  Sight::Scope,     Tip::Flared},
    {40, Kind::Sniper,     kGreen,  kGreen,   kCoal,   .32f, 1.05f, .11f,  Stock::Thumbhole, Mag::None,     Fore::Bipod,  Sight::Telescope, Tip::Silencer},
    {49, Kind::Sniper,     kSilver, kSnow,    kBlue,   .3f,  .86f,  .11f,  Stock::Tube,      Mag::Straight, Fore::Shroud, Sight::Scope,     Tip::Silencer},
    {57, Kind::Sniper,     kIron,   kLeather, kGold,   .2f,  .95f,  .085f, Stock::Sporting,  Mag::None,     Fore::Slim,   Sight::Scope,     Tip::Plain},
    {71, Kind::Sniper,     kKhaki,  kCoal,    kRed,    .5f,  1.1f,  .15f,  Stock::Block,     Mag::Straight, Fore::Bipod,  Sight::Telescope, Tip::Brake},
    {59, Kind::MachineGun, kIron,   kForest,  kGold,   .36f, .88f,  .15f,  Stock::Solid,     Mag::Belt,     Fore::Bipod,  Sight::Carry,     Tip::Flared},
};
// clang-format on

} // namespace

// Returns one design for each row, in table order. No shapes are made here; that waits until a
// design's build function is called.
std::vector<WeaponDesign> FirearmDesigns() {
    std::vector<WeaponDesign> designs;
    for (const Gun& gun : kGuns) {
        // Captures a reference to the table entry, not a copy. That holds after the function
        // returns because kGuns lasts for the whole program; a local table would leave it
        // dangling.
        const auto build = [&gun](Model& m) {
            // The list needs functions of one signature, so a new part must also take the model
            // and the gun. AddScope is left out because AddSight calls it.
            for (const auto add : {AddReceiver, AddStock, AddMagazine, AddFore, AddSight, AddBarrel})
                add(m, gun);
        };
        // The pose comes from the weapon's kind, so guns of a kind share it. The last value is the
        // end of the barrel on the bore line; brakes and bayonets do not move it.
        designs.push_back({gun.id, gun.kind, KindRow(gun.kind).pose, build, {0, kBore, gun.barrel}});
    }
    return designs;
}

} // namespace qv::content

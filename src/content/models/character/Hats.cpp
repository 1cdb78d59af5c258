/*
 * Holds the shop's hats and masks as a table that pairs an item id with what the piece covers and
 * the function that models it. Larger designs have a function of their own above the table, while
 * simpler entries combine pieces from headgear in a small lambda. FindHatDesign picks an entry by
 * id, and BuildHat hands its build function to ShowModel to put it on a scene object. The table is
 * constant, so the pointers and spans given out stay valid for the whole run.
 */
#include "content/models/character/Hats.h"

#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/models/character/Headgear.h"

#include <algorithm>

namespace qv::content {
namespace {

using namespace headgear;
using namespace palette;
using enum HatDesign::Covers;

void Cake(Model& m) {
    m.Cylinder({0, .18, 0}, {0, .21, 0}, .42f, kSnow, 10).Cylinder({0, .21, 0}, {0, .35, 0}, .33f, kLeather);
    // The pink layer starts at .33, inside the tier that ends at .35, so no seam shows. The
    // cherries, centred at .41 with a radius of .045, likewise sink a little into its top at .38.
    m.Cylinder({0, .33, 0}, {0, .38, 0}, .35f, kPink).Cylinder({0, .38, 0}, {0, .5, 0}, .2f, kSnow);
    m.Sphere({0, .41, .26}, .045f, kRed, 4).Around(6);
    m.Beam({0, .5, 0}, {0, .64, 0}, .04f, kBlue).Cone({0, .64, 0}, {0, .75, 0}, .045f, kYellow, 4);
}

void Viking(Model& m) {
    Crown(m, kSteel);
    Band(m, kGold);
    // A horn is two cones, the second starting below and inside the end of the first to hide the
    // bend. Each cone needs its own Mirror.
    m.Cone({.26, .22, 0}, {.48, .32, 0}, .1f, kBone, 6, .075f)
        .Mirror()
        .Cone({.46, .28, 0}, {.5, .6, .03}, .08f, kBone, 6)
        .Mirror();
    m.Box({0, .04, .32}, {.05, .2, .03}, kGold);
}

void Sombrero(Model& m) {
    m.Lathe({0, .14, 0}, {{.56, 0}, {.68, .12}, {.55, .04}, {.28, .05}, {.18, .4}, {.08, .45}}, kYellow, 10);
    m.Lathe({0, .19, 0}, {{.31, 0}, {.275, .1}}, kRed, 10).Box({0, .17, .63}, {.06, .09, .05}, kGreen).Around(10);
}

void Saucepan(Model& m) {
    // The group lets one Turn tilt pot, base and handle together.
    m.Group({0, .12, 0}, [](Model& pan) {
         pan.Lathe({}, {{.39, 0}, {.36, .03}, {.34, .24}}, kSilver, 10)
             .Cylinder({0, .24, 0}, {0, .26, 0}, .3f, 0xC9753D, 10);
         pan.Box({.56, .06, 0}, {.44, .04, .09}, kRed);
     }).Turn(-4, 0, 7);
}

void TrafficCone(Model& m) {
    m.Box({0, .22, 0}, {.62, .05, .62}, kOrange).Cone({0, .24, 0}, {0, .82, 0}, .26f, kOrange, 8, .05f);
    // The stripe follows the cone's slope about .01 outside it: the cone's radius is .184 at
    // height .45 and .130 at .6, against .195 and .14 here.
    m.Cone({0, .45, 0}, {0, .6, 0}, .195f, kSnow, 8, .14f);
}

void BunnyEars(Model& m) {
    Crown(m, kSnow);
    // The group's origin is the foot of the ear, so Turn leans it outwards from there. Mirror
    // comes last and gives the other ear the opposite lean.
    m.Group(
         {.13, .28, 0},
         [](Model& ear) {
             ear.Ellipsoid({0, .22, 0}, {.11, .3, .05}, kSnow, 6).Ellipsoid({0, .22, .03}, {.065, .21, .035}, kPink, 6);
         })
        .Turn(0, 0, -13)
        .Mirror();
}

void Samurai(Model& m) {
    Crown(m, kWine);
    m.Taper({0, .02, -.13}, {.88, .22, .52}, {.72, .8}, kCoal, {0, .03}).Box({0, .12, .33}, {.44, .03, .14}, kCoal);
    // The top shrinks to a tenth of its width and shifts .2 sideways, which turns a plain block
    // into a swept horn.
    m.Taper({.14, .38, .33}, {.1, .4, .02}, {.1, 1}, kGold, {.2, 0})
        .Mirror()
        .Cylinder({0, .21, .28}, {0, .21, .36}, .09f, kGold);
}

void Safe(Model& m) {
    m.Bevel({0, .03, 0}, {.66, .62, .62}, .04f, kIron).Panel({0, .03, .314}, {.52, .48}, kSteel);
    m.Cylinder({-.06, .05, .3}, {-.06, .05, .35}, .13f, kGold)
        .Cylinder({-.06, .05, .3}, {-.06, .05, .39}, .06f, kInk, 6);
    m.Box({.17, .02, .34}, {.04, .2, .05}, kSilver)
        .Box({-.27, -.1, .32}, {.04, .09, .04}, kCoal)
        .Repeat(2, {0, .27, 0});
}

void Headphones(Model& m) {
    m.Cylinder({.26, -.02, 0}, {.37, -.02, 0}, .15f, kRed)
        .Mirror()
        .Cylinder({.37, -.02, 0}, {.39, -.02, 0}, .08f, kSnow)
        .Mirror();
    m.Beam({.34, .08, 0}, {.28, .34, 0}, .06f, kCoal).Mirror().Box({0, .34, 0}, {.6, .06, .09}, kCoal);
}

void Unicorn(Model& m) {
    Crown(m, kSnow);
    m.Cone({0, .27, .17}, {0, .7, .36}, .08f, kGold, 6).Cone({.2, .26, 0}, {.26, .48, 0}, .08f, kPink, 4).Mirror();
    m.Sphere({0, .37, -.04}, .12f, kPink, 6)
        .Sphere({0, .3, -.22}, .12f, kPurple, 6)
        .Sphere({0, .13, -.33}, .12f, kIce, 6);
}

void Shark(Model& m) {
    // Slab outlines are side views, z first and then y, and the number after them is the thickness
    // across the head.
    m.Slab({}, {{0, .12}, {.38, .14}, {.5, .27}, {.1, .38}, {-.3, .3}, {-.36, -.15}, {-.1, -.15}}, .6f, 0x5B94C4);
    m.Slab({}, {{.08, .36}, {-.2, .66}, {-.2, .3}}, .06f, 0x447AA8)
        .Slab({}, {{-.46, .1}, {-.3, .2}, {-.66, .42}, {-.54, .1}, {-.62, -.14}, {-.3, 0}}, .06f, 0x447AA8);
    // The teeth start at .15, just above the jaw line, so they grow out of it. The eye bar is .62
    // wide in a body of .6, so its two ends show as eyes, .01 proud on each side.
    m.Cone({-.22, .15, .34}, {-.22, .05, .34}, .055f, kSnow, 4)
        .Repeat(5, {.11, 0, 0})
        .Box({0, .26, .26}, {.62, .06, .06}, kInk);
}

void Pharaoh(Model& m) {
    for (int row = 0; row < 6; ++row) {
        // Rows are .1 tall and stacked without gaps, from -.24 to .26 at their centres. Each
        // narrows to .93 of its width, close to the next row's: .92 * .93 = .856 against .86.
        const float step = static_cast<float>(row);
        // The lower four rows reach forward only to -.1 + .35 / 2 = .075, which leaves the face
        // free. The upper two are centred and .55 deep, so they close over the brow from height
        // .11 up.
        const bool aboveBrow = row >= 4;
        m.Taper({0, -.24 + .1 * step, aboveBrow ? 0 : -.1}, {.92 - .06 * step, .1, aboveBrow ? .55 : .35}, {.93, 1},
                row % 2 ? kGold : kBlue);
    }
    m.Beam({0, .15, .29}, {0, .36, .33}, .05f, kGold).Sphere({0, .38, .35}, .06f, kTeal, 4);
}

void Television(Model& m) {
    m.Bevel({0, .02, 0}, {.74, .58, .6}, .04f, kWood).Panel({-.06, .02, .304}, {.5, .44}, kIce);
    // The eyes land at x = -.16 and .04, centred on the screen's -.06 rather than on the head.
    // They sit .004 in front of the screen, as the screen does before the case.
    m.Panel({-.16, .08, .308}, {.05, .1}, kNavy).Repeat(2, {.2, 0, 0}).Panel({-.06, -.08, .308}, {.22, .04}, kNavy);
    m.Disc({.265, .14, .304}, .045f, kInk, 6)
        .Repeat(2, {0, -.13, 0})
        .Beam({0, .3, 0}, {.2, .6, 0}, .02f, kSilver)
        .Mirror();
}

void RoyalCrown(Model& m) {
    m.Dome({0, .22, 0}, {.28, .2, .28}, kWine).Cylinder({0, .2, 0}, {0, .31, 0}, .335f, kGold);
    Band(m, kSnow, .17f);
    // A top width of 0 makes each plate a spike, and the shift of .05 leans it outwards. Spikes
    // and jewels are both placed eight times around, so each jewel sits below a spike.
    m.Taper({0, .41, .3}, {.24, .2, .03}, {0, 1}, kGold, {0, .05})
        .Around(8)
        .Disc({0, .26, .314}, .04f, kRed, 4)
        .Around(8);
}

void Propeller(Model& m) {
    Cap(m, kYellow, kBlue);
    m.Lathe({0, .23, 0}, {{.315, 0}, {.18, .105}, {0, .145}}, kRed).Beam({0, .35, 0}, {0, .49, 0}, .03f, kSteel);
    // The second blade comes from a half turn, not from Mirror: the turn reverses the 25 degree
    // pitch as a propeller needs, while a mirrored blade would tilt the same way as the first.
    m.Box({.17, .49, 0}, {.32, .015, .11}, kGreen).Turn(25, 0, 0).Around(2);
}

void Dragon(Model& m) {
    Crown(m, kGreen);
    m.Taper({0, .21, .34}, {.36, .15, .36}, {.8, .9}, kGreen).Box({0, -.02, -.12}, {.6, .3, .34}, kGreen);
    m.Cone({.11, .14, .46}, {.11, .04, .46}, .04f, kSnow, 4)
        .Mirror()
        .Panel({.07, .23, .518}, {.04, .04}, kInk)
        .Mirror();
    m.Sphere({.15, .33, .18}, .08f, kYellow, 6).Mirror().Panel({.15, .33, .255}, {.025, .08}, kInk).Mirror();
    m.Cone({.17, .28, -.08}, {.3, .6, -.3}, .08f, kBone, 5).Mirror();
    // The crest is a side view along the middle of the head, .04 thick, running from the top down
    // to the nape.
    m.Slab({}, {{-.05, .15}, {.05, .35}, {-.08, .52}, {-.16, .33}, {-.38, .38}, {-.3, .18}, {-.48, .05}, {-.28, -.05}},
           .04f, kOrange);
}

// clang-format off
const HatDesign kHats[] = {
    {30, Face, [](Model& m) { Scarf(m, kRed); }},
    {31, Hair, Cake},
    {32, Hair, [](Model& m) { Cap(m, kRed, kSnow); }},
    {33, Hair, [](Model& m) { Cap(m, kBlue, kYellow); Star(m, {0, .21, .315}, .07f, kYellow); }},
    {34, Hair, [](Model& m) { m.Group({}, [](Model& cap) { Cap(cap, kGreen, kInk); }).Turn(0, 90, 0); }},
    {35, Face, [](Model& m) { Glasses(m, kLeather, kIce); }},
    {36, Hair, [](Model& m) { Brimmed(m, kSteel, kInk, .48f, .14f); }},
    {37, Hair, Viking},
    {38, Hair, [](Model& m) { HairTop(m, kInk); Headband(m, kSnow); m.Disc({0, .125, .292}, .05f, kRed); }},
    {39, Hair, [](Model& m) { PointedHat(m, kBlue, kGold); }},
    {40, Hair, Toque},
    {41, Hair, Saucepan},
    {42, Hair, Sombrero},
    {43, Both, Pumpkin},
    {44, Hair, TrafficCone},
    {45, Hair, BunnyEars},
    {46, Hair, Samurai},
    {47, Both, [](Model& m) { SpaceHelmet(m, kGold); }},
    {48, Both, Safe},
    {49, Hair, [](Model& m) { Beret(m, kWine); }},
    {50, Hair, [](Model& m) { Tricorn(m, kLeather); }},
    {51, Face, NightVision},
    {52, Both, [](Model& m) { Hood(m, kPurple); SkullFace(m, kLime); }},
    {53, Hair, [](Model& m) { SportsHelmet(m, kRed, kSnow); }},
    {54, Hair, [](Model& m) { SportsHelmet(m, kNavy, kOrange); }},
    {55, Hair, [](Model& m) { SportsHelmet(m, kGold, kInk); Mohawk(m, kInk); }},
    {56, Face, Headphones},
    {57, Hair, Unicorn},
    {58, Hair, Shark},
    {59, Hair, Pharaoh},
    {60, Hair, [](Model& m) { HairTop(m, kSnow); m.Ring({0, .46, 0}, .26f, .05f, kYellow, 10).Turn(-14, 0, 0); }},
    {61, Both, Television},
    {62, Both, [](Model& m) { RobotHead(m, 0xC9753D, kYellow); }},
    {66, Both, [](Model& m) { GreatHelm(m, kGold); }},
    {67, Face, [](Model& m) { GasMask(m, kCoal, kIce); }},
    {68, Face, [](Model& m) { Glasses(m, kGold, kPink); }},
    {69, Face, [](Model& m) { Glasses(m, kInk, kCoal); }},
    {70, Face, [](Model& m) { Glasses(m, kForest, kLime); }},
    {71, Hair, [](Model& m) { FestiveHat(m, kRed); }},
    {77, Hair, [](Model& m) { TopHat(m, kCoal, kRed); }},
    {78, Hair, HuntingHat},
    {79, Hair, RoyalCrown},
    {80, Hair, PrisonCap},
    {81, Hair, Propeller},
    {82, Hair, Dragon},
    {83, Hair, [](Model& m) { Cowboy(m, kWood, kInk); Star(m, {0, .31, .235}, .08f, kGold); }},
    {84, Both, [](Model& m) { Beanie(m, kCoal, kIron); DominoMask(m, kInk); }},
};
// clang-format on

} // namespace

std::span<const HatDesign> HatDesigns() {
    return kHats;
}

const HatDesign* FindHatDesign(int id) {
    // Ids have gaps, such as 62 to 66 and 71 to 77, so an id can't serve as an index. The search
    // is linear and returns the first match, so a duplicate id would hide the later entry.
    const auto found = std::ranges::find(kHats, id, &HatDesign::id);
    return found == std::end(kHats) ? nullptr : found;
}

void BuildHat(SceneObject& root, const HatDesign& hat) {
    // Only the hat is shown here. hat.covers is not consulted, so hiding the hair or mask it
    // replaces is up to the caller.
    ShowModel(root, "Hat " + std::to_string(hat.id), hat.build, {15, 0.05f}).maxDistance = 120;
}

} // namespace qv::content

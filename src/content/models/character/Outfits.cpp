/*
 * Builds the dressed characters: a vehicle id picks a table row that holds the body colours and a
 * function for the clothes. MakeOutfit creates empty part models, hands them with the row's
 * colours to Body, then lets the row's function add its shapes to the same parts in place. Small
 * helpers hold sets of clothing that the rows can call. The choice of part matters as much as the
 * shape: a shop hat can replace the hat and mask parts, so whatever must survive that belongs in
 * the head. The table is constant and the result is returned by value, so calls share no changing
 * state.
 */
#include "content/models/character/Outfits.h"

#include "content/models/Palette.h"
#include "content/models/character/Clothing.h"
#include "content/models/character/Headgear.h"

namespace qv::content {
namespace {

using namespace clothing;
using namespace headgear;
using namespace palette;
using enum Mood;

// The first four tints are skins from light to dark. A row names its skin twice, once in its
// colours and once in its function, and the two must agree or the face details will not match the
// head.
constexpr Tint kFair = 0xFAD0AC;
constexpr Tint kTan = 0xE8AE7C;
constexpr Tint kBronze = 0xC1824F;
constexpr Tint kDeep = 0x8D5A3A;
// Skin for the one row with green flesh, where it colours the head, forearms and hands.
constexpr Tint kRotten = 0x97BF74;
constexpr Tint kBlond = 0xF2C84B;
constexpr Tint kGinger = 0xD2602A;
constexpr Tint kBrown = 0x5E3A22;

// The usual bare-faced head. Both pieces go into the head part, so they stay when a shop hat
// replaces the hat. The top of the hair is left to the caller: a bareheaded row must add it to the
// hat part itself.
void Person(Outfit& o, Tint skin, Mood mood, Tint hair, float hairLength = .24f) {
    Features(o.head, skin, mood);
    HairBack(o.head, hair, hairLength);
}

// A sealed suit, so no skin tint is taken and just the eyes are put on the head. The row should
// give the head the same tint as the suit, as both callers do, because the head part keeps its own
// colour under the hood.
void Hazmat(Outfit& o, Tint suit, Tint lens, Tint tanks) {
    Eyes(o.head, Happy);
    Hood(o.hat, suit);
    GasMask(o.mask, kCoal, lens);
    AirTanks(o, tanks);
    Belt(o, kCoal, kSilver);
    // The sign is a dark disc with three blades, set 0.004 in front of it so that the two surfaces
    // do not fight for the same depth. Group gives the blades their own origin at the centre of
    // the disc, which is what they are copied around.
    o.torso.Disc({0, .02, kChest}, .11f, kInk).Group({0, .02, kChest + .004}, [&](Model& sign) {
        // One blade, repeated at each third of a turn. Its outer corners lie about 0.096 from the
        // centre (0.045 across, 0.085 up), inside the disc's radius of 0.11; a larger blade would
        // overhang the edge.
        sign.Face({{0, .01, 0}, {.045, .085, 0}, {-.045, .085, 0}}, kYellow).Around(3, kForward);
    });
}

// Flight gear without a face, so the caller adds the features. The trim tint serves both the
// helmet stripe and the chest star, and the harness tint both the braces and the belt.
void Pilot(Outfit& o, Tint helmet, Tint trim, Tint harness) {
    FlightHelmet(o.hat, helmet, trim);
    Braces(o, harness);
    Belt(o, harness, kSilver);
    Collar(o, kSnow);
    Star(o.torso, {0, .05, kChest}, .09f, trim);
}

// Adds a beard but no eyes, because its two callers need different faces: one uses Person, the
// other draws its own eyes.
void FestiveSuit(Outfit& o, Tint suit, Tint fur) {
    FestiveHat(o.hat, suit);
    Beard(o.head, fur, .32f);
    Belly(o, suit);
    Cuffs(o, fur);
    // The belt is a box around the whole belly. Its front face is at 0.05 + 0.46 / 2 = 0.28, and
    // the buckle sits at 0.284, just clear of it. Move the buckle too if the box changes.
    o.torso.Box({0, -.13, .05}, {.6, .09, .46}, kInk).Panel({0, -.13, .284}, {.13, .11}, kGold);
}

void ChartedClothes(Outfit& o) {
    Camouflage(o, kGreen, kSand);
    // Two equal bars in the same place, turned 45 degrees opposite ways, make an X. Each Turn acts
    // on the bar added just before it, so the order of the chain matters.
    o.torso.Panel({.1, .02, kChest + .004}, {.13, .03}, kRed)
        .Turn(0, 0, 45)
        .Panel({.1, .02, kChest + .004}, {.13, .03}, kRed)
        .Turn(0, 0, -45);
    // A roll carried across the back, lying along x behind the shoulders.
    o.torso.Cylinder({-.3, .2, -.25}, {.3, .2, -.25}, .09f, kBone, 6);
}

// One character. The colours go to Body and the function adds the rest.
struct OutfitRow {
    BodyColors colors;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It receives
    // no colours, which is why rows repeat their tints. MakeOutfit calls it without a check, so
    // each slot of the table needs one.
    void (*dress)(Outfit&);
};

// In the order of the vehicle ids. Colours: head, top, forearms, hands, trousers, shins, boots.
// clang-format off
const OutfitRow kOutfits[kOutfitCount] = {
    // Default
    {{kTan, kOrange, kTan, kTan, kDenim, kDenim, kSnow}, [](Outfit& o) {
        // The top hair goes into the hat part, so a shop hat takes its place instead of being
        // pierced by it.
        Person(o, kTan, Happy, kBrown); HairTop(o.hat, kBrown); Belt(o, kLeather, kGold);
        Star(o.torso, {0, .04, kChest}, .13f, kSnow); o.torso.Box({0, .08, -.16}, {.4, .09, .012}, kSnow); }},
    // Default_Girl
    {{kFair, kTeal, kFair, kFair, kDenim, kFair, kRed}, [](Outfit& o) {
        Person(o, kFair, Sweet, kGinger, .3f); HairTop(o.hat, kGinger); Ponytail(o.head, kGinger, kYellow);
        Stripes(o, kSnow, 1); Belt(o, kYellow, kSnow); }},
    // Skater
    {{kDeep, kPurple, kPurple, kDeep, kSand, kDeep, kLime}, [](Outfit& o) {
        // Cap has no setting for its direction. Building it inside a Group lets one Turn swing all
        // its shapes by 180 degrees, which puts the peak at the back.
        Person(o, kDeep, Happy, kInk); o.hat.Group({}, [](Model& m) { Cap(m, kLime, kInk); }).Turn(0, 180, 0);
        Collar(o, kPurple.Shaded(.8f)); o.torso.Panel({0, -.13, kChest}, {.3, .14}, kLime);
        o.torso.Bevel({0, -.05, -.2}, {.24, .8, .05}, .02f, kYellow).Turn(0, 0, -20); }},
    // Terrorist
    {{kCoal, kKhaki, kKhaki, kTan, kIron, kIron, kLeather}, [](Outfit& o) {
        EyeSlit(o.head, kTan); Bandolier(o, kLeather); Belt(o, kLeather, kSteel); Collar(o, kCoal); }},
    // SpecialForce
    {{kFair, kDenim, kDenim, kCoal, kDenim, kDenim, kInk}, [](Outfit& o) {
        // The goggles are raised to 0.2 and belong to the hat, so they rest on the helmet and
        // leave together with it. Goggles worn over the eyes go into the mask at the default
        // height instead.
        Person(o, kFair, Stern, kBrown); Helmet(o.hat, kNavy); Goggles(o.hat, kOrange, .2f); CombatGear(o, kNavy); }},
    // SpecialForceSkin
    {{kSnow, kSnow, kSnow, kIron, kSnow, kSnow, kIron}, [](Outfit& o) {
        EyeSlit(o.head, kFair); Helmet(o.hat, kSilver); Goggles(o.hat, kIce, .2f); Camouflage(o, kSteel, kIce); Backpack(o, kSilver); }},
    // Shieldman
    {{kBronze, kBlue, kCoal, kCoal, kNavy, kCoal, kInk}, [](Outfit& o) {
        Features(o.head, kBronze, Stern); RiotHelmet(o.hat, kSnow, kIce); Vest(o, kCoal); ShoulderPads(o, kSnow);
        // The shield on the back is a plate whose outer face is at -0.22 - 0.02 = -0.24. The
        // window is centred on that face and 0.02 thick, so half of it is sunk and 0.01 stands
        // out.
        o.torso.Panel({0, .08, .19}, {.36, .08}, kYellow).Box({0, -.1, -.22}, {.7, .84, .04}, kSteel).Box({0, .14, -.24}, {.44, .12, .02}, kIce); }},
    // UsaPilot
    {{kFair, kOlive, kOlive, kLeather, kOlive, kOlive, kCoal}, [](Outfit& o) {
        Features(o.head, kFair, Happy); Pilot(o, kSnow, kRed, kSand); }},
    // UsaPilotGold
    {{kBronze, kGold, kGold, kSnow, kGold, kGold, kSnow}, [](Outfit& o) {
        Features(o.head, kBronze, Happy); Pilot(o, kYellow, kNavy, kNavy); Glasses(o.mask, kGold, kInk); }},
    // Commando
    {{kTan, kForest, kTan, kCoal, kOlive, kOlive, kInk}, [](Outfit& o) {
        Person(o, kTan, Stern, kInk); Beret(o.hat, kRed); Bandolier(o, kLeather); Belt(o, kInk, kSilver);
        // Two strips, at heights -0.08 and -0.12, are mirrored to the other cheek.
        o.head.Panel({.14, -.08, kFace}, {.1, .022}, kForest).Repeat(2, {0, -.04, 0}).Mirror(); }},
    // CommandoGass
    {{kIron, kForest, kForest, kInk, kForest, kForest, kInk}, [](Outfit& o) {
        Eyes(o.head, Stern); Helmet(o.hat, kOlive); GasMask(o.mask, kCoal, kRed); CombatGear(o, kCoal); AirTanks(o, kOlive); }},
    // TerroristPro
    {{kWine, kCoal, kCoal, kWine, kSand, kSand, kInk}, [](Outfit& o) {
        EyeSlit(o.head, kBronze); CombatGear(o, kWine); ShoulderPads(o, kSteel); Mohawk(o.hat, kInk);
        // Teeth painted on the mask. The count given to Repeat includes the first shape, so the
        // four stand at x -0.075, -0.025, 0.025 and 0.075, even about the middle.
        o.head.Panel({-.075, -.13, kFace}, {.035, .07}, kSnow).Repeat(4, {.05, 0, 0}); }},
    // General
    {{kFair, kForest, kForest, kSnow, kForest, kInk, kInk}, [](Outfit& o) {
        Person(o, kFair, Stern, kSilver); Moustache(o.head, kSnow); PeakedCap(o.hat, kForest, kRed); ShoulderPads(o, kGold);
        Buttons(o, kGold); Belt(o, kLeather, kGold); Star(o.torso, {-.15, .04, kChest}, .07f, kGold);
        o.torso.Panel({.15, .12, kChest}, {.14, .04}, kRed).Panel({.15, .07, kChest}, {.14, .04}, kIce); }},
    // SP
    {{kCoal, kIron, kIron, kInk, kIron, kCoal, kInk}, [](Outfit& o) {
        EyeSlit(o.head, kFair); Helmet(o.hat, kCoal); NightVision(o.mask); CombatGear(o, kCoal); Cuffs(o, kLime); }},
    // SP2
    {{kTan, kSand, kSand, kLeather, kSand, kSand, kLeather}, [](Outfit& o) {
        Person(o, kTan, Stern, kBrown); Beard(o.head, kBrown, .19f); Cap(o.hat, kKhaki, kKhaki); Glasses(o.mask, kInk, kOrange);
        CombatGear(o, kKhaki); o.torso.Beam({-.2, .1, -.2}, {-.26, .95, -.32}, .02f, kInk); }},
    // Medic
    {{kBronze, kSnow, kSnow, kIce, kTeal, kTeal, kSnow}, [](Outfit& o) {
        Person(o, kBronze, Sweet, kInk, .3f); o.hat.Taper({0, .22, 0}, {.57, .2, .53}, {.9, .9}, kSnow);
        // The hat is 0.53 deep, so its front is at most 0.265 from the middle, and the cross at
        // 0.268 stays just clear of it.
        Cross(o.hat, {0, .22, .268}, .15f, kGreen); Cross(o.torso, {0, .03, kChest}, .2f, kGreen); Backpack(o, kGreen); Skirt(o, kSnow, .18f); }},
    // Lumberjack
    {{kFair, kRed, kFair, kFair, kDenim, kDenim, kWood}, [](Outfit& o) {
        Person(o, kFair, Happy, kGinger); Beard(o.head, kGinger, .26f); Beanie(o.hat, kForest, kGreen); Stripes(o, kWine); Braces(o, kInk); }},
    // SkeletonPro
    {{kBone, kInk, kInk, kBone, kInk, kInk, kBone}, [](Outfit& o) {
        SkullFace(o.head, kRed); Bones(o, kBone); }},
    // Ninja
    {{kNavy, kNavy, kCoal, kCoal, kNavy, kCoal, kInk}, [](Outfit& o) {
        EyeSlit(o.head, kFair); Headband(o.hat, kRed); Belt(o, kRed, kRed); Cuffs(o, kSilver);
        // The beam runs from one hip past the other shoulder, so its mirror image crosses it
        // behind the back. The panel comes after Mirror and is a single slanted strap.
        o.torso.Beam({-.3, -.35, -.19}, {.42, .5, -.3}, .05f, kWine).Mirror().Panel({0, .03, kChest}, {.04, .56}, kSilver).Turn(0, 0, -28); }},
    // Zek
    {{kFair, kIron, kIron, kFair, kIron, kIron, kInk}, [](Outfit& o) {
        Features(o.head, kFair, Stern); Beard(o.head, 0xB9A08C, .16f); Stripes(o, kCoal, 4);
        o.hat.Taper({0, .21, .04}, {.57, .15, .6}, {.9, .7}, kSteel, {0, -.07});
        o.torso.Panel({.12, .13, .172}, {.17, .08}, kSnow); o.head.Panel({-.16, .02, kFace}, {.016, .2}, kWine).Turn(0, 0, 12); }},
    // Nuke
    {{kYellow, kYellow, kYellow, kCoal, kYellow, kYellow, kCoal}, [](Outfit& o) { Hazmat(o, kYellow, kIce, kSteel); }},
    // Nuke2
    {{kTeal, kTeal, kTeal, kLime, kTeal, kTeal, kLime}, [](Outfit& o) { Hazmat(o, kTeal, kLime, kLime); ShoulderPads(o, kCoal); }},
    // GirlPro
    {{kTan, kCoal, kTan, kPink, kCoal, kPink, kInk}, [](Outfit& o) {
        Person(o, kTan, Sweet, kPink, .26f); HairTop(o.hat, kPink); Goggles(o.hat, kIce, .22f); Skirt(o, kPurple, .2f); Bandolier(o, kPink);
        o.head.Cone({.33, .12, -.12}, {.44, -.28, -.16}, .11f, kPink, 5, .03f).Mirror(); }},
    // Firefighter
    {{kDeep, kWine, kWine, kSand, kWine, kWine, kInk}, [](Outfit& o) {
        Person(o, kDeep, Happy, kInk); Moustache(o.head, kInk); Crown(o.hat, kRed); Stripes(o, kYellow, 2); Cuffs(o, kYellow); AirTanks(o, kSilver);
        // The brim is tilted before the badge is added, so the tilt does not reach the badge.
        o.hat.Box({0, .11, -.07}, {.72, .035, .84}, kRed).Turn(-7, 0, 0).Taper({0, .27, .31}, {.2, .22, .03}, {.6, 1}, kGold); }},
    // LikeMap
    {{kTan, kIce, kIce, kTan, kIce, kBlue, kLeather}, [](Outfit& o) {
        Person(o, kTan, Happy, kBlond); ChartedClothes(o); Brimmed(o.hat, kBone, kGreen, .46f, .1f); Belt(o, kLeather, kGold); }},
    // Astronaut
    {{kBronze, kSnow, kSnow, kOrange, kSnow, kSnow, kOrange}, [](Outfit& o) {
        Person(o, kBronze, Happy, kInk); SpaceHelmet(o.hat, kNavy); o.torso.Box({0, 0, -.26}, {.48, .54, .2}, kSilver);
        // The control box ends at 0.18 + 0.03 = 0.21, and its two buttons lie at 0.214, just in
        // front.
        o.torso.Box({0, 0, .18}, {.3, .2, .06}, kSteel).Panel({-.07, 0, .214}, {.08, .08}, kRed).Panel({.07, 0, .214}, {.08, .08}, kIce); }},
    // ZombieSanta
    {{kRotten, kWine, kRotten, kRotten, kWine, kWine, kCoal}, [](Outfit& o) {
        // Person is not called here, so the eyes are made by hand: a round one with an off-centre
        // pupil 0.004 in front of it, and on the next line a crossed-out one from two bars.
        FestiveSuit(o, kWine, 0xB8B79A); o.head.Disc({-.11, .02, kFace}, .075f, kYellow, 6).Disc({-.1, .01, kFace + .004}, .025f, kInk, 4);
        o.head.Panel({.11, .01, kFace}, {.12, .025}, kInk).Turn(0, 0, 40).Panel({.11, .01, kFace}, {.12, .025}, kInk).Turn(0, 0, -40); }},
    // SoldierGreen: a toy soldier, moulded in one colour
    {{kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen}, [](Outfit& o) {
        Features(o.head, kGreen, Stern); Helmet(o.hat, kGreen.Shaded(.85f)); Backpack(o, kGreen.Shaded(.9f)); Belt(o, kGreen.Shaded(.7f), kLime); }},
    // RuMilitary
    {{kFair, kOlive, kOlive, kCoal, kOlive, kInk, kInk}, [](Outfit& o) {
        Person(o, kFair, Stern, kBlond); FurHat(o.hat, kSteel); Skirt(o, kOlive); Belt(o, kLeather, kGold); Buttons(o, kGold, .09f); Collar(o, kSteel); }},
    // UsMilitary
    {{kDeep, kSand, kSand, kDeep, kSand, kSand, kKhaki}, [](Outfit& o) {
        Features(o.head, kDeep, Stern); Helmet(o.hat, kKhaki); Camouflage(o, kLeather, kOlive); Backpack(o, kOlive); Star(o.hat, {0, .2, .335}, .06f, kSnow); }},
    // SWAT
    {{kInk, kNavy, kNavy, kInk, kNavy, kInk, kInk}, [](Outfit& o) {
        EyeSlit(o.head, kTan); Helmet(o.hat, kInk); Goggles(o.mask, kBlue); CombatGear(o, kCoal); ShoulderPads(o, kCoal);
        o.torso.Panel({0, .11, .19}, {.36, .09}, kSnow).Around(2); }},
    // TROV: a heavy trooper in powered armour
    {{kCoal, kSteel, kOrange, kCoal, kIron, kOrange, kCoal}, [](Outfit& o) {
        EyeSlit(o.head, kBronze); Vest(o, kOrange); ShoulderPads(o, kOrange); AirTanks(o, kIron); o.torso.Disc({0, .05, .19}, .09f, kIce, 6);
        // The helmet encloses the whole head: its front is at 0.3, beyond the face at 0.244. The
        // visor reaches 0.32 and so shows. The eye slit beneath comes into view when a shop hat
        // replaces the helmet.
        o.hat.Bevel({0, .02, 0}, {.62, .56, .6}, .1f, kSteel).Box({0, .04, .28}, {.46, .1, .08}, kIce).Box({0, .3, 0}, {.08, .08, .5}, kOrange);
        o.hat.Taper({0, -.14, .3}, {.14, .16, .1}, {2, 1}, kCoal); }},
    // Santa
    {{kFair, kRed, kRed, kGreen, kRed, kRed, kInk}, [](Outfit& o) {
        Person(o, kFair, Sweet, kSnow); FestiveSuit(o, kRed, kSnow); o.torso.Sphere({0, .05, -.32}, .25f, kWood, 6); }},
    // Tycoon
    {{kFair, kSnow, kSnow, kFair, kSnow, kSnow, kGold}, [](Outfit& o) {
        Person(o, kFair, Happy, kInk); Moustache(o.head, kInk); TopHat(o.hat, kSnow, kGold); ShirtFront(o, kPurple, kGold); Cape(o, kPurple);
        Glasses(o.mask, kGold, kPurple); }},
    // Robot
    {{kSteel, kSilver, kIron, kRed, kIron, kSilver, kRed}, [](Outfit& o) {
        Eyes(o.head, Happy); RobotHead(o.hat, kSilver, kIce); ShoulderPads(o, kRed); o.torso.Panel({0, .02, kChest}, {.34, .3}, kCoal);
        // Three lamps at x -0.1, 0 and 0.1, with a display above them. They lie at 0.168 to stay
        // in front of the dark plate at kChest.
        o.torso.Disc({-.1, -.05, .168}, .035f, kLime, 6).Repeat(3, {.1, 0, 0}).Panel({0, .09, .168}, {.26, .08}, kYellow);
        // A wind-up key on the back. The two grips are centred at x 0.11 and -0.11 with a radius
        // of 0.11, so they meet at the shaft.
        o.torso.Beam({0, 0, -.15}, {0, 0, -.32}, .05f, kGold).Cylinder({.11, 0, -.3}, {.11, 0, -.34}, .11f, kGold, 6).Mirror(); }},
    // Chef
    {{kTan, kSnow, kTan, kTan, kCoal, kCoal, kWood}, [](Outfit& o) {
        Person(o, kTan, Happy, kInk); Moustache(o.head, kInk); Toque(o.hat); Collar(o, kRed); Buttons(o, kInk, .09f); Skirt(o, kSnow, .28f); }},
    // Sprinter
    {{kDeep, kYellow, kDeep, kDeep, kGreen, kDeep, kRed}, [](Outfit& o) {
        Person(o, kDeep, Happy, kInk); o.hat.Bevel({0, .27, -.02}, {.66, .3, .6}, .1f, kInk); Headband(o.hat, kSnow); Cuffs(o, kSnow);
        // Around(2) puts the same bib and stroke on the chest and the back.
        o.torso.Panel({0, 0, kChest}, {.28, .24}, kSnow).Around(2).Panel({0, 0, .168}, {.05, .17}, kInk).Around(2); }},
    // Bandit
    {{kBronze, kLeather, kLeather, kCoal, kCoal, kCoal, kWood}, [](Outfit& o) {
        Person(o, kBronze, Stern, kInk, .3f); Cowboy(o.hat, kCoal, kSilver); Scarf(o.mask, kRed); Belt(o, kInk, kGold);
        // The poncho wraps the whole torso. Its stripe is 0.01 wider and deeper than the widest
        // part of the cloth, so it shows on every side.
        o.torso.Taper({0, .12, 0}, {.66, .34, .44}, {.8, .8}, kTeal).Box({0, -.04, 0}, {.67, .05, .45}, kYellow); }},
    // Knight
    {{kFair, kSilver, kSteel, kSilver, kSteel, kSilver, kSteel}, [](Outfit& o) {
        Person(o, kFair, Happy, kBlond); GreatHelm(o.hat, kSteel); ShoulderPads(o, kSilver); Cape(o, kBlue); Skirt(o, kBlue, .2f);
        // Mohawk takes no position, so the Group lifts it by 0.1 to serve as the crest of the
        // helm.
        o.hat.Group({0, .1, 0}, [](Model& m) { Mohawk(m, kRed); }); o.torso.Panel({0, 0, kChest}, {.34, .56}, kBlue);
        Star(o.torso, {0, .02, .168}, .12f, kGold); }},
    // Crackshot
    {{kFair, kGreen, kLeather, kLeather, kWood, kForest, kLeather}, [](Outfit& o) {
        Person(o, kFair, Stern, kBlond); Moustache(o.head, kBlond); HuntingHat(o.hat); Cape(o, kForest); Belt(o, kLeather, kGold);
        // A target of three shrinking discs, each a little further forward than the last, so the
        // smaller ones are not hidden by the larger.
        o.torso.Disc({0, 0, kChest}, .14f, kSnow).Disc({0, 0, .167}, .1f, kRed).Disc({0, 0, .17}, .05f, kSnow); }},
    // Halloween
    {{kOrange, kInk, kInk, kLime, kPurple, kPurple, kInk}, [](Outfit& o) {
        LanternFace(o.head, kFace, kInk); Pumpkin(o.hat); Cape(o, kPurple); ShirtFront(o, kLime, kOrange); }},
    // Inmate
    {{kBronze, kOrange, kBronze, kBronze, kOrange, kOrange, kSnow}, [](Outfit& o) {
        Features(o.head, kBronze, Stern); PrisonCap(o.hat); Cuffs(o, kSteel); ShirtFront(o, kSnow, kSnow);
        o.torso.Panel({.16, .02, kChest}, {.14, .07}, kInk).Box({0, .08, -.16}, {.34, .12, .012}, kInk); }},
    // Pirate
    {{kTan, kWine, kWine, kTan, kCoal, kLeather, kLeather}, [](Outfit& o) {
        Person(o, kTan, Stern, kInk, .34f); Beard(o.head, kInk, .24f); Tricorn(o.hat, kCoal); ShirtFront(o, kSnow, kSnow); Skirt(o, kWine);
        Belt(o, kYellow, kGold); Cuffs(o, kGold);
        // The eye patch and its strap are 0.008 in front of the face and belong to the mask, so a
        // shop item that replaces the mask removes them.
        o.mask.Disc({.105, 0, .252}, .075f, kInk, 6).Panel({0, .055, .252}, {.44, .022}, kInk).Turn(0, 0, -18); }},
    // Sheriff
    {{kTan, kBone, kBone, kTan, kDenim, kDenim, kWood}, [](Outfit& o) {
        Person(o, kTan, Stern, kBrown); Moustache(o.head, kBrown); Cowboy(o.hat, kSand, kLeather); Belt(o, kLeather, kGold); Collar(o, kRed);
        // Each half of the waistcoat spans x 0.06 to 0.28, which leaves a gap of 0.12 for the
        // shirt. Its front is at 0.35 / 2 = 0.175, so the star is set at 0.179 instead of kChest.
        o.torso.Box({.17, 0, 0}, {.22, .48, .35}, kLeather).Mirror(); Star(o.torso, {-.17, .08, .179}, .09f, kGold); }},
    // Thief
    {{kFair, kSnow, kInk, kCoal, kInk, kInk, kCoal}, [](Outfit& o) {
        Person(o, kFair, Happy, kInk); Beanie(o.hat, kInk, kCoal); DominoMask(o.mask, kInk); Stripes(o, kInk);
        o.torso.Sphere({.04, 0, -.3}, .22f, kSand, 6); }},
};
// clang-format on

} // namespace

Outfit MakeOutfit(int vehicleId, float minArea) {
    // A negative id, or one of 45 and above, falls back to row 0, so the index stays inside the
    // table.
    const OutfitRow& row = kOutfits[vehicleId >= 0 && vehicleId < kOutfitCount ? vehicleId : 0];
    const Model blank = Model::Coarse(minArea);
    // One blank for each of the nine models in Outfit; a part added there needs its own here to
    // get the same detail limit.
    Outfit outfit{blank, blank, blank, blank, blank, blank, blank, blank, blank};
    // Forearms and fists are small, but they hold the weapon.
    outfit.forearm = Model::Coarse(minArea * .4f);
    // Body goes first, so the row's function adds clothing to parts that already have their base.
    Body(outfit, row.colors);
    row.dress(outfit);
    return outfit;
}

} // namespace qv::content

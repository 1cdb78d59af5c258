/*
 * Dresses an outfit part by part: each function adds shapes to the outfit's head, torso, waist or
 * limb models, in that part's own coordinates, and keeps no state of its own. Body lays down the
 * bare figure, and the garments are sized to stand slightly outside it, so a changed Body
 * dimension can swallow them or open gaps. CombatGear builds on Vest, Backpack and AirTanks take
 * their straps from Braces, and Cape finishes with Collar.
 */
#include "content/models/character/Clothing.h"

#include "content/models/Palette.h"
#include "content/models/character/Headgear.h"

namespace qv::content::clothing {

using namespace palette;

void Body(Outfit& o, const BodyColors& colors) {
    headgear::Skull(o.head, colors.head);
    // The front lies at .32 / 2 = .16, which kChest clears by .004. The width grows from .48 at
    // the bottom to .48 * 1.15 = .552 at the top, and Stripes follows that slope.
    o.torso.Taper({}, {.48, .56, .32}, {1.15, 1}, colors.top);
    o.waist.Box({0, -.33, 0}, {.49, .18, .3}, colors.trousers);
    o.upperArm.Taper({0, -.11, 0}, {.16, .38, .17}, {1.15, 1.15}, colors.top);
    o.forearm.Taper({0, -.11, 0}, {.135, .27, .145}, {1.1, 1.1}, colors.forearms).Open(-kUp);
    o.forearm.Box({0, -.3, 0}, {.15, .15, .16}, colors.hands);
    o.thigh.Taper({0, -.17, 0}, {.2, .4, .22}, {1.12, 1.2}, colors.trousers).Open(kUp);
    o.shin.Box({0, -.12, 0}, {.185, .3, .2}, colors.shins).Open(-kUp);
    o.shin.Taper({0, -.32, .045}, {.22, .16, .33}, {.95, .72}, colors.boots, {0, -.04});
}

void Belt(Outfit& o, Tint color, Tint buckle) {
    o.waist.Box({0, -.26, 0}, {.52, .07, .35}, color).Panel({0, -.26, .179}, {.1, .07}, buckle);
}

void Vest(Outfit& o, Tint color) {
    o.torso.Taper({0, .01, 0}, {.52, .42, .37}, {1.06, 1}, color);
}

void CombatGear(Outfit& o, Tint color) {
    Vest(o, color);
    o.torso.Box({-.15, -.09, .2}, {.12, .15, .06}, color.Shaded(1.3f)).Open(-kForward).Repeat(3, {.15, 0, 0});
    o.shin.Box({0, -.02, .11}, {.15, .14, .05}, color).Open(-kForward);
}

void Backpack(Outfit& o, Tint color) {
    o.torso.Taper({0, 0, -.23}, {.38, .42, .14}, {.85, .8}, color)
        .Box({0, -.08, -.31}, {.24, .16, .04}, color.Shaded(.8f));
    Braces(o, color.Shaded(.8f));
}

void AirTanks(Outfit& o, Tint color) {
    o.torso.Lathe({.11, -.24, -.24}, {{.1, 0}, {.1, .42}, {.03, .5}}, color, 6).Mirror();
    Braces(o, kCoal);
}

void Bandolier(Outfit& o, Tint color) {
    o.torso.Box({}, {.09, .7, .35}, color).Turn(0, 0, 38);
    // The step of {.059, -.075} runs along the strap, which leans 38 degrees, so the angle and the
    // step must change together. The depth is half the strap's .35 plus .004.
    o.torso.Panel({-.12, .15, .179}, {.1, .035}, kGold).Turn(0, 0, 38).Repeat(5, {.059, -.075, 0});
}

void Braces(Outfit& o, Tint color) {
    o.torso.Box({.15, .01, 0}, {.06, .56, .34}, color).Open(-kUp).Mirror();
}

void ShirtFront(Outfit& o, Tint shirt, Tint tie) {
    o.torso.Face({{0, -.16, kChest}, {.13, .28, kChest}, {-.13, .28, kChest}}, shirt);
    // The tie needs a depth of its own, as it would flicker against the shirt in the same plane.
    const float depth = kChest + .004f;
    o.torso.Face({{0, -.06, depth}, {.04, 0, depth}, {.02, .27, depth}, {-.02, .27, depth}, {-.04, 0, depth}}, tie);
}

void Buttons(Outfit& o, Tint color, float offCentre) {
    o.torso.Panel({offCentre, -.14, kChest}, {.04, .04}, color).Repeat(3, {0, .13, 0});
    // With no offset, the mirrored column would land exactly on the first one.
    if (offCentre != 0)
        o.torso.Mirror();
}

void Stripes(Outfit& o, Tint color, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the stripes in equal shares of .52: three give -.173, 0 and .173. From seven on
        // the spacing (.074) is less than a stripe's height of .075, so they merge.
        const float height = .52f * ((float(i) + .5f) / float(count) - .5f);
        // The factor .13 is the torso's widening, .072 over a height of .56, so each stripe stands
        // out equally far.
        o.torso.Box({0, height, 0}, {.535 + height * .13, .075, .335}, color).Open(kUp).Open(-kUp);
    }
    o.upperArm.Box({0, -.14, 0}, {.185, .075, .195}, color).Open(kUp).Open(-kUp);
}

void Cuffs(Outfit& o, Tint color) {
    o.forearm.Box({0, -.19, 0}, {.175, .07, .185}, color);
    o.shin.Box({0, -.21, 0}, {.22, .07, .24}, color);
}

void Camouflage(Outfit& o, Tint dark, Tint light) {
    o.torso
        .Group({},
               [&](Model& side) {
                   side.Disc({-.13, .14, kChest}, .1f, dark, 5).Disc({.12, -.12, kChest}, .11f, dark, 5);
                   side.Disc({.14, .16, kChest}, .07f, light, 5).Disc({-.13, -.13, kChest}, .07f, light, 5);
               })
        .Around(2);
    // The two depths differ because the thigh narrows downwards: its front is at about .124 by the
    // upper patch and .115 by the lower.
    o.thigh.Disc({.02, -.12, .129}, .07f, dark, 5).Around(2).Disc({-.03, -.28, .121}, .055f, light, 5).Around(2);
    o.upperArm.Disc({0, -.08, .099}, .06f, dark, 5).Around(4);
}

void ShoulderPads(Outfit& o, Tint color) {
    o.upperArm.Taper({.02, .05, 0}, {.25, .13, .26}, {.7, .75}, color).Turn(0, 0, -14);
}

void Skirt(Outfit& o, Tint color, float length) {
    // The centre moves down by half the length, which pins the top edge at -.27; the default .24
    // ends at -.51.
    o.waist.Taper({0, -.27 - length / 2, 0}, {.66, length, .48}, {.76, .7}, color);
}

void Cape(Outfit& o, Tint color) {
    o.torso.Taper({0, -.16, -.3}, {.72, .88, .03}, {.7, 1}, color, {0, .12});
    Collar(o, color);
}

void Collar(Outfit& o, Tint color) {
    o.torso.Box({0, .26, 0}, {.44, .1, .42}, color);
}

void Belly(Outfit& o, Tint color) {
    o.torso.Bevel({0, -.09, .05}, {.58, .42, .44}, .09f, color);
}

void Bones(Outfit& o, Tint color) {
    o.torso
        .Group({},
               [&](Model& side) {
                   side.Panel({0, 0, kChest}, {.05, .52}, color)
                       .Panel({0, -.03, kChest}, {.38, .045}, color)
                       .Repeat(3, {0, .1, 0});
               })
        .Around(2);
    o.upperArm.Panel({0, -.12, .1}, {.05, .26}, color).Around(4);
    o.thigh.Panel({0, -.2, .13}, {.06, .26}, color).Around(2);
    o.shin.Panel({0, -.11, .104}, {.055, .22}, color).Around(2);
}

} // namespace qv::content::clothing

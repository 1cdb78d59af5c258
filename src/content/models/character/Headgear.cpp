/*
 * Supplies the heads, faces, hair and headwear that outfits and shop hats are assembled from. Each
 * function adds shapes to the model it is given, around the middle of the head with the face
 * towards +z, and keeps no state, so pieces can be combined freely. Larger pieces start from
 * shared ones such as Crown, Band or Helmet, and a change to those reaches every piece built on
 * them. Flat details are layered by depth, a few thousandths in front of the surface below,
 * because surfaces in one plane would flicker.
 */
#include "content/models/character/Headgear.h"

#include "content/models/Palette.h"

namespace qv::content::headgear {

using namespace palette;

void Skull(Model& m, Tint skin) {
    // The skull spans -.24 to .18 in height, and its front is at z = .24. The cap starts exactly
    // at .18, so its underside is never seen and is left open.
    m.Bevel({0, -.03, 0}, {.52, .42, .48}, .06f, skin).Taper({0, .21, 0}, {.4, .06, .36}, {.6, .6}, skin).Open(-kUp);
}

void Eyes(Model& m, Mood mood, float depth) {
    m.Panel({.105, 0, depth}, {.062, mood == Mood::Stern ? .07 : .095}, kInk).Mirror();
    // The glints are repeated, not mirrored: they land at -.115 and .095, each .01 to the same
    // side of its eye, as if lit by one lamp. Mirror would make them symmetrical.
    m.Panel({-.115, .018, depth + .003}, {.022, .024}, kSnow).Repeat(2, {.21, 0, 0});
    // A positive turn lifts the outer end of the brow and lowers the inner one, which makes the
    // frown; Mirror carries it to the other side.
    if (mood == Mood::Stern)
        m.Panel({.11, .058, depth + .003}, {.12, .03}, kInk).Turn(0, 0, 15).Mirror();
    if (mood == Mood::Sweet) {
        m.Panel({.148, .022, depth}, {.04, .016}, kInk).Turn(0, 0, 20).Mirror();
        m.Panel({.155, -.08, depth}, {.06, .035}, 0xF5938C).Mirror();
    }
}

void Features(Model& m, Tint skin, Mood mood) {
    Eyes(m, mood);
    m.Taper({0, -.05, .25}, {.06, .06, .06}, {.6, .2}, skin.Shaded(.92f), {0, -.01}).Open(-kForward);
    // The ear's inner side lies at .25, inside the skull's half width of .26, so it can be left
    // open.
    m.Box({.27, -.03, 0}, {.04, .11, .08}, skin.Shaded(.94f)).Open(-kRight).Mirror();
    if (mood == Mood::Stern)
        m.Panel({0, -.13, kFace}, {.11, .02}, 0x7A3B32);
    else
        m.Face({{-.07, -.11, kFace}, {-.035, -.155, kFace}, {.035, -.155, kFace}, {.07, -.11, kFace}},
               mood == Mood::Sweet ? 0xD9455F : 0x8A3A32);
}

void Beard(Model& m, Tint color, float length) {
    // The top edge stays at -.09 whatever the length, so a longer beard only grows downwards.
    m.Taper({0, -.09 - length / 2, .16}, {.3, length, .24}, {1.8, 1}, color);
    // The beard's front is at .16 + .24 / 2 = .28 and hides the mouth that Features draws, so a
    // new one is laid on top.
    m.Panel({0, -.135, .284}, {.09, .025}, 0x7A3B32);
}

void Moustache(Model& m, Tint color) {
    m.Box({.065, -.1, .27}, {.14, .05, .05}, color).Turn(0, 0, -14).Mirror();
}

void SkullFace(Model& m, Tint eyes) {
    m.Disc({.105, .02, kFace + .02}, .078f, kInk, 6).Mirror().Disc({.105, .02, kFace + .024}, .026f, eyes, 4).Mirror();
    m.Disc({0, -.065, kFace + .04}, .036f, kInk, 3).Turn(0, 0, 180).Panel({0, -.14, kFace + .02}, {.24, .014}, kInk);
    // Four upright strokes, from -.09 to .09, cross the mouth line to form the teeth.
    m.Panel({-.09, -.14, kFace + .02}, {.014, .07}, kInk).Repeat(4, {.06, 0, 0});
    m.Box({0, -.04, .24}, {.42, .34, .04}, kBone).Open(-kForward);
}

void LanternFace(Model& m, float depth, Tint glow) {
    m.Disc({.1, .03, depth}, .065f, glow, 3).Turn(0, 0, 180).Mirror();
    m.Disc({-.09, -.09, depth}, .055f, glow, 3).Repeat(3, {.09, 0, 0}).Panel({0, -.06, depth}, {.27, .02}, glow);
}

void EyeSlit(Model& m, Tint skin) {
    m.Panel({0, .01, kFace}, {.37, .15}, skin);
    // The eyes go .004 in front of the strip of skin, which already takes up kFace.
    Eyes(m, Mood::Stern, kFace + .004f);
}

void HairBack(Model& m, Tint color, float length) {
    const std::vector<vec2> plan{{-.05, -.275}, {-.05, .275}, {-.19, .275}, {-.26, .205}, {-.26, -.205}, {-.19, -.275}};
    // The outline is a plan seen from above, and the quarter turn stands the slab's thickness
    // upright. The hair therefore runs from .14 down to .1 - length: a length of .3 ends at -.2.
    m.Slab({0, .12 - length / 2, 0}, plan, length + .04f, color).Turn(0, 0, 90);
    m.Box({.255, .06, .04}, {.035, .12, .2}, color).Open(-kRight).Mirror();
}

void HairTop(Model& m, Tint color) {
    m.Taper({0, .2, 0}, {.56, .17, .52}, {.85, .85}, color);
    m.Box({-.07, .175, .26}, {.34, .1, .07}, color.Shaded(1.1f)).Turn(-10, 0, 9);
}

void Ponytail(Model& m, Tint color, Tint band) {
    m.Box({0, .08, -.28}, {.11, .11, .07}, band);
    m.Cone({0, .12, -.34}, {0, -.34, -.4}, .12f, color, 5, .03f);
}

void Mohawk(Model& m, Tint color) {
    m.Slab({},
           {{0, .2},
            {.24, .2},
            {.3, .4},
            {.15, .35},
            {.1, .48},
            {-.02, .38},
            {-.12, .46},
            {-.18, .33},
            {-.33, .34},
            {-.26, .12}},
           .1f, color);
}

void Crown(Model& m, Tint color) {
    // The dome tops out at .11 + .25 = .36 and is .35 in radius sideways. Band and the parts of
    // several hats are fitted to these numbers.
    m.Dome({0, .11, 0}, {.35, .25, .34}, color);
}

void Band(Model& m, Tint color, float height) {
    // With a radius of .36 the band lies just outside Crown's .35. It is .07 tall and centred on
    // the given height.
    m.Cylinder({0, height - .035, 0}, {0, height + .035, 0}, .36f, color);
}

void Headband(Model& m, Tint color) {
    m.Box({0, .125, 0}, {.58, .075, .55}, color);
    m.Box({.06, .02, -.31}, {.06, .24, .02}, color).Turn(18, 0, 22).Mirror();
}

void Cap(Model& m, Tint color, Tint peak) {
    Crown(m, color);
    m.Taper({0, .125, .38}, {.42, .035, .24}, {.9, 1}, peak).Turn(5, 0, 0);
}

void Beanie(Model& m, Tint color, Tint cuff) {
    m.Dome({0, .15, 0}, {.34, .28, .33}, color);
    Band(m, cuff, .14f);
}

void Beret(Model& m, Tint color) {
    m.Lathe({0, .1, 0}, {{.33, 0}, {.33, .05}, {.39, .12}, {.22, .22}}, color).Turn(-4, 0, -9);
    m.Disc({-.08, .24, .36}, .045f, kGold, 5);
}

void Brimmed(Model& m, Tint color, Tint band, float brim, float height) {
    // The brim's inner edge is fixed at .3, and the hat band reaches .335, so brim must be larger
    // than that to show.
    m.Lathe({0, .13, 0}, {{brim, 0}, {.3, .05}}, color, 10);
    // The height counts from the top of the band at .24, so .14 puts the top of the hat at .38.
    m.Lathe({0, .15, 0}, {{.335, 0}, {.325, .09}}, band).Lathe({0, .24, 0}, {{.315, 0}, {.26, height}}, color);
}

void Cowboy(Model& m, Tint color, Tint band) {
    // The slab is a flat strip .86 long and .21 wide. Its turn of 30 degrees lifts the outer edge
    // into a curled brim, and Mirror adds the other side.
    m.Box({0, .15, 0}, {.58, .035, .86}, color)
        .Slab({.37, .2, 0}, {{-.43, -.015}, {.43, -.015}, {.43, .015}, {-.43, .015}}, .21f, color)
        .Turn(0, 0, 30)
        .Mirror();
    m.Taper({0, .3, 0}, {.48, .28, .48}, {.7, .8}, color).Box({0, .205, 0}, {.5, .07, .5}, band);
}

void PeakedCap(Model& m, Tint color, Tint band) {
    Band(m, band, .15f);
    // A negative turn about x raises the front of the cap, while the peak's positive one tips it
    // down over the eyes.
    m.Lathe({0, .18, 0}, {{.32, 0}, {.43, .13}, {.2, .18}}, color).Turn(-9, 0, 0);
    m.Box({0, .115, .36}, {.38, .03, .16}, kInk).Turn(16, 0, 0);
    Star(m, {0, .27, .38}, .06f, kGold);
}

void FurHat(Model& m, Tint color) {
    m.Bevel({0, .24, 0}, {.6, .26, .56}, .07f, color).Box({0, .23, .29}, {.46, .2, .07}, color.Shaded(1.25f));
    m.Box({.3, -.02, -.03}, {.08, .34, .26}, color.Shaded(1.25f)).Turn(0, 0, 7).Mirror();
    Star(m, {0, .23, .33}, .07f, kRed);
}

void Helmet(Model& m, Tint color) {
    m.Lathe({0, .09, 0}, {{.39, 0}, {.36, .04}, {.33, .17}, {.2, .28}}, color);
    // The neck guard ends at z = .06, well behind the face.
    m.Box({0, .01, -.12}, {.62, .18, .36}, color.Shaded(.88f));
}

void RiotHelmet(Model& m, Tint color, Tint visor) {
    Helmet(m, color);
    m.Taper({0, .03, .22}, {.46, .2, .22}, {1.25, 1.2}, visor)
        .Panel({-.12, .03, .35}, {.04, .14}, kSnow)
        .Turn(6, 0, -20);
}

void FlightHelmet(Model& m, Tint color, Tint stripe) {
    Crown(m, color);
    // One cylinder through the whole head makes both ear pieces: it is .68 long in a shell .6
    // wide, so .04 shows at each end.
    m.Box({0, -.02, -.1}, {.6, .3, .38}, color).Cylinder({-.34, -.02, -.02}, {.34, -.02, -.02}, .11f, stripe, 6);
    m.Taper({0, .19, .27}, {.42, .14, .14}, {.8, 1}, kInk, {0, -.05}).Box({0, .33, -.02}, {.09, .06, .36}, stripe);
}

void SportsHelmet(Model& m, Tint color, Tint stripe) {
    Crown(m, color);
    // The shell's front stops at -.06 + .27 = .21, behind the face at .24, so the face stays
    // visible behind the bars.
    m.Bevel({0, -.03, -.06}, {.65, .38, .54}, .06f, color);
    // The stripe's outline follows Crown in side view and peaks at .375, .015 above the dome.
    m.Slab({}, {{0, .1}, {.33, .1}, {.29, .25}, {.17, .345}, {0, .375}, {-.17, .345}, {-.29, .25}, {-.345, .1}}, .09f,
           stripe);
    m.Box({0, -.09, .35}, {.5, .028, .028}, kSilver)
        .Repeat(2, {0, -.1, 0})
        .Box({.24, -.14, .28}, {.028, .13, .16}, kSilver)
        .Mirror();
}

void GreatHelm(Model& m, Tint cross) {
    m.Lathe({}, {{.36, -.26}, {.36, .2}, {.24, .33}}, kSilver);
    // The layers step forward: upright at .336, crossbar to .3375, then the eye slits at .342, so
    // the slits stay visible on the bar.
    m.Panel({0, -.03, .336}, {.07, .44}, cross).Box({0, .03, .27}, {.5, .1, .135}, cross);
    m.Panel({.125, .03, .342}, {.18, .04}, kInk).Mirror();
}

void SpaceHelmet(Model& m, Tint visor) {
    m.Bevel({0, .03, 0}, {.7, .64, .66}, .14f, kSnow).Bevel({0, .03, .27}, {.5, .34, .2}, .06f, visor);
    m.Panel({-.11, .06, .374}, {.04, .13}, kSnow).Turn(0, 0, -25);
    m.Cylinder({-.38, 0, 0}, {.38, 0, 0}, .1f, kOrange, 6).Beam({.36, 0, 0}, {.38, .45, -.05}, .02f, kSteel);
}

void Hood(Model& m, Tint color) {
    m.Taper({0, .24, -.01}, {.62, .2, .6}, {.5, .7}, color, {0, -.05}).Box({0, -.05, -.05}, {.62, .4, .5}, color);
}

void FestiveHat(Model& m, Tint color) {
    Band(m, kSnow, .15f);
    // The drooping tip starts .04 below the end of the first cone with the same radius of .12, so
    // the bend stays closed.
    m.Cone({0, .15, 0}, {.04, .5, -.01}, .34f, color, 8, .12f).Cone({.02, .46, -.01}, {.36, .42, -.05}, .12f, color, 5);
    m.Sphere({.38, .39, -.05}, .08f, kSnow, 5);
}

void Toque(Model& m) {
    m.Lathe({0, .12, 0}, {{.33, 0}, {.3, .22}, {.42, .31}, {.4, .43}, {.2, .5}}, kSnow);
}

void Tricorn(Model& m, Tint color) {
    Crown(m, color);
    // The brim side is modelled at the back, and the half turn brings it to the front before
    // Around adds the other two. Without it a corner would point forwards, and the badge at z =
    // .375 would have no side behind it.
    m.Group({},
            [&](Model& brim) {
                brim.Taper({0, .24, -.3}, {.95, .22, .05}, {.6, 1}, color, {0, -.07})
                    .Box({0, .355, -.37}, {.58, .03, .06}, kGold);
            })
        .Turn(0, 180, 0)
        .Around(3);
    m.Disc({0, .26, .375}, .05f, kSnow, 6).Panel({0, .19, .36}, {.16, .022}, kSnow).Turn(0, 0, 18).Mirror();
}

void TopHat(Model& m, Tint color, Tint band) {
    m.Cylinder({0, .16, 0}, {0, .2, 0}, .44f, color, 10).Lathe({0, .2, 0}, {{.27, 0}, {.31, .42}}, color);
    // The band widens more slowly than the hat but stays outside it: at its top it has .295
    // against the hat's .28.
    m.Lathe({0, .2, 0}, {{.29, 0}, {.295, .1}}, band);
}

void PointedHat(Model& m, Tint color, Tint band) {
    m.Lathe({0, .13, 0}, {{.55, 0}, {.3, .07}}, color, 10).Cone({0, .17, 0}, {0, .55, -.03}, .31f, color, 8, .13f);
    m.Cone({0, .52, -.02}, {.12, .8, -.18}, .14f, color, 6).Lathe({0, .18, 0}, {{.33, 0}, {.29, .09}}, band);
    Star(m, {0, .38, .2}, .07f, kYellow);
}

void HuntingHat(Model& m) {
    m.Taper({0, .16, .05}, {.6, .08, .7}, {1.05, 1.05}, kForest).Taper({0, .31, 0}, {.52, .24, .5}, {.3, .7}, kGreen);
    m.Slab({.26, .22, 0}, {{.08, 0}, {-.02, .24}, {-.32, .42}, {-.18, .14}}, .03f, kRed);
}

void PrisonCap(Model& m) {
    // Black and white rings are each .05 tall and repeat by .1, so they interlock: black from .12
    // and .22, white from .17 and .27.
    m.Cylinder({0, .12, 0}, {0, .17, 0}, .34f, kInk).Repeat(2, {0, .1, 0});
    m.Cylinder({0, .17, 0}, {0, .22, 0}, .34f, kSnow).Repeat(2, {0, .1, 0});
}

void Pumpkin(Model& m) {
    m.Lathe({}, {{.28, -.28}, {.42, -.14}, {.42, .14}, {.3, .29}, {.08, .3}}, kOrange);
    m.Cone({0, .28, 0}, {.04, .44, 0}, .07f, kGreen, 5, .04f);
    // The group supplies both position and depth, so the face is drawn at depth 0. Its scale also
    // applies to offsets: an eye at .1 ends up at .112.
    m.Group({0, .01, .392}, [](Model& face) { LanternFace(face, 0, 0x4A1F0A); }, 1.12f);
}

void RobotHead(Model& m, Tint color, Tint eyes) {
    m.Box({0, .02, 0}, {.6, .54, .56}, color).Panel({0, .06, .284}, {.48, .17}, kInk);
    m.Disc({.12, .06, .288}, .058f, eyes, 6).Mirror().Panel({-.12, -.13, .284}, {.04, .1}, kInk).Repeat(5, {.06, 0, 0});
    m.Cylinder({-.36, 0, 0}, {.36, 0, 0}, .09f, kRed, 6).Beam({0, .28, 0}, {0, .46, 0}, .025f, kIron);
    m.Sphere({0, .48, 0}, .055f, kRed, 4);
}

void Glasses(Model& m, Tint frame, Tint lens) {
    m.Box({0, .05, .12}, {.55, .028, .29}, frame).Taper({.115, 0, .26}, {.14, .125, .02}, {1.35, 1}, frame).Mirror();
    m.Panel({.115, .003, .274}, {.125, .085}, lens).Mirror();
    // As in Eyes, Repeat puts both glints on the same side, .025 from the centre of each lens.
    m.Panel({-.14, .005, .277}, {.018, .07}, kSnow).Turn(0, 0, -25).Repeat(2, {.23, 0, 0});
}

void Goggles(Model& m, Tint lens, float height) {
    // Goggles pushed up above .1 move forward to clear the hair, whose front is at .26 or more in
    // HairTop; at .1 or below they sit against the face.
    const float depth = height > .1f ? .3f : .25f;
    m.Box({0, height, depth}, {.44, .14, .1}, kCoal).Panel({.105, height, depth + .054}, {.17, .095}, lens).Mirror();
}

void NightVision(Model& m) {
    m.Box({0, .05, 0}, {.56, .06, .52}, kCoal).Box({0, .06, .28}, {.3, .14, .1}, kIron);
    m.Cylinder({.1, .01, .24}, {.1, .01, .43}, .07f, kCoal, 6).Mirror().Disc({.1, .01, .434}, .052f, kLime, 6).Mirror();
}

void GasMask(Model& m, Tint color, Tint lens) {
    m.Taper({0, -.05, .22}, {.32, .36, .12}, {1.55, 1}, color).Box({0, .02, 0}, {.55, .05, .51}, color);
    m.Disc({.11, .03, .284}, .085f, kSteel, 6).Mirror().Disc({.11, .03, .288}, .062f, lens, 6).Mirror();
    m.Cylinder({0, -.11, .26}, {0, -.19, .42}, .09f, kSteel, 6);
}

void Scarf(Model& m, Tint color) {
    // The scale of 20 applies to the top edge: .02 * 20 = .4, so the cloth is a triangle hanging
    // point down. The bottom width can't be 0, or there would be nothing to scale.
    m.Box({0, -.15, 0}, {.55, .17, .56}, color).Taper({0, -.31, .25}, {.02, .16, .04}, {20, 1}, color);
    m.Disc({-.15, -.15, .284}, .025f, kSnow, 4).Turn(0, 0, 45).Repeat(4, {.1, 0, 0});
}

void DominoMask(Model& m, Tint color) {
    m.Box({0, .01, 0}, {.54, .15, .51}, color).Panel({.105, .01, .259}, {.1, .075}, kSnow).Mirror();
    m.Panel({.095, .005, .263}, {.04, .055}, kInk).Mirror();
}

void Star(Model& m, vec3 centre, float radius, Tint color) {
    // The group moves the origin to the star's centre, so Around turns the points about that and
    // not about the head.
    m.Group(centre, [&](Model& star) {
        // One kite is a single point of the star, and five make the whole. Its shoulders, at .26
        // and .34 of the radius, lie about 37 degrees off its axis, just over half of the 72
        // between points, so neighbours meet without a gap.
        const float waist = radius * .26f;
        star.Face({{0, 0, 0}, {waist, radius * .34, 0}, {0, radius, 0}, {-waist, radius * .34, 0}}, color)
            .Around(5, kForward);
    });
}

void Cross(Model& m, vec3 centre, float size, Tint color) {
    // The bars share one plane and overlap in the middle, which doesn't show only because both
    // have the same colour.
    m.Panel(centre, {size, size / 3}, color).Panel(centre, {size / 3, size}, color);
}

} // namespace qv::content::headgear

/*
 * Paints parachute cloths on a small canvas, with one function or lambda for each id in kPatterns.
 * ParachuteTexture finds the entry for an id, lets it paint and keeps the texture for the rest of
 * the run, while ParachuteIds lists the ids of the same table. The helpers for grounds, bands and
 * rays hand the Painter back so that patterns can chain on. Order matters throughout: later shapes
 * cover earlier ones, and an ink stays in use until the next Ink call.
 */
#include "content/models/Emoji.h"
#include "content/models/Palette.h"
#include "content/models/Parachutes.h"
#include "content/ui/Painter.h"
#include "platform/core/RunLocal.h"

#include <algorithm>
#include <map>

namespace qv::content {
namespace {

using namespace palette;
using Tints = std::vector<Tint>;

// The units of the coordinates below, with y running downwards. Many patterns write the edges into
// their own points, such as a box ending at x = 113, so changing the size here alone would leave
// those behind.
const vec2 kCloth{112, 64};
const vec2 kMiddle = kCloth / 2.0f;
// Gives a texture of 224 by 128 pixels.
constexpr float kPixelsPerUnit = 2;

// Reaches two units past the cloth on all sides, so the rim of the box falls outside the picture.
Painter& Ground(Painter& p, Tint color) {
    return p.Ink(color).Box({-2, -2}, kCloth + 2.0f);
}

/// Equal bands, one after another along `axis`.
Painter& Bands(Painter& p, vec2 axis, const Tints& colors, int count) {
    // A band is painted from its start to the far end of the cloth and the next one covers the
    // rest, so no gap can show between neighbours. Three columns start at x = 0, 37.3 and 74.7.
    // The first band overhangs on both axes, later ones just across the bands, which keeps their
    // starting edge exact. Colours repeat when `count` exceeds them.
    for (int i = 0; i < count; ++i)
        p.Ink(colors[std::size_t(i) % colors.size()])
            .Box(axis * kCloth * (float(i) / float(count)) - (i ? 1.0f - axis : vec2(1)), kCloth + 2.0f);
    return p;
}

// A count of 0 means one band for each colour.
Painter& Rows(Painter& p, const Tints& colors, int count = 0) {
    return Bands(p, {0, 1}, colors, count ? count : int(colors.size()));
}

Painter& Columns(Painter& p, const Tints& colors, int count = 0) {
    return Bands(p, {1, 0}, colors, count ? count : int(colors.size()));
}

Painter& Star(Painter& p, vec2 centre, float radius) {
    return p.Star(centre, radius, radius * 0.4f, 5);
}

/// Calls `draw` at evenly spread but irregular places.
void Scatter(int count, const std::function<void(vec2 at, int index)>& draw) {
    // The places follow from the index alone, so the picture is the same in every run. Index 0
    // lands at (33.6, 19.2) and index 1 at about (6.1, 55.7), as the fraction wraps round.
    for (int i = 0; i < count; ++i)
        draw(glm::fract(vec2(0.7549f, 0.5698f) * float(i) + 0.3f) * kCloth, i);
}

Painter& Rays(Painter& p, Tint ground, Tint rays, int count) {
    Ground(p, ground).Ink(rays);
    // A ray fills half a step: 10 rays are 18 degrees wide and 36 apart. Their length of 80
    // exceeds the 64.5 from the middle to a corner, so the rays run off the cloth.
    const float step = 360.0f / float(count);
    for (int i = 0; i < count; ++i)
        p.Polygon({kMiddle, Painter::OnCircle(kMiddle, 80, step * float(i)),
                   Painter::OnCircle(kMiddle, 80, step * (float(i) + 0.5f))});
    return p;
}

// Draws into the top left part given by `size`, with widths scaled to its height: a unit is 1 for
// the whole cloth and .5 for kMiddle. Ground still fills the whole cloth, so this has to come
// before anything else in the picture.
void CrossedFlag(Painter& p, vec2 size) {
    const float unit = size.y / 64;
    const auto cross = [&](float half) {
        // The bars overhang by one unit at the left and top but stop exactly at `size`, so that a
        // quarter-size flag does not spill into the rest of the cloth.
        p.Box({size.x / 2 - half, -1}, {size.x / 2 + half, size.y})
            .Box({-1, size.y / 2 - half}, {size.x, size.y / 2 + half});
    };
    const auto saltire = [&](float width) {
        p.Line({{0, 0}, size - unit}, width).Line({{0, size.y - unit}, {size.x - unit, 0}}, width);
    };
    Ground(p, kNavy).Ink(kSnow);
    saltire(12 * unit);
    p.Ink(kRed);
    saltire(4 * unit);
    p.Ink(kSnow);
    // The snow cross is 10 units to either side and the red one 6, which leaves a border of 4.
    cross(10 * unit);
    p.Ink(kRed);
    cross(6 * unit);
}

void StarsAndStripes(Painter& p) {
    // Thirteen rows are 4.92 units high, so the navy box down to 34.5 covers seven of them.
    Rows(p, {kRed, kSnow}, 13).Ink(kNavy).Box({-1, -1}, {48, 34.5}).Ink(kSnow);
    for (int i = 0; i < 20; ++i)
        Star(p, vec2(6 + 9 * (i % 5), 5 + 8 * (i / 5)), 3);
}

void SouthernStars(Painter& p) {
    CrossedFlag(p, kMiddle);
    p.Ink(kSnow).Star({28, 49}, 10, 4.5f, 7);
    for (const vec2& at : {vec2(84, 11), vec2(70, 29), vec2(98, 24), vec2(84, 53), vec2(91, 36)})
        p.Star(at, 5, 2.2f, 7);
}

void FiveStars(Painter& p) {
    Star(Ground(p, kRed).Ink(kYellow), {24, 22}, 13);
    // Angles count clockwise from straight up, so 52 to 130 lies to the right of the large star.
    for (const float angle : {52.0f, 78.0f, 104.0f, 130.0f})
        Star(p, Painter::OnCircle({24, 22}, 23, angle), 4.5f);
}

// The lower half of the red disc is covered by a blue half ring and a box that fills its hole. Two
// discs of half the radius then bend the straight border, blue on the right and red on the left,
// so they must come after the box.
void Trigrams(Painter& p) {
    Ground(p, kSnow)
        .Ink(kRed)
        .Disc(kMiddle, 16)
        .Ink(kBlue)
        .Arc(kMiddle, 12, 8, 90, 270)
        .Box({46, 32}, {66, 42})
        .Disc({64, 32}, 8)
        .Ink(kRed)
        .Disc({48, 32}, 8)
        .Ink(kInk);
    for (const float angle : {58.0f, 122.0f, 238.0f, 302.0f}) {
        // Three bars for each corner, set square to the line from the middle: 14 units long, 3
        // thick and 5 apart.
        for (const float radius : {27.0f, 32.0f, 37.0f}) {
            const vec2 middle = Painter::OnCircle(kMiddle, radius, angle);
            p.Line({Painter::OnCircle(middle, 7, angle + 90), Painter::OnCircle(middle, 7, angle - 90)}, 3);
        }
    }
}

void Hexagram(Painter& p) {
    Ground(p, kSnow).Ink(kBlue).Box({-1, 6}, {113, 14}).Box({-1, 50}, {113, 58});
    // Two triangles, the second turned by 180 degrees. The first corner is repeated to close the
    // line.
    for (const float start : {0.0f, 180.0f}) {
        const auto corner = [&](float angle) { return Painter::OnCircle(kMiddle, 14, start + angle); };
        p.Line({corner(0), corner(120), corner(240), corner(0)}, 2.4f);
    }
}

void MapleLeaf(Painter& p) {
    // Four equal columns with snow twice in the middle make a snow field half the cloth wide, from
    // x = 28 to 84. The stalk uses the red of the last column, and so does the leaf.
    Columns(p, {kRed, kSnow, kSnow, kRed}).Line({{56, 40}, {56, 55}}, 2.4f);
    p.Polygon({{56, 9},  {60, 17}, {65, 15}, {63, 29}, {68, 23}, {70, 27}, {77, 26}, {74, 34},
               {77, 36}, {66, 43}, {67, 47}, {56, 45}, {45, 47}, {46, 43}, {35, 36}, {38, 34},
               {35, 26}, {42, 27}, {44, 23}, {49, 29}, {47, 15}, {52, 17}});
}

void Skull(Painter& p) {
    Ground(p, kInk).Ink(kBone).Line({{30, 20}, {82, 54}}, 5).Line({{82, 20}, {30, 54}}, 5);
    // Comes after the crossed bones, to cover the place where they meet.
    PaintEmoji(p, "skull", kMiddle - vec2(0, 2), 24);
}

void Flames(Painter& p) {
    Ground(p, kInk);
    const Tints heat{kRed, kOrange, kYellow};
    for (std::size_t layer = 0; layer < heat.size(); ++layer) {
        p.Ink(heat[layer]);
        for (int i = 0; i < 8; ++i) {
            const float x = float(i) * 16;
            // A layer's tips lie 15 units lower than those of the layer before, so the earlier
            // colour shows above. The remainder runs 0, 1, 2, which staggers the first layer's
            // tips at 4, 11 and 18.
            const float tip = 4 + 15 * float(layer) + float(i * 7 % 3) * 7;
            p.Polygon({{x - 12, 66}, {x - 8, tip + 20}, {x + 3, tip}, {x + 3, tip + 14}, {x + 12, 66}});
        }
    }
}

void Galaxy(Painter& p) {
    // Ground takes a single tint, so the two-tint ink fills the same box directly.
    p.Ink(kInk, kPurple).Box({-2, -2}, kCloth + 2.0f).Ink(kSnow);
    Scatter(30, [&](vec2 at, int i) { p.Star(at, 1.6f + float(i % 3), 0.7f, 4); });
    p.Ink(kYellow, kPink).Disc(kMiddle, 15).Ink(kIce).Line({{32, 40}, {80, 24}}, 3.5f);
}

void Confetti(Painter& p) {
    const Tints colors{kRed, kYellow, kTeal, kPurple, kOrange};
    Ground(p, kSnow);
    Scatter(70, [&](vec2 at, int i) {
        // The angle moves on by 67 degrees a strip, so that neighbouring indices point different
        // ways.
        p.Ink(colors[std::size_t(i) % colors.size()]).Line({at, Painter::OnCircle(at, 4, float(i * 67))}, 3.4f);
    });
}

void Polar(Painter& p) {
    Ground(p, kIce).Ink(kBlue);
    Scatter(22, [&](vec2 at, int) { p.Star(at, 4, 1, 6); });
    // The ears go first, and the oval of the head covers their lower parts.
    p.Ink(kSnow)
        .Disc({40, 16}, 7)
        .Disc({72, 16}, 7)
        .Oval({56, 34}, {23, 21})
        .Ink(kInk)
        .Disc({47, 30}, 2.4f)
        .Disc({65, 30}, 2.4f);
    p.Oval({56, 38}, {5, 3.5}).Arc({56, 40}, 7, 1.6f, 130, 230);
}

void Coins(Painter& p) {
    // The yellow disc is 2 units smaller than the leather one beneath it, which leaves a rim.
    Rays(p, kGold, kYellow, 14).Ink(kLeather).Disc(kMiddle, 24).Ink(kYellow, kGold).Disc(kMiddle, 22).Ink(kLeather);
    p.Polygon({{42, 42}, {40, 23}, {49, 31}, {56, 19}, {63, 31}, {72, 23}, {70, 42}}, 1);
}

void Festive(Painter& p) {
    Ground(p, kRed).Ink(kSnow).Box({-1, -1}, {113, 7}).Box({-1, 57}, {113, 65});
    // Three lines make an H and the rounded frame an O. A pair is 28 units wide and starts 35
    // after the one before, so the last ends at 106.
    for (const float x : {8.0f, 43.0f, 78.0f})
        p.Line({{x, 22}, {x, 42}}, 3.6f)
            .Line({{x + 9, 22}, {x + 9, 42}}, 3.6f)
            .Line({{x, 32}, {x + 9, 32}}, 3.6f)
            .Frame({x + 14, 20}, {x + 28, 44}, 7, 3.6f);
}

void Lantern(Painter& p) {
    Rays(p, kInk, kPurple, 9).Ink(kGreen).Line({{56, 14}, {59, 6}}, 5).Ink(kOrange).Oval({56, 35}, {28, 23}).Ink(kInk);
    p.Polygon({{39, 32}, {46, 22}, {52, 32}}).Polygon({{60, 32}, {66, 22}, {73, 32}});
    p.Polygon({{37, 39}, {46, 43}, {51, 39}, {56, 44}, {61, 39}, {66, 43}, {75, 39}, {67, 51}, {45, 51}});
}

void Torch(Painter& p) {
    Rays(p, kNavy, kBlue, 12).Ink(kSnow).Polygon({{47, 32}, {65, 32}, {59, 38}, {58, 58}, {54, 58}, {53, 38}}, 1);
    p.Ink(kYellow, kRed).Disc({56, 22}, 8).Polygon({{48, 21}, {58, 4}, {64, 21}}).Ink(kSnow);
    Star(Star(p, {24, 32}, 11), {88, 32}, 11);
}

void Melon(Painter& p) {
    Ground(p, kGreen).Ink(kBone).Oval({56, 0}, {62, 58}).Ink(Tint(0xFF5468)).Oval({56, 0}, {57, 52}).Ink(kInk);
    // Nine seeds from 112 to 248 degrees, centred on straight down, because the fruit's middle
    // lies on the upper edge. Even ones sit at radius 39, odd ones at 24.
    for (int i = 0; i < 9; ++i)
        p.Oval(Painter::OnCircle({56, 0}, i % 2 ? 24 : 39, 112 + 17 * float(i)), {1.8, 3});
}

void Tiger(Painter& p) {
    Ground(p, kOrange).Ink(kInk);
    for (int i = 0; i < 7; ++i) {
        const float x = 4 + 16 * float(i);
        // Stripes from the top reach down to y = 38 and those from the bottom up to y = 28. Set
        // side by side, they interlock over the 10 units they share.
        p.Polygon({{x - 4, -1}, {x + 4, -1}, {x + 5, 18}, {x - 1, 38}, {x, 18}})
            .Polygon({{x + 4, 65}, {x + 12, 65}, {x + 8, 48}, {x + 10, 28}, {x + 3, 46}});
    }
}

void Squad(Painter& p) {
    // Eight rows of 8 units, so the yellow edges are one row high and the coal between them six.
    Rows(p, {kYellow, kCoal, kCoal, kCoal, kCoal, kCoal, kCoal, kYellow})
        .Ink(kSilver)
        .Polygon({{40, 14}, {72, 14}, {72, 36}, {56, 52}, {40, 36}}, 1);
    Star(p.Ink(kNavy), {56, 30}, 12);
}

// Plain function pointers suffice because the lambdas in the table capture nothing. Ids are not
// positions, since 29 is followed by 63, and they have to stay ascending: ParachuteIcon runs a
// binary search over them.
struct Pattern {
    int id;
    void (*paint)(Painter&);
};

// clang-format off
const Pattern kPatterns[] = {
    {0,  [](Painter& p) { Columns(p, {kOrange, kSnow}, 7); }},
    {1,  StarsAndStripes},
    {2,  [](Painter& p) { CrossedFlag(p, kCloth); }},
    {3,  Torch},
    {4,  [](Painter& p) { Ground(p, kGreen).Ink(kYellow).Polygon({{10, 32}, {56, 6}, {102, 32}, {56, 58}})
                              .Ink(kNavy).Disc(kMiddle, 15).Ink(kSnow).Arc({50, 62}, 34, 2.6f, -12, 35); }},
    {5,  FiveStars},
    {6,  [](Painter& p) { Columns(p, {kBlue, kSnow, kRed}); }},
    {7,  [](Painter& p) { Rows(p, {kInk, kRed, kYellow}); }},
    {8,  Lantern},
    {9,  [](Painter& p) { Columns(p, {kGreen, kSnow, kRed}); }},
    {10, Hexagram},
    {11, [](Painter& p) { Ground(p, kSnow).Ink(kRed).Disc(kMiddle, 19); }},
    {12, Polar},
    {13, [](Painter& p) { Rays(p, kPink, kYellow, 10).Ink(kTeal).Disc(kMiddle, 26).Ink(kSnow).Ring(kMiddle, 21, 4)
                              .Line({{56, 11}, {56, 53}}, 4).Line({{42, 46}, kMiddle, {70, 46}}, 4); }},
    {14, Skull},
    {15, [](Painter& p) { Rows(p, {kSnow, kBlue, kRed}); }},
    {16, Trigrams},
    {17, [](Painter& p) { Rows(p, {kRed, kYellow, kYellow, kRed}).Box({26, 25}, {40, 42}, 5).Ink(kGold).Box({27, 20}, {39, 25}); }},
    {18, [](Painter& p) { Ground(p, kRed).Ink(kSnow).Box({50, 12}, {62, 52}).Box({36, 26}, {76, 38}); }},
    {19, [](Painter& p) { Rows(p, {kRed, kSnow, kNavy, kNavy, kSnow, kRed}); }},
    {20, [](Painter& p) { Rows(p, {kRed, kSnow, kGreen}); }},
    {21, [](Painter& p) { Ground(p, kSnow).Ink(kInk).Box({-1, 23}, {113, 41}).Ink(kRed).Star(kMiddle, 30, 17, 12); }},
    {22, [](Painter& p) { PaintEmoji(Rays(p, kBlue, kIce, 10), "cool", kMiddle, 28); }},
    {23, [](Painter& p) { PaintEmoji(Rays(p, kPurple, kPink, 10), "laugh", kMiddle, 28); }},
    {24, [](Painter& p) { Rays(p, kWine, kRed, 12).Ink(kGold).Disc(kMiddle, 26).Ink(kSnow).Line({{48, 23}, {58, 16}, {58, 48}}, 7); }},
    {25, Flames},
    {26, [](Painter& p) { Ground(p, kRed).Ink(kYellow).Arc({55, 34}, 16, 4.5f, 10, 235).Line({{43, 45}, {36, 53}}, 4.5f)
                              .Line({{50, 28}, {73, 53}}, 4.5f).Line({{44, 32}, {54, 23}}, 7); Star(p, {56, 8}, 6); }},
    {27, Galaxy},
    {28, [](Painter& p) { Columns(p, {kRed, kOrange, kYellow, kGreen, kIce, kBlue, kPurple}); }},
    {29, Confetti},
    {63, SouthernStars},
    {64, MapleLeaf},
    {65, [](Painter& p) { Ground(p, kRed).Ink(kSnow).Disc({44, 32}, 17).Ink(kRed).Disc({49, 32}, 13.5f); Star(p.Ink(kSnow), {66, 32}, 8); }},
    {72, [](Painter& p) { Rows(p, {kSnow, kRed}); }},
    {73, Coins},
    {74, Festive},
    {75, Squad},
    {76, [](Painter& p) { PaintEmoji(Rays(p, kForest, kGreen, 10), "tease", kMiddle, 28); }},
    {85, [](Painter& p) { Columns(p, {kYellow, kYellow, kInk, kYellow, kInk, kYellow, kYellow}); }},
    {86, Melon},
    {87, [](Painter& p) { Ground(p, kTeal).Ink(kCoal).Line({{66, 32}, {102, 32}}, 8).Disc({46, 32}, 27)
                              .Ink(kSnow).Oval({45, 32}, {18, 15}).Ink(kGold).Disc({48, 31}, 7); }},
    {88, [](Painter& p) { Ground(p, kSand).Ink(kOrange).Star({20, 32}, 18, 9, 8).Ink(kIron).Line({{24, 32}, {66, 32}}, 7)
                              .Polygon({{24, 20}, {38, 32}, {24, 44}}).Ink(kForest).Polygon({{58, 32}, {70, 21}, {80, 21}, {104, 32}, {80, 43}, {70, 43}}); }},
    {89, Tiger},
};
// clang-format on

} // namespace

// Keeps the order of the table, so the result is sorted as long as the table is.
std::vector<int> ParachuteIds() {
    std::vector<int> ids;
    for (const Pattern& pattern : kPatterns)
        ids.push_back(pattern.id);
    return ids;
}

TexturePtr ParachuteTexture(int id) {
    // Searched by id, as the gaps rule out indexing. An unknown id returns before the cache is
    // touched and adds no entry to it.
    const auto pattern = std::ranges::find(kPatterns, id, &Pattern::id);
    if (pattern == std::end(kPatterns))
        return nullptr;
    static RunLocal<std::map<int, TexturePtr>> textures;
    TexturePtr& texture = (*textures)[id];
    // Painted on the first request for an id; later requests return the same texture.
    if (!texture) {
        const ivec2 pixels = kCloth * kPixelsPerUnit;
        Painter painter(kCloth, pixels.x, pixels.y);
        pattern->paint(painter);
        texture = Texture::Create(painter.Finish(), TextureFilter::Mipmapped);
    }
    return texture;
}

} // namespace qv::content

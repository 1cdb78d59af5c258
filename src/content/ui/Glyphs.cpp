/*
 * Draws the icons of the interface from vector shapes and keeps the finished sprites. A table in
 * the order of the Glyph enum pairs each glyph with a function that draws it on a Painter;
 * GlyphSprite uses the enum value as the index, runs the function at the first request and
 * afterwards returns the stored sprite. Helpers such as Spokes and Bust hand the Painter back, so
 * a table entry can go on chaining calls. Ink and Erase stay in force until the next of them,
 * which makes the order of calls part of a drawing.
 */
#include "content/ui/Glyphs.h"

#include "content/ui/Painter.h"
#include "platform/core/RunLocal.h"

#include <algorithm>
#include <array>

namespace qv::content {
namespace {

// Drawings are written in units from 0 to 24, with y growing downwards: the tip of Glyph::Up lies
// at y 7.5 and its ends at 15. The coordinates are literals, kMid included, so changing this
// number alone would resize the canvas and not the shapes.
constexpr float kGrid = 24;
const vec2 kMid{12, 12};

void Coin(Painter& p) {
    p.Ink(Color::Hex(0xB8690A)).Disc({12, 12.7f}, 10.6f);
    p.Ink(Color::Hex(0xFFE873), Color::Hex(0xFFB01F)).Disc({12, 11.5f}, 10.6f);
    // Covers the bright disc except for a rim 10.6 - 7.8 = 2.8 wide. Its colours go from darker to
    // lighter, the reverse of the rim's, which sets the middle off from it.
    p.Ink(Color::Hex(0xE8940F), Color::Hex(0xF7A81B)).Disc({12, 11.5f}, 7.8f);
    p.Ink(Color::Hex(0xFFF6BF), Color::Hex(0xFFDD5C)).Star({12, 11.8f}, 5.2f, 2.4f, 5, 0.5f);
}

// Two notes, the rear one first. The front one covers it except for a strip on the right, from x
// 21 to 23.5, and one below, from y 17 to 20.5.
void Banknotes(Painter& p) {
    p.Ink(Color::Hex(0x14753F)).Box({3, 8}, {23.5f, 20.5f}, 2);
    p.Ink(Color::Hex(0x8CF5A8), Color::Hex(0x2EC46B)).Box({0.5f, 4}, {21, 17}, 2);
    // Set out from the front note: the frame is inset by 1.7 on all four sides, and the disc's
    // centre (10.75, 10.5) is the middle of the box. Moving the box means moving these, the two
    // dots and the star as well.
    p.Ink(Color::Hex(0x1C9A52)).Frame({2.2f, 5.7f}, {19.3f, 15.3f}, 1, 0.9f).Disc({10.75f, 10.5f}, 3.4f);
    p.Disc({5.3f, 10.5f}, 0.9f).Disc({16.2f, 10.5f}, 0.9f);
    // With two points the star has four corners, at 2.3 and 1.4 from the centre in turn, which
    // makes a diamond.
    p.Ink(Color::Hex(0xD5FFE0)).Star({10.75f, 10.5f}, 2.3f, 1.4f, 2);
}

// Draws bars around kMid at equal angles, from the inner to the outer radius. Callers overlap them
// with a disc or ring to join them up: the gear's eight teeth start at 6, under a disc of radius
// 7.8, and stand out to 8.6.
Painter& Spokes(Painter& p, int count, float inner, float outer, float width) {
    for (int i = 0; i < count; ++i) {
        // Eight spokes stand at 0, 45 and so on up to 315 degrees; 360 is not reached, so none is
        // drawn twice.
        const float angle = 360.f * float(i) / float(count);
        p.Line({Painter::OnCircle(kMid, inner, angle), Painter::OnCircle(kMid, outer, angle)}, width);
    }
    return p;
}

// Head and shoulders, in proportion to the head's radius. For Person, with the head at (12, 7) and
// radius 4.7, the shoulders run from about (3.8, 13.1) to (20.2, 21.6), with a gap of 0.3 radii
// under the head.
Painter& Bust(Painter& p, vec2 head, float radius, float halo = 0) {
    const vec2 topLeft = head + radius * vec2(-1.75f, 1.3f);
    const vec2 bottomRight = head + radius * vec2(1.75f, 3.1f);
    // The halo grows the disc, the box and the box's corners by the same amount, so the outline
    // keeps an even distance. Friends uses it in erase mode: it paints the rear person, cuts out
    // the front one with a halo of 1.2, then paints the front one without, which leaves a clear
    // gap between them.
    p.Disc(head, radius + halo).Box(topLeft - halo, bottomRight + halo, radius * 0.9f + halo);
    // A second box with tight corners fills the lower part, so the shoulders stay round while the
    // bottom edge is nearly square.
    return p.Box({topLeft.x, head.y + radius * 2.2f}, bottomRight, 0.8f);
}

Painter& Crest(Painter& p) {
    return p.Polygon({{12, 3},
                      {19.5f, 5.5f},
                      {19.5f, 12},
                      {18.5f, 15.3f},
                      {16, 18.5f},
                      {12, 21.3f},
                      {8, 18.5f},
                      {5.5f, 15.3f},
                      {4.5f, 12},
                      {4.5f, 5.5f}},
                     1.2f);
}

Painter& Cartridge(Painter& p, float x) {
    // The upper half of the oval forms the tip, up to y 2.5; the case covers its lower half.
    p.Oval({x, 9}, {2.4f, 6.5f}).Box({x - 2.6f, 9}, {x + 2.6f, 21.5f}, 0.5f);
    // Cuts one band between tip and case and one above the base. The bands are 6 units wide and
    // the case 5.2, so they go right through; with cartridges 7 units apart they do not touch the
    // neighbours. Ink at the end leaves erase mode, without which the next cartridge of Bullet
    // would be erased instead of drawn.
    return p.Erase().Box({x - 3, 8.6f}, {x + 3, 9.6f}).Box({x - 3, 18.6f}, {x + 3, 19.5f}).Ink(kWhite);
}

struct Drawing {
    Glyph glyph;
    // A plain function pointer, so the table can be a compile-time constant; the lambdas in it
    // must not capture, and reach kMid as a namespace constant. Some shapes are made by painting
    // and then erasing: Helmet is a full disc whose part below y 14 is removed, and Globe's
    // meridian is an oval with a smaller oval taken out. What should survive a cut is drawn after
    // it, once Ink has ended erase mode.
    void (*draw)(Painter&);
};

// clang-format off
constexpr Drawing kDrawings[] = {
    {Glyph::Gold, Coin},
    {Glyph::Money, Banknotes},
    {Glyph::Gear, [](Painter& p) { Spokes(p, 8, 6, 8.6f, 4).Disc(kMid, 7.8f).Erase().Disc(kMid, 3.5f); }},
    {Glyph::Close, [](Painter& p) { p.Line({{6, 6}, {18, 18}}, 3.4f).Line({{18, 6}, {6, 18}}, 3.4f); }},
    {Glyph::Back, [](Painter& p) { p.Line({{15, 4.5f}, {7.5f, 12}, {15, 19.5f}}, 3.6f); }},
    {Glyph::Next, [](Painter& p) { p.Line({{9, 4.5f}, {16.5f, 12}, {9, 19.5f}}, 3.6f); }},
    {Glyph::Up, [](Painter& p) { p.Line({{4.5f, 15}, {12, 7.5f}, {19.5f, 15}}, 3.6f); }},
    {Glyph::Down, [](Painter& p) { p.Line({{4.5f, 9}, {12, 16.5f}, {19.5f, 9}}, 3.6f); }},
    {Glyph::Arrow, [](Painter& p) { p.Line({{4, 12}, {14, 12}}, 4).Polygon({{13, 5}, {21, 12}, {13, 19}}, 1); }},
    {Glyph::Check, [](Painter& p) { p.Line({{4.5f, 12.5f}, {9.5f, 17.5f}, {19.5f, 6.5f}}, 3.6f); }},
    {Glyph::Star, [](Painter& p) { p.Star({12, 12.8f}, 10, 4.6f, 5, 1); }},
    {Glyph::Plus, [](Painter& p) { p.Line({{12, 5}, {12, 19}}, 3.8f).Line({{5, 12}, {19, 12}}, 3.8f); }},
    {Glyph::Minus, [](Painter& p) { p.Line({{5, 12}, {19, 12}}, 3.8f); }},
    {Glyph::Lock, [](Painter& p) { p.Frame({6.5f, 2}, {17.5f, 18}, 5.5f, 2.5f).Box({4, 10}, {20, 22}, 2.5f).Erase().Disc({12, 14.8f}, 1.9f).Line({{12, 15}, {12, 18.3f}}, 1.7f); }},
    {Glyph::Menu, [](Painter& p) { p.Line({{4.5f, 6}, {19.5f, 6}}, 3).Line({{4.5f, 12}, {19.5f, 12}}, 3).Line({{4.5f, 18}, {19.5f, 18}}, 3); }},
    {Glyph::Info, [](Painter& p) { p.Disc(kMid, 10.5f).Erase().Disc({12, 7}, 1.7f).Line({{12, 11.5f}, {12, 17}}, 2.8f); }},
    {Glyph::Warning, [](Painter& p) { p.Polygon({{12, 4}, {21, 19.5f}, {3, 19.5f}}, 1.8f).Erase().Line({{12, 8.7f}, {12, 13.5f}}, 2.5f).Disc({12, 17.4f}, 1.5f); }},
    {Glyph::Question, [](Painter& p) { p.Arc({12, 8}, 4.6f, 3.2f, -80, 150).Line({{14.3f, 12}, {12, 13.6f}, {12, 15}}, 3.2f).Disc({12, 20.2f}, 2); }},
    {Glyph::Search, [](Painter& p) { p.Ring({10, 10}, 6.3f, 2.8f).Line({{15, 15}, {20.3f, 20.3f}}, 3.4f); }},
    {Glyph::Edit, [](Painter& p) { p.Polygon({{3.5f, 20.5f}, {4.5f, 16}, {17, 3.5f}, {20.5f, 7}, {8, 19.5f}}, 0.8f).Erase().Line({{13, 5}, {19, 11}}, 1.2f); }},
    {Glyph::Trash, [](Painter& p) { p.Line({{4.5f, 5.5f}, {19.5f, 5.5f}}, 2.4f).Box({9, 2}, {15, 5}, 1).Polygon({{6.5f, 9.3f}, {17.5f, 9.3f}, {16.5f, 21}, {7.5f, 21}}, 1).Erase().Line({{10, 11.5f}, {10.2f, 18.5f}}, 1.4f).Line({{14, 11.5f}, {13.8f, 18.5f}}, 1.4f); }},
    {Glyph::Exit, [](Painter& p) { p.Line({{11, 4}, {4, 4}, {4, 20}, {11, 20}}, 2.6f).Line({{10, 12}, {17, 12}}, 2.8f).Polygon({{16.5f, 7.5f}, {21.5f, 12}, {16.5f, 16.5f}}, 0.6f); }},
    {Glyph::Spinner, [](Painter& p) { p.Ink({1, 1, 1, 0.2f}).Ring(kMid, 9, 3).Ink(kWhite).Arc(kMid, 9, 3, 0, 110); }},
    {Glyph::Upgrade, [](Painter& p) { p.Line({{5, 11}, {12, 4.5f}, {19, 11}}, 3.4f).Line({{5, 19}, {12, 12.5f}, {19, 19}}, 3.4f); }},
    {Glyph::Swap, [](Painter& p) { p.Line({{4, 7.5f}, {17, 7.5f}}, 2.6f).Polygon({{16, 3.5f}, {21, 7.5f}, {16, 11.5f}}, 0.5f).Line({{7, 16.5f}, {20, 16.5f}}, 2.6f).Polygon({{8, 12.5f}, {3, 16.5f}, {8, 20.5f}}, 0.5f); }},
    {Glyph::Chat, [](Painter& p) { p.Box({2, 3}, {22, 17.5f}, 4).Polygon({{6.5f, 16}, {12, 16}, {6.5f, 21.3f}}, 0.7f).Erase().Disc({7.3f, 10.3f}, 1.5f).Disc({12, 10.3f}, 1.5f).Disc({16.7f, 10.3f}, 1.5f); }},
    {Glyph::Send, [](Painter& p) { p.Polygon({{3.5f, 4}, {21.5f, 12}, {3.5f, 20}, {6, 12}}, 0.9f).Erase().Line({{4, 12}, {13, 12}}, 1.5f); }},
    {Glyph::Mail, [](Painter& p) { p.Box({2, 4.5f}, {22, 19.5f}, 2.4f).Erase().Line({{4.5f, 7.8f}, {12, 13.3f}, {19.5f, 7.8f}}, 1.8f); }},
    {Glyph::Share, [](Painter& p) { p.Line({{18, 5.5f}, {6, 12}, {18, 18.5f}}, 2).Disc({18, 5.5f}, 3.5f).Disc({6, 12}, 3.5f).Disc({18, 18.5f}, 3.5f); }},
    {Glyph::Smile, [](Painter& p) { p.Disc(kMid, 10.5f).Erase().Oval({8.4f, 9.2f}, {1.4f, 1.9f}).Oval({15.6f, 9.2f}, {1.4f, 1.9f}).Arc(kMid, 5.6f, 1.9f, 115, 245); }},
    {Glyph::Person, [](Painter& p) { Bust(p, {12, 7}, 4.7f); }},
    {Glyph::AddFriend, [](Painter& p) { Bust(p, {9, 8}, 4.1f).Line({{19.5f, 6}, {19.5f, 12}}, 2.2f).Line({{16.5f, 9}, {22.5f, 9}}, 2.2f); }},
    {Glyph::Friends, [](Painter& p) { Bust(p, {17, 8.3f}, 3.4f).Erase(); Bust(p, {8.5f, 8}, 4.1f, 1.2f).Ink(kWhite); Bust(p, {8.5f, 8}, 4.1f); }},
    {Glyph::Clan, [](Painter& p) { p.Line({{3, 3}, {21, 3}}, 2.2f).Polygon({{5.5f, 6}, {18.5f, 6}, {18.5f, 22}, {12, 18.3f}, {5.5f, 22}}, 0.6f).Erase().Star({12, 11.8f}, 4.4f, 1.9f, 5); }},
    {Glyph::Trophy, [](Painter& p) { p.Ring({5.8f, 7.8f}, 3.2f, 1.7f).Ring({18.2f, 7.8f}, 3.2f, 1.7f).Box({6, 2.5f}, {18, 9}, 1).Oval({12, 8.5f}, {6, 6.5f}).Box({10.6f, 14}, {13.4f, 19}).Box({7, 18.3f}, {17, 21.5f}, 1.2f); }},
    {Glyph::Crown, [](Painter& p) { p.Polygon({{3, 8}, {8, 12}, {12, 5}, {16, 12}, {21, 8}, {19, 16.5f}, {5, 16.5f}}, 0.6f).Disc({3, 7.3f}, 1.7f).Disc({12, 4.5f}, 1.8f).Disc({21, 7.3f}, 1.7f).Box({4.5f, 18.3f}, {19.5f, 21}, 1); }},
    {Glyph::Globe, [](Painter& p) { p.Oval(kMid, {5.2f, 10}).Erase().Oval(kMid, {3.5f, 8.8f}).Ink(kWhite).Ring(kMid, 9.5f, 1.9f).Line({{3.5f, 9}, {20.5f, 9}}, 1.6f).Line({{3.5f, 15}, {20.5f, 15}}, 1.6f); }},
    {Glyph::Gift, [](Painter& p) { p.Box({2.5f, 7.5f}, {21.5f, 12}, 1.2f).Box({4, 13.2f}, {20, 22}, 1.4f).Erase().Box({10.8f, 7}, {13.2f, 23}).Ink(kWhite).Ring({9, 4.7f}, 2.3f, 1.7f).Ring({15, 4.7f}, 2.3f, 1.7f); }},
    {Glyph::Cart, [](Painter& p) { p.Line({{2, 3.5f}, {5, 3.5f}, {8, 16}, {19, 16}}, 2).Polygon({{6.3f, 6.5f}, {21.3f, 6.5f}, {19.3f, 12.5f}, {7.6f, 12.5f}}, 0.7f).Disc({9, 20.2f}, 1.9f).Disc({17.8f, 20.2f}, 1.9f); }},
    {Glyph::Play, [](Painter& p) { p.Polygon({{7.5f, 5}, {19.5f, 12}, {7.5f, 19}}, 1.6f); }},
    {Glyph::Ad, [](Painter& p) { p.Box({2, 6.5f}, {22, 21}, 3).Line({{8, 2.5f}, {12, 6.5f}, {16, 2.5f}}, 1.6f).Erase().Polygon({{10, 10.5f}, {15.5f, 13.75f}, {10, 17}}, 0.6f); }},
    {Glyph::Clock, [](Painter& p) { p.Ring(kMid, 9.3f, 2.4f).Line({{12, 7}, {12, 12.3f}, {15.6f, 14.5f}}, 2.2f); }},
    {Glyph::Dice, [](Painter& p) { p.Box({2.5f, 2.5f}, {21.5f, 21.5f}, 4).Erase().Disc(kMid, 1.8f).Disc({7.5f, 7.5f}, 1.8f).Disc({16.5f, 7.5f}, 1.8f).Disc({7.5f, 16.5f}, 1.8f).Disc({16.5f, 16.5f}, 1.8f); }},
    {Glyph::Wrench, [](Painter& p) { p.Disc({16, 8}, 6.2f).Line({{14, 10}, {4.6f, 19.4f}}, 4.6f).Erase().Line({{16.5f, 7.5f}, {22, 2}}, 4.4f).Disc({4.8f, 19.2f}, 1); }},
    {Glyph::Hat, [](Painter& p) { p.Polygon({{6.5f, 4.5f}, {17.5f, 4.5f}, {16.7f, 17}, {7.3f, 17}}, 1).Erase().Box({4, 12.7f}, {20, 14.8f}).Ink(kWhite).Line({{2.5f, 17}, {6, 18.6f}, {18, 18.6f}, {21.5f, 17}}, 2.8f); }},
    {Glyph::Helmet, [](Painter& p) { p.Disc({12, 13.5f}, 9.5f).Erase().Box({0, 14}, {24, 24}).Ink(kWhite).Line({{2, 14.5f}, {22, 14.5f}}, 2.4f).Arc({12, 14.5f}, 6.3f, 1.5f, 90, 270); }},
    {Glyph::Vest, [](Painter& p) { p.Box({3.5f, 2.5f}, {20.5f, 21.5f}, 2).Erase().Oval({12, 2}, {3.3f, 5}).Oval({2, 4}, {4, 7}).Oval({22, 4}, {4, 7}).Line({{7, 14}, {17, 14}}, 1.2f).Line({{7, 17.5f}, {17, 17.5f}}, 1.2f); }},
    {Glyph::Sound, [](Painter& p) { p.Polygon({{3, 9.5f}, {7, 9.5f}, {12, 5}, {12, 19}, {7, 14.5f}, {3, 14.5f}}, 0.8f).Arc(kMid, 5, 1.9f, 50, 130).Arc(kMid, 9.2f, 1.9f, 45, 135); }},
    {Glyph::Signal, [](Painter& p) { p.Box({3, 15}, {7.5f, 21}, 1).Box({9.75f, 9.5f}, {14.25f, 21}, 1).Box({16.5f, 3}, {21, 21}, 1); }},
    {Glyph::Gamepad, [](Painter& p) { p.Polygon({{6.5f, 8.5f}, {17.5f, 8.5f}, {20, 16.3f}, {16, 13}, {8, 13}, {4, 16.3f}}, 3.2f).Erase().Line({{7.3f, 8.7f}, {7.3f, 12.9f}}, 1.5f).Line({{5.2f, 10.8f}, {9.4f, 10.8f}}, 1.5f).Disc({15.4f, 12}, 1.2f).Disc({17.8f, 9.6f}, 1.2f); }},
    {Glyph::Crosshair, [](Painter& p) { Spokes(p, 4, 5.5f, 10.5f, 2).Ring(kMid, 7.8f, 1.9f).Disc(kMid, 1.7f); }},
    {Glyph::Scope, [](Painter& p) { Spokes(p, 4, 0, 9, 0.8f); Spokes(p, 4, 6, 9, 2).Ring(kMid, 9.8f, 2.2f); }},
    {Glyph::Bullet, [](Painter& p) { Cartridge(p, 5); Cartridge(p, 12); Cartridge(p, 19); }},
    {Glyph::Gun, [](Painter& p) { p.Box({2.5f, 6}, {22.5f, 11}, 1).Box({19.5f, 4.7f}, {21, 7}, 0.4f).Polygon({{5, 10}, {9.5f, 10}, {7.5f, 19.3f}, {2.8f, 19.3f}}, 0.8f).Frame({8, 9}, {14.5f, 15}, 2, 1.3f); }},
    {Glyph::Grenade, [](Painter& p) { p.Oval({11, 14.7f}, {6.5f, 7.5f}).Erase().Box({3, 12}, {19, 13}).Box({3, 16.5f}, {19, 17.5f}).Box({10.5f, 8}, {11.5f, 23}).Ink(kWhite).Box({8.3f, 3}, {13.7f, 8}, 0.8f).Line({{13, 4}, {17, 5.5f}, {20, 12}}, 1.8f).Ring({5.8f, 4.6f}, 2, 1.1f); }},
    {Glyph::Reload, [](Painter& p) { p.Arc(kMid, 8, 3, 110, 405).Polygon({{21, 3.5f}, {21, 10.3f}, {14.2f, 10.3f}}, 0.6f); }},
    {Glyph::Jump, [](Painter& p) { p.Polygon({{12, 2.8f}, {19, 10.5f}, {14.3f, 10.5f}, {14.3f, 15.8f}, {9.7f, 15.8f}, {9.7f, 10.5f}, {5, 10.5f}}, 0.8f).Line({{5, 20.5f}, {19, 20.5f}}, 2.6f); }},
    {Glyph::Sprint, [](Painter& p) { p.Disc({16.5f, 4}, 2.5f).Line({{14, 8.5f}, {11.5f, 14}}, 3.6f).Line({{7, 10}, {9.5f, 7.3f}, {14, 8}, {17, 11.8f}, {20.5f, 11}}, 2.2f).Line({{4, 18}, {9, 17.8f}, {11.5f, 14}, {15.3f, 16.8f}, {14, 21.7f}}, 2.5f); }},
    {Glyph::Parachute, [](Painter& p) { p.Oval({12, 11}, {10.5f, 9.3f}).Erase().Box({0, 11}, {24, 24}).Oval({5.2f, 11.5f}, {3.1f, 2}).Oval({12, 11.5f}, {3.1f, 2}).Oval({18.8f, 11.5f}, {3.1f, 2}).Ink(kWhite).Line({{2.2f, 11}, {12, 20}, {21.8f, 11}}, 1).Line({{8.6f, 11}, {12, 20}, {15.4f, 11}}, 1).Box({9.8f, 18.5f}, {14.2f, 22.7f}, 1); }},
    {Glyph::Plane, [](Painter& p) { p.Line({{12, 3.5f}, {12, 18}}, 3.4f).Polygon({{12, 8}, {22, 14}, {22, 15.3f}, {12, 12.8f}, {2, 15.3f}, {2, 14}}, 0.4f).Polygon({{12, 18}, {16, 21.5f}, {12, 20.7f}, {8, 21.5f}}, 0.5f); }},
    {Glyph::Map, [](Painter& p) { p.Polygon({{2.7f, 6}, {8.8f, 3.7f}, {15.2f, 6}, {21.3f, 3.7f}, {21.3f, 18}, {15.2f, 20.3f}, {8.8f, 18}, {2.7f, 20.3f}}, 0.7f).Erase().Box({8.2f, 0}, {9.4f, 24}).Box({14.6f, 0}, {15.8f, 24}); }},
    {Glyph::Pin, [](Painter& p) { p.Disc({12, 9.3f}, 7.3f).Polygon({{6.5f, 13}, {17.5f, 13}, {12, 21.7f}}, 0.6f).Erase().Disc({12, 9.3f}, 2.9f); }},
    {Glyph::Pointer, [](Painter& p) { p.Polygon({{12, 3}, {19.5f, 20.5f}, {12, 16.5f}, {4.5f, 20.5f}}, 0.8f); }},
    {Glyph::Eye, [](Painter& p) { p.Oval(kMid, {9.5f, 7}).Polygon({{1, 12}, {5, 7.3f}, {19, 7.3f}, {23, 12}, {19, 16.7f}, {5, 16.7f}}).Erase().Ring(kMid, 3.8f, 2); }},
    {Glyph::Skull, [](Painter& p) { p.Oval({12, 10.5f}, {9.3f, 8.5f}).Box({7, 15}, {17, 22}, 1.6f).Erase().Disc({8.2f, 11.3f}, 2.5f).Disc({15.8f, 11.3f}, 2.5f).Polygon({{12, 14}, {13.3f, 16.5f}, {10.7f, 16.5f}}).Line({{10.3f, 19.5f}, {10.3f, 23}}, 1).Line({{13.7f, 19.5f}, {13.7f, 23}}, 1); }},
    {Glyph::Heart, [](Painter& p) { p.Disc({7.5f, 9}, 5.5f).Disc({16.5f, 9}, 5.5f).Polygon({{4.2f, 12.4f}, {12, 8}, {19.8f, 12.4f}, {12, 20.5f}}, 0.7f); }},
    {Glyph::Medkit, [](Painter& p) { p.Frame({8, 2.5f}, {16, 10}, 2, 1.7f).Box({2, 6.5f}, {22, 21}, 2.6f).Erase().Box({10.5f, 9.5f}, {13.5f, 18}, 0.4f).Box({7.75f, 12.25f}, {16.25f, 15.25f}, 0.4f); }},
    {Glyph::Shield, [](Painter& p) { Crest(p).Erase().Polygon({{12, 5}, {17.8f, 7}, {17.8f, 12}, {16.9f, 14.7f}, {14.8f, 17.2f}, {12, 19.2f}}); }},
    {Glyph::Bolt, [](Painter& p) { p.Polygon({{14, 2.3f}, {5, 13.5f}, {11, 13.5f}, {10, 21.7f}, {19, 10.3f}, {13, 10.3f}}, 0.7f); }},
    {Glyph::Flag, [](Painter& p) { p.Line({{5, 3}, {5, 21.3f}}, 2.3f).Polygon({{6, 4}, {20.5f, 4}, {17, 8.7f}, {20.5f, 13.4f}, {6, 13.4f}}, 0.6f); }},
    {Glyph::List, [](Painter& p) { for (const float y : {5.5f, 12.f, 18.5f}) p.Disc({4, y}, 2).Line({{9.5f, y}, {20.5f, y}}, 2.8f); }},
};
// clang-format on

constexpr bool IsInEnumOrder() {
    // Catches rows that are swapped, doubled or left out in the middle, as index and glyph then
    // differ.
    for (size_t index = 0; index < std::size(kDrawings); ++index)
        if (size_t(kDrawings[index].glyph) != index)
            return false;
    // Rows missing at the end keep the order intact, so the size has to be compared too.
    return std::size(kDrawings) == size_t(Glyph::Count);
}
// Stops the build when a glyph is added to the enum without its row.
static_assert(IsInEnumOrder());

} // namespace

SpritePtr GlyphSprite(Glyph glyph) {
    static RunLocal<std::array<SpritePtr, size_t(Glyph::Count)>> sprites;
    // Throws std::out_of_range for a value such as Glyph::Count, before the same value reaches the
    // unchecked index into kDrawings.
    SpritePtr& sprite = sprites->at(size_t(glyph));
    // An empty pointer means not painted yet; as sprite is a reference, the assignment fills the
    // cache.
    if (!sprite)
        sprite = Paint(vec2(kGrid), kDrawings[size_t(glyph)].draw);
    return sprite;
}

} // namespace qv::content

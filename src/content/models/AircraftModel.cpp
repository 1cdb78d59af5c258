/*
 * Builds the drop aircraft from two models. Airframe holds all fixed parts and is drawn as one,
 * while each propeller is an object of its own so that it can turn. BuildAircraft puts them under
 * the root and returns handles to the seat and the propellers. kWingHeight and kEngineOffsets keep
 * engines and propellers in line.
 */
#include "content/models/AircraftModel.h"

#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/models/character/Headgear.h"

namespace qv::content {
namespace {

using namespace palette;

constexpr float kWingHeight = 3.3f;
constexpr float kEngineOffsets[] = {5.2f, 10};

void Fuselage(Model& m) {
    const vec3 axis{0, 1, 0};
    // The profile is given as radius and height along y; the turn by 90 lays it along +z, nose
    // first.
    m.Lathe(axis, {{2.6, -4}, {2.7, 0}, {2.7, 7}, {2.2, 9.6}}, kSnow).Turn(90, 0, 0);
    m.Lathe(axis, {{2.2, 9.6}, {1.4, 11.2}, {.5, 11.9}}, kOrange).Turn(90, 0, 0);
    m.Cone({0, .95, -3}, {0, 3, -13.5}, 2.62f, kSnow, 8, .7f);
    m.Taper({0, 3.1, 8.3}, {3, 1.2, 2.8}, {.7, .45}, kNavy, {0, -.7});
    m.Box({0, .5, 1.6}, {5.06, .6, 10.6}, kOrange).Bevel({2.4, -.9, 1}, {1.4, 1.4, 5}, .4f, kSteel).Mirror();
    m.Cylinder({-2.54, 1.45, -2.2}, {2.54, 1.45, -2.2}, .42f, kNavy).Repeat(5, {0, 0, 2});
    // The open hold and its lowered ramp.
    m.Box({0, -.1, -5.6}, {2.5, 2, 3}, kInk).Box({0, -1.75, -7.4}, {2.9, .25, 5}, kIron).Turn(-12, 0, 0);
    m.Box({1.25, -1.62, -7.4}, {.3, .1, 5}, kYellow).Turn(-12, 0, 0).Mirror();
}

/// A right wing, from a plan of (z, x) points.
void Wing(Model& m, vec3 root, const std::vector<vec2>& plan, float thickness, Tint color) {
    // Turning by 88 instead of 90 tilts the wing up by 2 degrees, so a tip 17 out lies about 0.6
    // above the root.
    m.Slab(root, plan, thickness, color).Turn(0, 0, -88).Mirror();
}

void Airframe(Model& m) {
    Fuselage(m);
    const vec3 wingRoot{0, kWingHeight + .3f, 2};
    Wing(m, wingRoot, {{2.6, 0}, {1.7, 14}, {-1.3, 14}, {-2.6, 0}}, .6f, kSnow);
    // Starts with the two corners at 14 where the white part ends, so the pieces join without a
    // gap.
    Wing(m, wingRoot, {{1.7, 14}, {.9, 17}, {-.9, 17}, {-1.3, 14}}, .6f, kOrange);
    Wing(m, wingRoot, {{-2.2, 3}, {-1.3, 13}, {-2, 13}, {-3.1, 3}}, .25f, kSteel);
    Wing(m, {0, 3.2, -12}, {{1.8, 0}, {.2, 6}, {-1.4, 6}, {-1.4, 0}}, .35f, kOrange);
    // Not turned like the wings, so it stands upright as the tail fin.
    m.Slab({0, 3, -12}, {{3.6, 0}, {.2, 5.6}, {-1.8, 5.6}, {-1.4, 0}}, .5f, kTeal);
    m.Group({.27, 6.2, -11.8}, [](Model& fin) { headgear::Star(fin, {}, 1.1f, kSnow); }).Turn(0, 90, 0).Mirror();
    m.Group({11.8, kWingHeight + 1.06, 2.1}, [](Model& mark) { headgear::Star(mark, {}, 1.3f, kTeal); })
        .Turn(-90, 0, 0)
        .Mirror();
    for (const float x : kEngineOffsets)
        m.Lathe({x, kWingHeight, 2}, {{.3, -2}, {1, .5}, {1.05, 3.2}, {.7, 3.8}}, kTeal).Turn(90, 0, 0).Mirror();
}

// Built around its own origin and facing +z, since the object spins about its z axis. The yellow
// band takes the same turn and repeat as the blades to stay on them.
void Propeller(Model& m) {
    m.Cone({}, {0, 0, 1}, .5f, kOrange)
        .Taper({0, 1, .25}, {.25, 1.7, .1}, {2, 1}, kCoal)
        .Turn(0, 20, 0)
        .Around(3, kForward);
    m.Box({0, 2, .25}, {.5, .3, .1}, kYellow).Turn(0, 20, 0).Around(3, kForward);
}

} // namespace

AircraftRig BuildAircraft(SceneObject& root) {
    ShowModel(root.AddChild("Airframe"), "Airframe", Airframe);
    AircraftRig rig{&root.AddChild("Seat", {0, -.4, 0})};
    for (const float x : kEngineOffsets) {
        for (const float side : {-1.0f, 1.0f}) {
            // The engine profile ends 3.8 in front of its centre at z 2, which puts the propeller
            // at 5.8.
            SceneObject& propeller = root.AddChild("Propeller", {x * side, kWingHeight, 5.8});
            ShowModel(propeller, "Propeller", Propeller).castsShadows = false;
            rig.propellers.emplace_back(&propeller);
        }
    }
    return rig;
}

} // namespace qv::content

/*
 * Builds the models and collision shapes of what the teams fight over, put together from simple
 * solids. The builders return fresh values and share no state. Harden copies the body as it stands
 * at that call, so the order of lines decides what can be bumped into: shapes added to the body
 * afterwards are only seen. Rocket is the exception, a bare Model that brings no collision.
 */
#include "content/levels/kit/Objectives.h"

#include "content/models/Palette.h"

namespace qv::content::props {

using namespace palette;

Prop Reactor(Tint team) {
    Prop reactor;
    reactor.body.Lathe({}, {{4.2f, 0}, {4.2f, 1}, {3, 2.2f}}, kIron).Open(-kUp);
    reactor.body.Cylinder({0, 2.2f, 0}, {0, 7.5f, 0}, 2.3f, team).Dome({0, 7.9f, 0}, {2.7f, 2, 2.7f}, kSnow);
    reactor.Harden();
    // The rings, struts and mast come after Harden, which keeps their triangles out of the
    // collision mesh.
    reactor.body.Ring({0, 3.6f, 0}, 2.45f, 0.5f, kSilver).Repeat(3, {0, 2.05f, 0});
    reactor.body.Beam({2.7f, 1, 2.7f}, {1.9f, 8, 1.9f}, 0.55f, kSteel).Around(4);
    reactor.body.Beam({0, 9.8f, 0}, {0, 11.5f, 0}, 0.18f, kSteel).Sphere({0, 11.6f, 0}, 0.5f, team, 6);
    return reactor;
}

Prop WreckedReactor() {
    Prop wreck;
    wreck.body.Lathe({}, {{4.2f, 0}, {4.2f, 1}, {3, 1.6f}}, kCoal).Open(-kUp);
    wreck.body.Dome({1, 1.9f, 0}, {2.7f, 2, 2.7f}, kSteel).Turn(20, 0, -35);
    wreck.Harden().body.Beam({2.7f, 1, 2.7f}, {3.6f, 3.8f, 2.2f}, 0.55f, kInk).Around(3);
    return wreck;
}

Prop Gantry(Tint team) {
    Prop gantry;
    gantry.Block({0, 0.15f, 0}, {9, 0.3f, 9}, kSteel);
    gantry.body.Beam({2.4f, 0, 2.4f}, {2.4f, 13, 2.4f}, 0.45f, team).Around(4);
    // The cross beams are seen but not solid: only the platform and legs were there for Harden.
    gantry.Harden().body.Beam({-2.4f, 4.3f, 2.4f}, {2.4f, 4.3f, 2.4f}, 0.3f, kSnow).Around(4).Repeat(3, {0, 4.3f, 0});
    gantry.trim.Beam({-2.4f, 4.3f, 2.4f}, {2.4f, 8.6f, 2.4f}, 0.18f, kSnow).Around(4).Repeat(2, {0, 4.3f, 0});
    return gantry;
}

Model Rocket(Tint team) {
    Model rocket;
    rocket.Lathe({}, {{0.8f, -4}, {1.2f, -3}, {1.2f, 2}}, kSnow).Lathe({}, {{1.2f, 2}, {0.85f, 3.4f}, {0, 4.6f}}, team);
    rocket.Slab({}, {{1, -3.6f}, {2.1f, -4.6f}, {2.1f, -3}, {1, -1.4f}}, 0.15f, team).Around(4);
    return rocket;
}

Prop Cannon(Tint team) {
    Prop cannon;
    cannon.body.Cone({}, {0, 1.6f, 0}, 2, kSteel, 8, 1.5f).Open(-kUp).Dome({0, 1.6f, 0}, {1.5f, 1.5f, 1.5f}, team);
    // The barrels end 3.4 forward at height 2.4, which AddCannons repeats as its bullet offsets.
    cannon.Harden().body.Cylinder({0.4f, 2.2f, 0.8f}, {0.4f, 2.4f, 3.4f}, 0.2f, kCoal, 6).Mirror();
    return cannon;
}

Prop Gate(Tint team) {
    Prop gate;
    gate.Block({0, 1.95f, 0}, {12, 3.9f, 0.7f}, kIron);
    gate.body.Box({-4.8f, 1.95f, 0}, {1.2f, 3.3f, 0.85f}, team).Repeat(5, {2.4f, 0, 0});
    return gate;
}

Prop Barricade(int layers) {
    Prop barricade;
    // Three layers are centred at 0.3, 0.9 and 1.5 and narrow from 6 to 5.1 and 4.2. Zero leaves
    // just the loose blocks below.
    for (int layer = 0; layer < layers; ++layer)
        barricade.Block({0, 0.3f + 0.6f * float(layer), 0}, {6 - 0.9f * float(layer), 0.6f, 0.9f},
                        layer % 2 ? kCoal : kYellow);
    barricade.body.Box({3.2f, 0.08f, 0.9f}, {0.9f, 0.25f, 0.5f}, kCoal).Turn(0, 30, 0).Around(2);
    return barricade;
}

Prop GroundMark(float radius, Tint color) {
    Prop mark;
    mark.needsLevelGround = true;
    mark.body.Lathe({}, {{radius, 0}, {radius - 0.1f, 0.14f}, {radius - 0.5f, 0.14f}, {radius - 0.6f, 0}, {radius, 0}},
                    color, 20);
    // The arrows point inwards and their tips lie at radius - 2, so a radius below 2 would push
    // them past the centre.
    mark.body.Open(-kUp).Face({{-0.5f, 0.12f, radius - 1}, {0.5f, 0.12f, radius - 1}, {0, 0.12f, radius - 2}}, color);
    mark.body.Around(8);
    return mark;
}

} // namespace qv::content::props

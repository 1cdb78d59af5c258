/*
 * Builds the animated flight shown behind a screen, and offers the camera and the clouds it uses
 * to other code. The aircraft stays in one place and merely sways, while islets and clouds slide
 * past below it, which makes it seem to fly. Both hang under parents turned to the same heading,
 * so the scenery passes from nose to tail. The motion comes from the clock, by way of two small
 * components.
 */
#include "content/screens/common/Backdrops.h"

#include "content/models/AircraftModel.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "framework/components/GameCameraFromEditor.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"
#include "rendering/effects/MotionEffects.h"

namespace qv::content {
namespace {

constexpr float kSeaLevel = -70;
constexpr float kFlightHeading = 128;
/// The scenery repeats after this length, so that it can pass by for ever.
constexpr float kSceneryPeriod = 600;

// The position is worked out afresh from the time, so it cannot drift. It runs from 0 to -600 in
// about 27 seconds and then jumps back, unseen because the scenery repeats at that length.
class PassingScenery final : public Component {
    void EachFrame() override {
        constexpr float kSpeed = 22;
        Object().SetLocalPosition(kForward * -Wrap(Time::Now() * kSpeed, kSceneryPeriod));
    }
};

// Overwrites the object's local position and angles each frame, so the aircraft's place and
// heading must be set on its parent. It bobs by .5, pitches by 1 degree and rolls by 4, at three
// different rates.
class SwayInFlight final : public Component {
    void EachFrame() override {
        const float time = Time::Now();
        Object().SetLocalPosition(kUp * std::sin(time * 0.9f) * 0.5f);
        Object().SetLocalEuler({std::sin(time * 0.7f), 0, std::sin(time * 0.5f) * 4});
    }
};

// Three stacked discs, the taller ones narrower, leave rims of shallows and sand around the grass.
void AddIslet(Model& model, vec3 centre, float radius, Random& random) {
    model.Cone(centre, centre + kUp * 0.4f, radius * 1.3f, 0x6FD3E0, 9, radius * 1.28f).Open(-kUp);
    model.Cone(centre, centre + kUp * 2.0f, radius, 0xF1DBA2, 9, radius * 0.9f).Open(-kUp);
    model.Cone(centre, centre + kUp * 4.5f, radius * 0.88f, 0x7DBE55, 9, radius * 0.7f).Open(-kUp);
    for (int i = 0; i < 7; ++i) {
        const vec2 spot = random.InCircle() * radius * 0.55f;
        // The foot is at 4 while the grass reaches 4.5, so nothing hovers. The first spot gets a
        // rock that grows with the islet, the other six get trees of one size.
        const vec3 foot = centre + vec3(spot.x, 4, spot.y);
        if (i == 0)
            model.Cone(foot, foot + kUp * radius * 0.45f, radius * 0.42f, 0x9AA08F, 5).Open(-kUp);
        else
            model.Cone(foot, foot + kUp * 7.0f, 2.6f, 0x3C8C4A, 5).Open(-kUp);
    }
}

void BuildSeaScenery(Model& model) {
    Model stretch;
    // A fixed seed gives the same scenery each time.
    Random random(11);
    for (int column = -2; column <= 2; ++column) {
        for (int row = 0; row < 3; ++row) {
            const auto spot = [&](float height) {
                return vec3((float(column) + random.Range(-0.4f, 0.4f)) * 190, height,
                            (float(row) + random.Value()) * kSceneryPeriod / 3);
            };
            AddIslet(stretch, spot(kSeaLevel), random.Range(18.0f, 44.0f), random);
            AddCloud(stretch, spot(random.Range(-48.0f, -30.0f)), random.Range(26.0f, 46.0f));
        }
    }
    // Copies at -600, 0 and 600 together span -600 to 1200. However far the scenery has slid, the
    // stretch from -600 to 600 stays filled.
    model.Add(stretch, kForward * -kSceneryPeriod).Repeat(3, kForward * kSceneryPeriod);
}

void LightFlight(SceneObject& root) {
    constexpr Color kHaze = Color::Hex(0x9FD2F6);
    // Replaces the whole environment. The fog takes the horizon's colour and closes at 620, before
    // the camera's far clip of 640, so distant things fade out rather than being cut off.
    Environment::Current() = {.ambientSky{0.62f, 0.66f, 0.74f},
                              .ambientEquator{0.62f, 0.64f, 0.72f},
                              .ambientGround{0.5f, 0.56f, 0.66f},
                              .skyZenith = Color::Hex(0x0A4FD0),
                              .skyHorizon = kHaze,
                              .fog = true,
                              .fogColor = kHaze,
                              .fogStart = 160,
                              .fogEnd = 620};
    SceneObject& sun = root.AddChild("Sun");
    sun.SetEuler({48, -25, 0});
    sun.Add<Light>().color = Color::Hex(0xFFF1D6);
    ModelMaterial()->SetVector("_DeadZoneParams", {0, 0, 0, 10000});
}

} // namespace

Camera& AddScreenCamera(SceneObject& parent, float fieldOfView) {
    SceneObject& object = parent.AddChild("Camera");
    object.SetTag(std::string(kMainCameraTag));
    object.Add<SoundListener>();
    object.Add<Utils::GameCameraFromEditor>();
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

// `size` is about the full width: the side domes reach .5 to the right and .51 to the left of the
// centre.
void AddCloud(Model& model, vec3 centre, float size) {
    model.Dome(centre, vec3(0.3f, 0.22f, 0.24f) * size, kWhite, 7);
    model.Dome(centre + vec3(0.28f, 0, 0.05f) * size, vec3(0.22f, 0.13f, 0.2f) * size, kWhite, 6);
    model.Dome(centre - vec3(0.27f, 0, 0.04f) * size, vec3(0.24f, 0.15f, 0.18f) * size, kWhite, 6);
}

void AddFlightBackdrop(vec2 place) {
    constexpr float kDistance = 60;
    SceneObject& root = SceneObject::Create("Flight");
    LightFlight(root);
    Camera& camera = AddScreenCamera(root, 40);
    camera.Object().SetEuler({9, 0, 0});
    camera.nearClip = 5;
    camera.farClip = 640;

    ShowModel(root.AddChild("Sea"), "FlightSea",
              [](Model& m) { m.Panel({0, kSeaLevel, 320}, {1400, 700}, 0x2F9BD8).Turn(-90, 0, 0); });
    SceneObject& below = root.AddChild("Below", {0, 0, 260});
    below.SetEuler({0, kFlightHeading, 0});
    ShowModel(below.AddChild("Scenery"), "FlightScenery", BuildSeaScenery).Object().Add<PassingScenery>();

    // `place` is measured in the camera's own axes at a depth of 60, so the camera must have its
    // tilt before this line.
    SceneObject& course = root.AddChild("Course", camera.Object().ToWorld(vec3(place, kDistance)));
    course.SetEuler({0, kFlightHeading, 0});
    SceneObject& aircraft = course.AddChild("Aircraft");
    aircraft.Add<SwayInFlight>();
    for (const auto& propeller : BuildAircraft(aircraft).propellers)
        propeller->Add<Utils::ConstRotation>(0.0f, 0.0f, 1300.0f);
}

} // namespace qv::content

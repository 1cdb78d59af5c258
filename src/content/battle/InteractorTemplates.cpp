#include "content/battle/Effects.h"
#include "content/battle/FactoryTables.h"
#include "content/battle/Parts.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/InteractorView.h"
#include "rendering/effects/MotionEffects.h"

namespace qv::content {

using namespace parts;

namespace {

constexpr Color kShieldColor = Color::Hex(0x6FD8FF);

/// Arcs of light that circle the avatar. A closed bubble would fill the view of whoever stands in it.
void AddShieldArcs(SceneObject& root) {
    const MeshPtr mesh =
        SharedMesh("Shield arcs", [] { return ToMesh(Model().Panel({0, 0, 0.72f}, {0.5f, 0.07f}, kWhite).Around(5)); });
    const MaterialPtr material = Material::Transparent(kShieldColor.WithAlpha(0.65f));
    for (const float height : {0.15f, 0.6f, 1.05f}) {
        SceneObject& ring = root.AddChild("Arcs", kUp * height);
        ring.Add<MeshRenderer>(mesh, material).castsShadows = false;
        ring.Add<Utils::ConstRotation>(0.0f, height == 0.6f ? -160.0f : 160.0f, 0.0f);
    }
}

void AddRoots(SceneObject& root) {
    ShowModel(root.AddChild("Roots"), "Roots",
              [](Model& m) { m.Cone({0.55f, 0, 0}, {0.2f, 0.8f, 0.2f}, 0.1f, palette::kForest, 4).Around(7); });
}

// clang-format off
void AddAura(SceneObject& root, Color color, MeshPtr mesh = {}) {
    AddEmitter(root, {.loop = true, .rate = 8, .shape = EmissionShape::Ring, .radius = 0.55f, .lifetime = 0.9f,
                      .speed = {1.2f, 1.8f}, .size = mesh ? 0.18f : 0.07f, .color = color, .worldSpace = false,
                      .look = ParticleLook::Disc, .streak = 0.15f, .mesh = mesh}, kUp * 0.2f).maxDistance = 50;
}

void AddMending(SceneObject& root) {
    AddAura(root, kHealColor, CrossMesh());
}

struct InteractorRow {
    int id;
    const char* name;
    InteractorView& (*add)(SceneObject&);
    /// Shown once as it is attached.
    std::optional<Effect> opening;
    /// Shown for as long as it lasts.
    void (*dress)(SceneObject&);
};

template <class View = InteractorView>
InteractorView& AddView(SceneObject& root) {
    return root.Add<View>();
}

// Plain damage, row 1, shows through the hit effects alone.
const InteractorRow kInteractors[] = {
    {2,  "Shield",      AddView<ShieldInteractorView>,      {},              [](SceneObject& o) { AddShieldArcs(o); AddOpeningSound(o, SoundId::Shield, 25); }},
    {3,  "Speed",       AddView<InteractorModuleMoveSpeed>, {},              [](SceneObject& o) { AddAura(o, palette::kIce); }},
    {4,  "Health",      AddView,                            Effect::Heal,    nullptr},
    {5,  "Revival",     AddView,                            Effect::Sparkle, nullptr},
    {6,  "Fury",        AddView,                            {},              [](SceneObject& o) { AddAura(o, palette::kRed); }},
    {7,  "Healing",     AddView,                            {},              AddMending},
    {8,  "Burning",     AddView,                            {},              [](SceneObject& o) { AddFire(o.AddChild("Flames", kUp * 0.5f), 0.9f); }},
    {9,  "Rooted",      AddView,                            {},              AddRoots},
    {10, "Leap",        AddView<InteractorJump>,            Effect::Dust,    nullptr},
    {11, "Repair",      AddView<InteractorModuleRepair>,    {},              AddMending},
    {12, "Reload",      AddView,                            {},              [](SceneObject& o) { AddAura(o, palette::kYellow); }},
    {13, "Vigour",      AddView,                            Effect::Heal,    nullptr},
    {14, "Body armour", AddView,                            Effect::Sparkle, nullptr},
    {15, "Head armour", AddView,                            Effect::Sparkle, nullptr},
    {16, "Drop signal", AddView,                            {},              [](SceneObject& o) { AddSmoke(o, 0.6f, palette::kRed); }},
};
// clang-format on

void BuildInteractor(SceneObject& root, const InteractorRow& row) {
    InteractorView& view = row.add(root);
    if (row.opening)
        view.m_effect = EffectTemplate(*row.opening);
    if (row.dress)
        row.dress(root);
}

} // namespace

void AddInteractorTable(Factory& factory) {
    for (const InteractorRow& row : kInteractors)
        EntryFor(factory.m_interactors, row.id) = {row.name, [&row](SceneObject& root) { BuildInteractor(root, row); }};
    factory.m_respShieldEffect = {"Respawn shield", AddShieldArcs};
}

} // namespace qv::content

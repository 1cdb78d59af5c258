/*
 * Fills the factory's table of interactors, the lasting or momentary states an avatar can be in,
 * and sets its respawn shield. Each row of kInteractors names a view class, an optional effect to
 * open with and an optional function that dresses the root. AddInteractorTable turns the rows into
 * templates, and BuildInteractor runs later, when a template is built, to put the pieces together.
 */
#include "content/battle/Effects.h"
#include "content/battle/FactoryTables.h"
#include "content/battle/Parts.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/InteractorView.h"

namespace qv::content {

using namespace parts;

namespace {

constexpr Color kShieldColor = Color::Hex(0x6FD8FF);

MeshPtr MakeShieldMesh() {
    constexpr float kRadius = 0.75f;
    constexpr float kHeight = 1.5f;
    MeshData data = ToMeshData(Model().Cylinder({}, kUp * kHeight, kRadius, kWhite, 12).Open(kUp).Open(-kUp));
    // The wall's alpha falls evenly with height: 0.45 at the foot, 0.225 at 0.75 and 0 at the top,
    // 1.5. This overwrites the white the cylinder was made with.
    for (Vertex& vertex : data.vertices)
        vertex.color = kShieldColor.WithAlpha(0.45f * (1 - vertex.position.y / kHeight));
    // Appended after the loop so that the ring on the ground keeps its full colour; before it, the
    // ring would be faded with the wall.
    data.Append(ToMeshData(Model().Ring(kUp * 0.04f, kRadius, 0.05f, kShieldColor, 12)), mat4(1));
    return Mesh::Create(std::move(data));
}

/// A wall of light that fades out below the eyes. A closed bubble would tint the whole view of whoever stands in it.
void AddShield(SceneObject& root) {
    root.Add<MeshRenderer>(SharedMesh("Shield", MakeShieldMesh), Material::Transparent()).castsShadows = false;
}

void AddRoots(SceneObject& root) {
    // Each root starts 0.55 out on the ground and leans inwards as it rises to 0.8, so together
    // they close around the legs.
    ShowModel(root.AddChild("Roots"), "Roots",
              [](Model& m) { m.Cone({0.55f, 0, 0}, {0.2f, 0.8f, 0.2f}, 0.1f, palette::kForest, 4).Around(7); });
}

// clang-format off
void AddAura(SceneObject& root, Color color, MeshPtr mesh = {}) {
    // Without a mesh the particles are thin streaks of 0.1; with one they are larger, 0.24, so
    // that its shape can be made out. They are not in world space and so move along with the
    // avatar.
    AddEmitter(root, {.loop = true, .rate = 12, .shape = EmissionShape::Ring, .radius = 0.55f, .lifetime = 0.9f,
                      .speed = {1.2f, 1.8f}, .size = mesh ? 0.24f : 0.1f, .color = color, .worldSpace = false,
                      .look = ParticleLook::Disc, .streak = 0.15f, .mesh = mesh}, kUp * 0.2f).maxDistance = 50;
}

// A function of its own because a row's `dress` takes only the root, while AddAura needs a colour
// and a mesh too.
void AddMending(SceneObject& root) {
    AddAura(root, kHealColor, CrossMesh());
}

struct InteractorRow {
    // The index in the factory's table, so it must not be negative or used twice: a later row
    // would replace the earlier one.
    int id;
    const char* name;
    // Returns the base class, so that BuildInteractor can set m_effect whatever view was added.
    InteractorView& (*add)(SceneObject&);
    /// Shown once as it is attached.
    std::optional<Effect> opening;
    /// Shown for as long as it lasts.
    void (*dress)(SceneObject&);
};

// The default argument lets a row write plain AddView for an interactor that needs no class of its
// own.
template <class View = InteractorView>
InteractorView& AddView(SceneObject& root) {
    return root.Add<View>();
}

// Plain damage, row 1, shows through the hit effects alone.
const InteractorRow kInteractors[] = {
    {2,  "Shield",      AddView<ShieldInteractorView>,      {},              [](SceneObject& o) { AddShield(o); AddOpeningSound(o, SoundId::Shield, 25); }},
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
    // Both extras are optional: an empty `opening` leaves m_effect as it was, and a null `dress`
    // adds nothing.
    if (row.opening)
        view.m_effect = EffectTemplate(*row.opening);
    if (row.dress)
        row.dress(root);
}

} // namespace

// The builders keep references to the rows, which stay valid because kInteractors lasts as long as
// the program. Ids are used as indices: the first row, 2, grows an empty table to three entries,
// and entries 0 and 1 are left without a template from here.
void AddInteractorTable(Factory& factory) {
    for (const InteractorRow& row : kInteractors)
        EntryFor(factory.m_interactors, row.id) = {row.name, [&row](SceneObject& root) { BuildInteractor(root, row); }};
    // The same wall of light as interactor 2, but without its sound.
    factory.m_respShieldEffect = {"Respawn shield", AddShield};
}

} // namespace qv::content

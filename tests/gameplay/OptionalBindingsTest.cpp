/*
 * Checks that components whose optional fields are left unset still wire without an error and do
 * without the feature. Rows of one table drive a single parameterised test: wire adds the
 * incomplete component while Enter builds the level, and play then provokes the behaviour that
 * would have used the field. Handles in the fixture carry a component from wire to play. After
 * play the test requires an empty binding report and an empty error log.
 */
#include "content/battle/Effects.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/WeaponController.h"
#include "gameplay/weapons/WeaponView.h"
#include "netclient/world/LevelProps.h"
#include "netclient/world/MatchObjects.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Bindings.h"
#include "rendering/shadows/CameraShadows.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

namespace Types = MMO::Common::World::SceneObjectTypes;
using MMO::Server::World::Objects::BonusGenerator;
using Net::World::Objects::Destroyable;

constexpr int kObjectId = 7;
constexpr int kRifle = 14;

// Declared ahead because Absent takes the fixture by reference while the fixture derives from
// WithParamInterface<Absent>.
class OptionalBindingsTest;

/// A component that content wires without one of its optional fields, and what it does without it.
struct Absent {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts there.
    const char* name;
    /// Runs while the level is built, as content would.
    void (*wire)(OptionalBindingsTest&, SceneObject& level);
    void (*play)(OptionalBindingsTest&);
};

class OptionalBindingsTest : public BattleTest, public testing::WithParamInterface<Absent> {
public:
    OptionalBindingsTest() {
        // Only stored here; it runs when Enter builds the level, so wire finds a GameRules object
        // to hang its own objects on.
        furnish = [this](GameRules& rules) { GetParam().wire(*this, rules.Object()); };
    }

    SceneObject& AddSceneObject(SceneObject& level, const char* name) {
        SceneObject& object = level.AddChild(name);
        // The server's messages in play address the object by this same id, so a row puts at most
        // one such object in the level.
        object.Add<Net::World::Objects::UniqueId>(kObjectId);
        return object;
    }

    Handle<Destroyable> destroyable;
    Handle<BonusGenerator> generator;
    Handle<CameraShadows> shadows;
};

const Absent kAbsent[] = {
    {"DestroyableWithoutDamageEffect",
     [](OptionalBindingsTest& test, SceneObject& level) {
         test.destroyable = test.AddSceneObject(level, "Tower").Add<Destroyable>();
         test.destroyable->m_eDamageAnimMode = Destroyable::EDamageAnimMode::UNDERGROUND;
         test.destroyable->m_destroyEffect = content::EffectTemplate(content::Effect::Explosion);
     },
     [](OptionalBindingsTest& test) {
         test.Skip(6);
         // Two values in turn, 80 and then 40, each played out so that the component meets them as
         // separate changes.
         for (const int hp : {80, 40}) {
             test.server.SetSceneProperties(kObjectId, {{"hp", hp}});
             test.Play(0.1);
         }
         EXPECT_EQ(test.destroyable->hp, 40);
         EXPECT_EQ(test.destroyable->Object().Position().y, 0) << "only a damage effect lets it sink";
     }},
    {"DestroyableWithoutDestroyEffect",
     [](OptionalBindingsTest& test, SceneObject& level) {
         test.destroyable = test.AddSceneObject(level, "Wall").Add<Destroyable>();
         test.destroyable->m_damageEffect = content::EffectTemplate(content::Effect::Rubble);
         // An empty template is enough, since the test looks for the ruin by name; it must appear
         // although no destroy effect is set.
         test.destroyable->m_replaceObject = {"Ruin", [](SceneObject&) {}};
     },
     [](OptionalBindingsTest& test) {
         test.Skip(6);
         test.server.SendSceneEvent(kObjectId, int(Types::Destroyable::Events::ON_DEATH));
         test.Play(0.1);
         EXPECT_FALSE(test.destroyable->Enabled());
         EXPECT_TRUE(SceneObject::Find("Ruin"));
     }},
    {"GeneratorWithoutView",
     [](OptionalBindingsTest& test, SceneObject& level) {
         test.generator = test.AddSceneObject(level, "Generator").Add<BonusGenerator>();
     },
     [](OptionalBindingsTest& test) {
         int raised = 0;
         // Subscribed before the properties are sent; a later listener would miss the event and
         // leave the zero below meaningless.
         test.generator->onChangeBonus.Add([&](int) { ++raised; });
         test.server.SetSceneProperties(kObjectId, {{"bonusId", 3}, {"haveBonus", true}});
         test.Play(0.1);
         EXPECT_EQ(test.generator->bonusId, 3);
         EXPECT_EQ(raised, 0) << "the change of bonus is raised only when there is a view";
         EXPECT_THAT(test.generator->Object().GetAllInChildren<WeaponView>(), testing::IsEmpty());
     }},
    {"CameraShadowsWithoutCollector",
     [](OptionalBindingsTest& test, SceneObject&) {
         SceneObject& camera = SceneObject::Create("Shadowed camera");
         // Out of the way of the shadows that the level hands to the player's camera.
         camera.Add<Camera>().orthographic = true;
         test.shadows = camera.Add<CameraShadows>();
     },
     [](OptionalBindingsTest& test) {
         test.Play(0.5);
         // Switching the object off and on takes the component through its disable and enable
         // steps as well, still without a collector.
         test.shadows->Object().SetActive(false);
         test.shadows->Object().SetActive(true);
         test.Play(0.1);
         EXPECT_EQ(test.shadows->Controller(), nullptr);
     }},
    {"WeaponWithoutModel",
     [](OptionalBindingsTest&, SceneObject&) {
         Factory& factory = Factory::Instance();
         const Core::Weapon::WeaponController& rifle = factory.m_weapons.at(kRifle).Prototype();
         // The icon and sound are copied into the captures before the assignment replaces the
         // template, because rifle refers to the prototype of the old one.
         factory.m_weapons[kRifle] = {"Bare rifle",
                                      [icon = rifle.m_icon, sound = rifle.m_equippedSound](SceneObject& root) {
                                          auto& weapon = root.Add<Core::Weapon::WeaponController>();
                                          weapon.m_icon = icon;
                                          weapon.m_equippedSound = sound;
                                          weapon.m_equippedSoundSource = root.Add<SoundSource>();
                                      }};
     },
     [](OptionalBindingsTest& test) {
         Core::Weapon::WeaponController& weapon = test.Wield(kRifle);
         EXPECT_EQ(test.Me().ActiveWeapon(), &weapon);
         EXPECT_EQ(weapon.View(), nullptr);
         // Without a model there is no view to take a muzzle from, so bullets start from the
         // weapon's own object.
         EXPECT_EQ(&weapon.BulletSpawnPoint(), &weapon.Object());
         EXPECT_EQ(Factory::Instance().InstanceWeaponView(kRifle, weapon.Object()), nullptr);
     }},
};

// Each is wired inside the level's builder, where the required fields are checked; an error line fails the test.
TEST_P(OptionalBindingsTest, AComponentWithoutAnOptionalFieldIsWiredWithoutAnErrorAndGoesWithoutIt) {
    Enter();
    GetParam().play(*this);
    EXPECT_THAT(BindingCheck::Reported(), testing::IsEmpty());
    EXPECT_EQ(log.Errors(), "");
}

// The row's name replaces the default numeric suffix.
INSTANTIATE_TEST_SUITE_P(Fields, OptionalBindingsTest, testing::ValuesIn(kAbsent),
                         [](const testing::TestParamInfo<Absent>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv

/*
 * Drives scene objects the way the game server does: property tables and object events go in
 * through Receive, and the outcome is read from the objects' fields, from the lines in heard and
 * from the recorded effect names. Most tests place objects first, then call StartLevel, which adds
 * the rules as object 1 and runs a step, and only then address the objects by id; that is why the
 * ids given here start at 2. Several results depend on the clock, so the order of Advance and
 * Replicate calls is part of what is tested.
 */
#include "NetGameTest.h"
#include "netclient/world/IPoolObjectsFactory.h"
#include "netclient/world/LevelProps.h"
#include "netclient/world/Markers.h"
#include "netclient/world/MatchObjects.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/particles/ParticleEmitter.h"
#include "staticdb/BonusDb.h"

#include <set>

namespace qv::MMO::Client {
namespace {

using namespace World::Objects;
using namespace Server::World::Objects;
using Common::ItemCustomProperties;
using testing::ElementsAre;
using testing::IsEmpty;

// The builder does nothing, so an object made from this template is recognised by its name alone,
// either in effects or through SceneObject::Find.
Template<> Prop(const std::string& name) {
    return {name, [](SceneObject&) {}};
}

class SceneObjects : public InWorldTest, public World::IPoolObjectsFactory {
public:
    // The fixture is its own effect factory, so effects requested from the pool end up in
    // SpawnEffect below.
    SceneObjects() { game->SetPoolObjectsFactory(this); }

    // The event's second property set stays empty, so whatever changes on the object comes from
    // the given table.
    void Replicate(int id, const Hashtable& table) {
        Receive(Events::SceneObjectReplication(id, ItemCustomProperties(table), ItemCustomProperties()));
    }
    void SendEvent(int id, int eventId, const Hashtable& parameters = {}) {
        Receive(Events::SceneObjectEvent(id, eventId, ItemCustomProperties(parameters)));
    }
    // Only the name is kept. With null returned, a pooled effect leaves no object in the scene,
    // unlike the templates that tests look up with SceneObject::Find.
    SceneObject* SpawnEffect(const AnyTemplate& effect, vec3, quat, float) override {
        effects.push_back(effect.Name());
        return nullptr;
    }

    std::vector<std::string> effects;
};

TEST_F(SceneObjects, ReplicationWritesFieldsByNameAndType) {
    // Both messages belong to the loop over bad tables at the end; the well-formed tables before
    // it must log no error.
    log.ExpectMatching("The property (radius|\\$enabled) takes no value of type 'int'");
    log.Expect("The record holds a number that is not finite");
    auto& replaced = Place<PlayerSpawnPoint>(2);
    // Takes the same id 2 as its parent. The checks below show that replication to 2 then reaches
    // the cannon and leaves the parent's teamId at 0.
    auto& cannon = Place<StaticCannon>(2, {}, &replaced.Object());
    auto& trigger = Place<ActivationTrigger>(3);
    trigger.Object().SetActive(false);
    StartLevel();
    // Both holders of id 2 are announced but the trigger is not, because its object is inactive.
    // It is registered all the same, as the table sent to 3 shows.
    EXPECT_THAT(heard.lines,
                testing::UnorderedElementsAre("object PlayerSpawnPoint", "object StaticCannon", "object CTF"));

    // A key without a matching field is passed over and the rest of the table still applies:
    // radius and teamId are written although "unknown" comes with them.
    Replicate(2, {{"unknown", 1.0f}, {"radius", 2.5f}, {"teamId", 2}});
    Replicate(3, {{"activationRule", 1}, {"bound", Common::Vec3(1, 2, 3)}, {"$enabled", true}});
    // No object has the id 99 or -1. Such tables are dropped without an error in the log.
    Replicate(99, {{"teamId", 5}});
    Replicate(-1, {{"teamId", 5}});
    EXPECT_EQ(std::tuple(cannon.radius, cannon.teamId, replaced.teamId), std::tuple(2.5f, 2, 0));
    EXPECT_EQ(std::tuple(int(trigger.activationRule), trigger.bound.z, trigger.Enabled()), std::tuple(1, 3, true));
    EXPECT_EQ(cannon.GetProperty("radius"), PropertyValue(2.5f));
    EXPECT_EQ(cannon.GetProperty("unknown"), PropertyValue());
    EXPECT_EQ(log.Errors(), "");

    // An int is not converted to the float radius or to the bool $enabled. The third table pairs a
    // good radius of 7 with a NaN; the radius staying at 2.5 shows that one bad number rejects the
    // whole table.
    for (const Hashtable& bad : {Hashtable{{"radius", 7}}, Hashtable{{"$enabled", 0}},
                                 Hashtable{{"radius", 7.0f}, {"bulletSpawnOffsetX", NAN}}}) {
        log.Clear();
        Replicate(2, bad);
        EXPECT_NE(log.Errors(), "");
        EXPECT_EQ(std::pair(cannon.radius, cannon.Enabled()), std::pair(2.5f, true));
    }
}

TEST_F(SceneObjects, AnInteractorAttachesOnceToTheFirstKnownAvatar) {
    StartLevel();
    AddAvatar(2);
    std::vector<std::string> seen;
    // Both avatars write to one list, so the final check also covers which avatar was chosen and
    // in what order things happened.
    for (const int id : {kPlayer, 2}) {
        AvatarOf(id).AddInteractor.Add([&](Item& item, int kind, int instance) {
            seen.push_back(fmt::format("{} gets {} as {}", item.Id(), kind, instance));
        });
        AvatarOf(id).RemoveInteractor.Add(
            [&](Item& item, int instance) { seen.push_back(fmt::format("{} loses {}", item.Id(), instance)); });
    }
    // No avatar has the id 77, so the next candidate, 2, gets the interactor and the player after
    // it gets nothing.
    Receive(Events::CreateInteractor(4, 50, std::vector{77, 2, kPlayer}));
    // Instance 51 was not created, so its removal is not reported to either avatar.
    Receive(Events::DestroyInteractor(51));
    Receive(Events::DestroyInteractor(50));
    // Instance 50 has been used before. Creating it again attaches nothing, even though it has
    // been destroyed in between.
    Receive(Events::CreateInteractor(4, 50, std::vector{kPlayer}));
    EXPECT_THAT(seen, ElementsAre("2 gets 4 as 50", "2 loses 50"));
}

TEST_F(SceneObjects, TheDescriptionNumbersTheObjectsAndListsTheirFields) {
    // Logged by the second Save at the end, once the rules are gone.
    log.Expect("Cant find rules object!");
    auto& base = Place<Destroyable>(40, {1, 2, 3});
    base.Object().SetStatic(true);
    Place<BigRoket>(41, {}, &base.Object()).targetObject = base;
    Place<BigRoket>(42).Object().SetActive(false);
    auto& scene = StartLevel();

    const auto described = scene.ToSerialize().value();
    ASSERT_EQ(described.objects.size(), 4u);
    const auto& objects = described.objects;
    // The description uses numbers of its own, starting at 1, in place of the ids 40 to 42 and 1:
    // the three placed objects get 1 to 3 and the rules, placed last by StartLevel, get 4.
    EXPECT_EQ(described.rulesObjectId, 4);
    // The base has no parent, which is written as -1, and being static it is described as not
    // updatable.
    EXPECT_EQ(std::tuple(objects[0].type, objects[0].pos.y, objects[0].parentId, objects[0].updatable),
              std::tuple("Destroyable", 2, -1, false));
    EXPECT_EQ(objects[0].properties.at(1).name, "hpMax");
    EXPECT_EQ(std::pair(objects[1].parentId, objects[2].enabled), std::pair(1, false));
    // A reference to another object is written as that object's number in the description, here 1
    // for the base. The unset target of the second rocket becomes -1.
    EXPECT_EQ(objects[1].properties.at(0).value, PropertyValue(Common::World::SceneObjectId{1}));
    EXPECT_EQ(objects[2].properties.at(0).value, PropertyValue(Common::World::SceneObjectId{-1}));

    const auto file = dataFolder.Path() / "level.xml";
    EXPECT_TRUE(scene.Save(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // A level without rules cannot be described, so Save reports failure.
    scene.m_rules = nullptr;
    EXPECT_FALSE(scene.Save(file));
}

TEST_F(SceneObjects, EachModeReportsItsOwnRuleEvents) {
    // A second rules object beside the CTF one that StartLevel adds as object 1, so both modes
    // receive the same messages in one scene.
    Place<World::Rules::Domination>(2);
    StartLevel();
    const auto play = [&](int id) {
        // Discards what was heard earlier, so that the returned lines come from this round alone.
        heard.Take();
        SendEvent(id, 0, {{"target", "Bob"}});
        SendEvent(id, 1, {{"timer", 60}});
        SendEvent(id, 3, {{"alive", 5}});
        Replicate(id, {{"scoreTeam1", 20}});
        return heard.Take();
    };
    // Event 0 gives a kill line in both modes, but CTF also passes it on as a rule event. Event 3
    // is reported by CTF only, and the change of scoreTeam1 by Domination only.
    EXPECT_THAT(play(1), ElementsAre("kill >Bob", "rule 0 with 1", "rule 1 with 1", "rule 3 with 1"));
    EXPECT_THAT(play(2), ElementsAre("kill >Bob", "rule 1 with 1", "scoreTeam1=20"));
}

TEST_F(SceneObjects, TheFinalTableHoldsTheAvatarsThatAreStillThere) {
    // Comes from the second result below, whose m_arDeath lacks the player's entry.
    log.Expect("The dictionary has no key 1");
    StartLevel<World::Rules::Domination>();
    SetProperties(kPlayer, 0, {{"name", "Ann"}, {"team", 2}});
    heard.Take();
    using Scores = Dictionary<int, int>;
    // Player 77 has a score but no avatar, and is left out of the table although the other
    // dictionaries have no entry for it either.
    Events::GameEnd end(2, Scores{{77, 1}, {kPlayer, 30}}, Scores{{kPlayer, 4}}, Scores{{kPlayer, 5}},
                        Scores{{kPlayer, 60}}, std::nullopt);
    Receive(end);
    EXPECT_THAT(heard.Take(), ElementsAre("end 2"));
    EXPECT_THAT(heard.players, ElementsAre(World::Rules::PlayerInfo{kPlayer, "Ann", 4, 5, 30, 2, 60}));

    // A missing entry for a player who is present spoils the whole result: an error is logged and
    // not even the "end" line is heard.
    end.m_arDeath = Scores();
    Receive(end);
    EXPECT_THAT(heard.lines, IsEmpty());
    EXPECT_NE(log.Errors(), "");
}

TEST_F(SceneObjects, ADestroyableShowsItsDamageAndSkipsEffectsInTheInitialState) {
    auto& wall = Place<Destroyable>(2, {5, 0, 0});
    wall.m_eDamageAnimMode = Destroyable::EDamageAnimMode::FRAMES;
    wall.m_hpFrames = {wall.Object().AddChild("0"), wall.Object().AddChild("1")};
    wall.m_destroyEffect = Prop("Blast");
    wall.m_replaceObject = Prop("Ruin");
    auto& tower = Place<Destroyable>(3);
    tower.m_eDamageAnimMode = Destroyable::EDamageAnimMode::UNDERGROUND;
    // Both objects get the same damage effect, so a single "Dust" in the list below means that
    // only one hit was shown.
    wall.m_damageEffect = tower.m_damageEffect = Prop("Dust");
    StartLevel();

    // Stays just inside the first five seconds, in which changes of hp count as the initial state.
    // The frames follow them, but no effect is spawned.
    Advance(4.9);
    for (const int hp : {1, 2, -1})
        Replicate(2, {{"hp", hp}});
    // The last value was -1, yet frame 1 is still the one showing: a value below zero does not
    // switch back to frame 0.
    EXPECT_EQ(std::pair(wall.m_hpFrames[0]->IsActive(), wall.m_hpFrames[1]->IsActive()), std::pair(false, true));
    EXPECT_THAT(effects, IsEmpty());

    // Brings the time to about 5.1 seconds, after which damage does spawn its effect.
    Advance(0.2);
    Replicate(3, {{"hp", 9}, {"teamId", 1}});
    // In UNDERGROUND mode damage shows as depth: the tower was placed at height 0 and at hp 9
    // stands 1.3 below it.
    EXPECT_FLOAT_EQ(tower.Pos().y, -1.3f);
    SendEvent(2, 0);
    Replicate(2, {{"$enabled", false}});
    EXPECT_THAT(effects, ElementsAre("Dust", "Blast"));
    EXPECT_FALSE(wall.Enabled());
    ASSERT_TRUE(SceneObject::Find("Ruin"));
    // The replacement appears where the wall stands, at x 5.
    EXPECT_EQ(SceneObject::Find("Ruin")->Position().x, 5);

    // Enabling the wall again takes its ruin away; the check follows a step.
    Replicate(2, {{"$enabled", true}});
    Step();
    EXPECT_FALSE(SceneObject::Find("Ruin"));
}

TEST_F(SceneObjects, ARocketArcsToItsTargetAndExplodesThere) {
    auto& rocket = Place<BigRoket>(2, {0, 4, 0});
    rocket.targetObject = Place<PlayerSpawnPoint>(3, {100, 0, 40});
    rocket.explosionEffect = Prop("Blast");
    rocket.Object().SetActive(false);
    StartLevel();
    // The rocket is still inactive here. Its flight is timed from the moment it is enabled, so
    // these three seconds must not shorten it.
    Advance(3);

    Replicate(2, {{"$enabled", true}});
    Advance(5);
    // Half of the ten seconds of flight: x and z are halfway to the target, and the height is the
    // launch height 4 plus an arc of 5.
    EXPECT_LT(glm::distance(rocket.Object().Position(), vec3(50, 9, 20)), 0.01f);
    Advance(5);
    Replicate(2, {{"$enabled", false}});
    ASSERT_TRUE(SceneObject::Find("Blast"));
    // The blast has the target's x and z but the launch height 4, not the target's height 0.
    EXPECT_LT(glm::distance(SceneObject::Find("Blast")->Position(), vec3(100, 4, 40)), 0.01f);
    // Disabling also puts the rocket back at its launch position.
    EXPECT_EQ(rocket.Object().Position(), vec3(0, 4, 0));
    Advance(10.1);
    EXPECT_FALSE(SceneObject::Find("Blast"));
}

TEST_F(SceneObjects, EachAirDropLeavesAnAnimatedView) {
    auto& spawn = Place<AirDropSpawn>(2, {3, 0, 0});
    spawn.m_dropViewPref = {"Drop", [](SceneObject& root) {
                                // An offset that the spawn has to override: the finished view is
                                // expected at (3, 0, 0), not 9 above it.
                                root.SetLocalPosition({0, 9, 0});
                                root.Add<Animator>().SetGraph(std::make_shared<AnimationGraph>(
                                    AnimationGraph{{AnimationLayer{{AnimationState{"airdrop"}}}}}));
                            }};
    StartLevel();
    for (const int eventId : {0, 1, 0})
        SendEvent(2, eventId);
    // Three events leave two views, as event 1 creates none. The first view stays when the second
    // arrives.
    ASSERT_EQ(spawn.Object().Children().size(), 2u);
    EXPECT_EQ(spawn.Object().Children()[1]->Position(), vec3(3, 0, 0));
    EXPECT_EQ(spawn.Object().Children()[1]->Get<Animator>()->CurrentState(), "airdrop");
}

TEST_F(SceneObjects, AGeneratorShowsItsBonusAndDrawsFromItsTier) {
    using StaticData::Bonuses::EBonusType;
    auto& generator = Place<BonusGenerator>(2);
    generator.m_view = generator.Object().AddChild("View");
    int shown = -1;
    generator.onChangeBonus.Add([&](int bonusId) { shown = bonusId; });
    StartLevel();
    Replicate(2, {{"bonusId", 6}, {"haveBonus", false}});
    EXPECT_EQ(std::pair(shown, generator.m_view->IsActive()), std::pair(6, false));

    const auto draws = [&](EBonusType tier) {
        generator.bonusType = int(tier);
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            // Cleared before each draw, so that -1 afterwards means nothing was drawn and an
            // earlier bonus cannot be counted twice.
            generator.bonusId = -1;
            generator.GenRandomBonus();
            drawn.insert(generator.bonusId);
        }
        return drawn;
    };
    // The lists are replaced with known ones, so the expected sets do not depend on the design
    // data.
    auto& tiers = StaticData::Bonuses::BonusDb::Instance().m_type2bouse;
    tiers[EBonusType::LOW] = tiers[EBonusType::EPIC] = {3, 8};
    tiers[EBonusType::MEDIUM] = {};
    EXPECT_THAT(draws(EBonusType::LOW), ElementsAre(3, 8));
    // An EPIC draw can also come up empty, while LOW, with the same list, does not. With 200 draws
    // a missing outcome is practically impossible if the chances are anywhere near even.
    EXPECT_THAT(draws(EBonusType::EPIC), ElementsAre(-1, 3, 8));
    // An empty list and a tier without a list both leave the generator with no bonus.
    EXPECT_THAT(draws(EBonusType::MEDIUM), ElementsAre(-1));
    EXPECT_THAT(draws(EBonusType(99)), ElementsAre(-1));
}

TEST_F(SceneObjects, ACapturePointTakesTheColourOfItsOwner) {
    auto& point = Place<DominationPoint>(2);
    point.m_initPoint = point.Object().AddChild("Neutral");
    point.m_frendPoint = point.Object().AddChild("Friend");
    point.m_enamyPoint = point.Object().AddChild("Enemy");
    point.m_captureState = point.Object().AddChild("Capture");
    auto& mesh = point.Object().AddChild("Mesh").Add<MeshRenderer>();
    // Placed below the mesh to check that emitters there take the colour too, at the fixed alpha
    // 0.15.
    auto& sparks = mesh.Object().AddChild("Sparks").Add<ParticleEmitter>();
    StartLevel();
    // Exactly the given marker may be active; the other two must be hidden.
    const auto expectShown = [&](const Handle<SceneObject>& shown, Color color) {
        for (const auto& marker : {point.m_initPoint, point.m_frendPoint, point.m_enamyPoint})
            EXPECT_EQ(marker->IsActive(), marker == shown) << marker->Name();
        ASSERT_TRUE(mesh.GetMaterial()) << log.Errors();
        EXPECT_EQ(mesh.GetMaterial()->GetColor("_FirstColor"), color);
        EXPECT_EQ(sparks.settings.color, color.WithAlpha(0.15f));
    };

    // The player has no team yet, so a point owned by team 2 counts as the enemy's.
    Replicate(2, {{"teamId", 2}, {"captureProgress", 0.1f}});
    expectShown(point.m_enamyPoint, {1, 0, 0, 1});
    EXPECT_FALSE(point.m_captureState->IsActive());
    // Nothing is replicated to the point here: the player's change of team alone must recolour it.
    SetProperties(kPlayer, 0, {{"team", 2}});
    expectShown(point.m_frendPoint, {0, 1, 0, 1});
    // Progress has to exceed 0.1 for the capture marker to show: 0.1 above left it hidden and 0.11
    // reveals it.
    Replicate(2, {{"teamId", 0}, {"captureProgress", 0.11f}});
    expectShown(point.m_initPoint, {1, 1, 1, 0.15f});
    EXPECT_TRUE(point.m_captureState->IsActive());

    // This second game has no avatar in the world. The property is then set directly on the point,
    // and onChangeTeam must stay silent.
    test::DirectGame notEntered;
    point.onChangeTeam.Add([](int) { ADD_FAILURE() << "raised without a local avatar"; });
    point.SetProperty("teamId", 1);
}

TEST_F(SceneObjects, TheZoneShrinksFromWhereItWasLastDrawn) {
    auto& zone = Place<GameZone>(2);
    zone.m_sceneMaterial = Material::Lit();
    zone.m_view = level.AddChild("Ring").Add<ParticleEmitter>();
    StartLevel();
    const auto drawn = [&] { return zone.m_sceneMaterial->GetVector("_DeadZoneParams"); };

    Replicate(2, {{"radius", 200.0f}, {"centerX", 5.0f}, {"centerY", 7.0f}});
    // centerY is the z coordinate in the world. The ring takes its centre and radius at once,
    // while the drawn radius needs a second to follow.
    EXPECT_EQ(zone.m_view->Object().Position(), vec3(5, 0, 7));
    EXPECT_EQ(zone.m_view->settings.radius, 200);
    Advance(0.5);
    // Halfway through the second: the radius goes from 1000 to 200, and (1000 + 200) / 2 = 600.
    EXPECT_NEAR(drawn().w, 600, 1);
    Replicate(2, {{"radius", 100.0f}});
    Advance(0.5);
    // The new shrink starts from the 600 on screen, so half a second later it is (600 + 100) / 2 =
    // 350. Starting from the previous target of 200 would give 150.
    EXPECT_NEAR(drawn().w, 350, 1);
    Advance(0.6);
    // 1.1 seconds have passed since the last table, so the radius rests exactly on its target.
    EXPECT_EQ(drawn(), vec4(5, 0, 7, 100));

    Replicate(2, {{"$enabled", false}});
    // A disabled zone is drawn around the origin with a radius of 10000.
    EXPECT_EQ(drawn(), vec4(0, 0, 0, 10000));
}

} // namespace
} // namespace qv::MMO::Client

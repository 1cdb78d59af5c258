/*
 * Plays matches on the three levels, first with scripted events for each mode and then with bots
 * up to the result. Join must come after the server's avatars are set up and before scene
 * properties are changed; from then on the tests send state, let time pass and compare gauges,
 * marker places and pixels of the pictures taken. Photograph and PhotographBigMap supply those
 * pictures, OnBigMap turns world places into picture places, and EndWith closes a match.
 */
#include "content/levels/Levels.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/rules/Modes.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Material.h"
#include "support/HudTest.h"
#include "support/PhysicsScene.h"
#include "support/matches/Match.h"
#include "ui/battle/labels/DominationPointView.h"
#include "ui/battle/minimap/Radar.h"
#include "ui/battle/scores/TeamScoreProgressView.h"

namespace qv {
namespace {

namespace levels = content::levels;
using testing::ElementsAre;

/// Whole matches on the real levels.
struct MatchModesTest : HudTest {
    // The lobby is connected first because its account supplies the name. Team and position are
    // set before Enter, so that the player appears with them.
    void Join(std::string_view level, vec3 position, int team = 1) {
        ConnectLobby();
        server.SetProperties(kPlayer, {{"name", lobby.account.name}, {"team", team}});
        server.Teleport(kPlayer, position);
        Enter(level);
    }

    // The vehicleId is the length of the name, which keeps it the same from run to run and
    // different between the names used here: 7 for Kestrel, 4 for Moss. The weapon must be given
    // before it can be made the active one.
    int AddArmed(const std::string& name, vec3 position, int team) {
        const int id = server.AddAvatar(name, position, {{"team", team}, {"vehicleId", int(name.size())}});
        server.GiveWeapon(id, 0, 14);
        server.SetActiveWeapon(id, 14);
        return id;
    }

    /// The window is open only for the picture, which keeps the match fast.
    Bitmap Photograph(std::string_view name) {
        OpenWindow();
        // Frames have to run with the window open for the picture to show the present state. They
        // count as match time, so a Photograph moves the match on by 0.24 seconds.
        Play(0.24);
        Bitmap picture = Shot(name);
        window.reset();
        // A label over someone at the screen's edge may well leave it.
        Rules().m_lablesRoot->SetActive(false);
        EXPECT_EQ(ui.Overflows(), "") << name;
        Rules().m_lablesRoot->SetActive(true);
        return picture;
    }

    // Leaves the map open, since OnBigMap measures the picture on the screen. The caller closes it
    // before going on.
    Bitmap PhotographBigMap(std::string_view name) {
        ui.Press("Minimap");
        Play(0.5);
        return Photograph(name);
    }

    vec2 ScreenPlaceOf(std::string_view query) const { return Handle(ui.Find(query))->Position(); }

    /// Where a place in the world is on the open big map, going by the picture's own corners.
    vec2 OnBigMap(const Rect& area, vec2 ground) const {
        const Rect picture = Part<Widget>("Big map/Picture").ScreenRect();
        // The share of the area becomes the same share of the picture: with an area from 0 to 250
        // and a picture 500 wide and high at (100, 50), the ground place (125, 50) lands at (350,
        // 150).
        return picture.min + (ground - area.min) / area.Size() * picture.Size();
    }

    void EndWith(const test::ScriptedGameServer::Result& result, std::string_view shot) {
        server.SendResult(result);
        Play(1.5);
        EXPECT_TRUE(ui.Shows("Result"));
        EXPECT_FALSE(ui.Shows("Minimap"));
        Photograph(shot);
    }
};

Color32 PixelAt(const Bitmap& picture, vec2 point) {
    return picture.At(int(point.x), int(point.y));
}

TEST_F(MatchModesTest, LastPlayerStandingFromTheFlightToTheResult) {
    using namespace levels::island;
    const int mate = AddArmed("Kestrel", kCentre + vec3(-3, 0, 4), 1);
    const int enemy = AddArmed("Moss", kCentre + vec3(2, 0, 14), 2);
    Join("Island", kCentre);
    server.SendAliveCount(3);
    server.StartFlight({60, 70, 225}, {440, 70, 225});
    ASSERT_TRUE(PlayUntil([&] { return ui.Shows("Leave aircraft"); }));
    Play(3.5);
    Photograph("island-flight");
    ui.Press("Leave aircraft");
    Play(1);
    // Waits until the fall has brought the player near the ground. The teleports that follow then
    // give the fight the same spacing in each run, with the enemy about 13 units from the player.
    ASSERT_TRUE(PlayUntil([&] { return Me().Object().Position().y < 12; }, 40));

    server.Teleport(kPlayer, {224, 0, 206});
    server.Teleport(mate, {221.5f, 0, 214});
    server.Teleport(enemy, {227, 0, 219});
    server.SetSceneProperties(kZone, {{"radius", 110.0f}, {"centerX", 225.0f}, {"centerY", 125.0f}});
    server.SetSceneProperties(kZone, {{"targetRadius", 45.0f}, {"targetCenterX", 240.0f}, {"targetCenterY", 150.0f}});
    server.SendSceneEvent(kFirstAirDrop, 0);
    server.SendTimer(75);
    Wield(14);
    AimAt({227, 1, 219});
    Play(2);
    const auto& zone = *SceneObject::FindComponent<MMO::Server::World::Objects::GameZone>();
    // Packed for the shader as centre x, 0, centre y, radius. The world's z is called centerY in
    // the properties, hence its third place.
    EXPECT_EQ(zone.m_sceneMaterial->GetVector("_DeadZoneParams"), vec4(225, 0, 125, 110));

    server.Hurt(mate, 150, enemy);
    server.ShowEmoji(mate, Factory::Instance().m_emoji.at(0).m_tag);
    server.SendKillNotice("Juniper", "Rook");
    ui.Hold("attack");
    // The shots have to do the killing here; the feed naming the player as "You" proves whose kill
    // it was.
    ASSERT_TRUE(PlayUntil([&] { return ui.Says("You  kills Moss"); }));
    ui.Release();
    EXPECT_THAT(ui.Texts("Labels"), ElementsAre("Kestrel"));
    // The player looks nearly along z from 206, and both zone centres lie at a smaller z, 125 and
    // 150, so the marker must be well below his arrow.
    EXPECT_LT(ScreenPlaceOf("Minimap/Zone").y, ScreenPlaceOf("Minimap/Arrow").y - 80);
    Photograph("island-fight");

    // The two sea spots compared below lie on either side of the zone's radius of 110: (200, 22)
    // is about 106 from the centre (225, 125) and (200, 13) about 115.
    const Bitmap map = PhotographBigMap("island-big-map");
    EXPECT_LT(glm::distance(ScreenPlaceOf("Big map/Player"), OnBigMap(kArea, {224, 206})), 2);
    EXPECT_LT(glm::distance(ScreenPlaceOf("Big map/Safe zone"), OnBigMap(kArea, {240, 150})), 1);
    // Two spots of the same sea, the first inside the zone.
    EXPECT_GT(PixelAt(map, OnBigMap(kArea, {200, 22})).g, PixelAt(map, OnBigMap(kArea, {200, 13})).g + 30);
    ui.Press("Big map/Close");
    EndWith({.kills = 1, .golds = 120, .money = 2, .xp = 60}, "island-result");
}

TEST_F(MatchModesTest, BaseDestructionAsTheBlueTeam) {
    using namespace levels::bases;
    AddArmed("Kestrel", {121, 0, 118}, 2);
    const int enemy = AddArmed("Moss", {125, 0, 95}, 1);
    Join("Bases", {125, 0, 128}, 2);
    const auto& rules = dynamic_cast<Rules::DestroyBase&>(Rules());
    server.SetSceneProperties(kFirstGenerator, {{"bonusId", 0}, {"haveBonus", true}});
    server.SendTimer(280);
    Wield(14);
    AimAt({125, 4, 42});
    Play(5.5);

    // The own base is at the bottom, so the way to the enemy's leads up.
    EXPECT_GT(ScreenPlaceOf("Minimap/Enemy").y, ScreenPlaceOf("Minimap/Friend").y);
    // The enemy's base is towards smaller z, so the markers stack from the top as enemy at 95,
    // friend at 118 and player at 128.
    EXPECT_GT(ScreenPlaceOf("Minimap/Friend").y, ScreenPlaceOf("Minimap/Me").y);
    // 4000 fills 0.4, so a full base has 10000. Damage to the enemy's base must leave the alarm
    // silent.
    server.SetSceneProperties(kRedBase, {{"hp", 4000}});
    Play(0.2);
    EXPECT_FLOAT_EQ(rules.m_redFlagHpView->FillAmount(), 0.4f);
    EXPECT_FALSE(rules.m_audioBaseAttaked->IsPlaying());

    server.SetSceneProperties(kFirstRocket + 1, {{"$enabled", true}});
    server.SetSceneProperties(kBlueBase, {{"hp", 7500}});
    server.SendKillNotice("Moss", "Juniper");
    // A hit on the own base sounds the alarm and tints its gauge, which is looked at after just
    // 0.06 seconds.
    Play(0.06);
    EXPECT_FLOAT_EQ(rules.m_blueFlagHpView->FillAmount(), 0.75f);
    EXPECT_TRUE(rules.m_audioBaseAttaked->IsPlaying());
    EXPECT_NE(rules.m_blueFlagHpView->GetColor(), kWhite);
    Photograph("bases-alarm");

    server.Kill(enemy, kPlayer);
    const Bitmap map = PhotographBigMap("bases-big-map");
    EXPECT_FALSE(ui.Shows("Minimap/Enemy"));
    // Sampled 6.5 units beside the base's middle line. Comparing channels, and not exact colours,
    // leaves room for whatever is blended into the picture.
    const Color32 own = PixelAt(map, OnBigMap(kArea, {125 + 6.5f, 208}));
    const Color32 other = PixelAt(map, OnBigMap(kArea, {125 + 6.5f, 42}));
    EXPECT_TRUE(own.b > own.r && other.r > other.b);
    ui.Press("Big map/Close");

    server.SetSceneProperties(kRedBase, {{"hp", 0}});
    server.SendSceneEvent(kRedBase, 0);
    server.EndMatch(2, 100, 50);
    EndWith({.kills = 1, .golds = 100, .xp = 50}, "bases-result");
}

TEST_F(MatchModesTest, DominationWithPointsChangingHands) {
    using namespace levels::points;
    const int mate = AddArmed("Kestrel", kCentre + vec3(-2, 0, -2), 2);
    const int enemy = AddArmed("Moss", kCentre + vec3(40, 0, 0), 1);
    Join("Points", kCentre + vec3(3, 0, -9), 2);
    const auto markers = ui.Find("Capture points")->GetAllInChildren<DominationPointView>();
    ASSERT_EQ(ui.TextOf("Capture points"), "A B C");
    // A capture is sent as separate changes: the capturing team, then its progress, and the owner
    // only once the progress is a full 1. Point 1 stops at 0.6 and so gets no new owner, yet its
    // marker takes the colour of the capturing team.
    const auto capture = [&](int point, int team, float progress) {
        server.SetSceneProperties(kFirstPoint + point, {{"captureTeam", team}});
        server.SetSceneProperties(kFirstPoint + point, {{"captureProgress", progress}});
        if (progress == 1)
            server.SetSceneProperties(kFirstPoint + point, {{"teamId", team}});
    };
    capture(0, 2, 1);
    capture(1, 2, 0.6f);
    capture(2, 1, 1);
    server.SetSceneProperties(levels::kRulesId, {{"scoreTeam1", 300}, {"scoreTeam2", 450}});
    server.SendTimer(200);
    server.SendKillNotice("Kestrel", "Rook");
    Wield(14);
    AimAt(kCentre + kUp * 2.0f);
    Play(1);

    EXPECT_EQ(markers[0]->m_progress->GetColor(), markers[0]->m_friendColor);
    EXPECT_EQ(markers[1]->m_progress->GetColor(), markers[1]->m_friendColor);
    EXPECT_FLOAT_EQ(markers[1]->m_progress->FillAmount(), 0.6f);
    EXPECT_EQ(markers[2]->m_progress->GetColor(), markers[2]->m_enamyColor);
    // The own score comes first, and the player is in team 2: 450 before 300.
    EXPECT_EQ(ui.TextOf("Team scores"), "450 300");
    EXPECT_LT(ScreenPlaceOf("Labels/A").x, ScreenPlaceOf("Labels/B").x);
    EXPECT_GT(ScreenPlaceOf("Labels/C").x, ScreenPlaceOf("Labels/B").x);
    EXPECT_GT(ScreenPlaceOf("Minimap/Enemy").x, ScreenPlaceOf("Minimap/Arrow").x + 30);
    Photograph("points-capture");

    const Bitmap map = PhotographBigMap("points-big-map");
    const Color32 own = PixelAt(map, OnBigMap(kArea, {56 + 5, 115}));
    const Color32 other = PixelAt(map, OnBigMap(kArea, {175 + 5, 115}));
    EXPECT_TRUE(own.g > 2 * own.r && other.r > 2 * other.g);
    ui.Press("Big map/Close");

    server.SetSceneProperties(levels::kRulesId, {{"maxScore", 500}});
    // The bar's scale does not follow the maxScore of 500, against which 900 would fill it
    // completely: the expected 0.9 is 900 of 1000.
    server.SetSceneProperties(levels::kRulesId, {{"scoreTeam2", 900}});
    server.Kill(enemy, mate);
    ui.Press("Scores");
    Play(0.6);
    EXPECT_FLOAT_EQ(Part<TeamScoreProgressView>("Own score").m_progress->FillAmount(), 0.9f);
    Photograph("points-scoreboard");
    server.EndMatch(2, 100, 50);
    EndWith({.golds = 100, .xp = 50}, "points-result");
}

struct LevelMatchTest : MatchModesTest, testing::WithParamInterface<const char*> {};

TEST_P(LevelMatchTest, TheBotsFightItOutToAResult) {
    int kills = 0;
    // Deaths without a killer are reported with kNobody and do not count as kills.
    server.onKilled.Add([&](int, int killer) { kills += killer != server.kNobody; });
    // The match is scripted before the player joins, so that he comes into one already prepared.
    test::ScriptLevelMatch(server, 50);
    Join(GetParam(), {});
    ASSERT_TRUE(PlayUntil([&] { return kills >= 2; }, 50));
    Photograph(fmt::format("match-{}", GetParam()));
    EXPECT_TRUE(PlayUntil([&] { return ui.Shows("Result"); }, 70));
}

// The level's name becomes the end of the test's name, as in TheBotsFightItOutToAResult/Island, so
// it has to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, LevelMatchTest, testing::Values("Island", "Bases", "Points"),
                         [](const auto& level) { return level.param; });

} // namespace
} // namespace qv

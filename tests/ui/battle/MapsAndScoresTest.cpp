/*
 * Checks maps, radar, labels, kill feed and scoreboard against numbers worked out from positions
 * and health in the world. The fixture's furnish callback supplies the display, so a test that
 * needs other parts replaces it before calling Enter. After that, server messages or moved objects
 * change the world, Play or Step lets frames pass, and the widgets are read back. Fades, delays
 * and timeouts are checked on both sides of their limit, so the Play durations in a test add up
 * and cannot be changed one at a time.
 */
#include "content/hud/Hud.h"
#include "content/hud/labels/Labels.h"
#include "content/ui/Ui.h"
#include "gameplay/app/RcClient.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/map/Map.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Camera.h"
#include "support/BattleTest.h"
#include "support/PhysicsScene.h"
#include "support/UiDriver.h"
#include "ui/battle/labels/DominationPointView.h"
#include "ui/battle/labels/ObjectLable.h"
#include "ui/battle/minimap/Radar.h"
#include "ui/battle/minimap/RadarView.h"
#include "ui/battle/minimap/View.h"
#include "ui/battle/scores/KillList.h"
#include "ui/battle/scores/TeamListDlg.h"

namespace qv {
namespace {

using namespace UI::MiniMap;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The colour is captured by value because the builder runs when the template is instantiated, long
// after this call has returned.
Template<Widget> Square(std::string name, Color color = kWhite) {
    return {std::move(name), [color](SceneObject& root) { content::UiNode::Becoming(root).Block({}, color); }};
}

struct MapsAndScoresTest : BattleTest {
    MapsAndScoresTest() { furnish = content::BuildHud; }

    // Dereferences both lookups, so it may be used only after Enter has built a Hud that has the
    // named child.
    template <class T>
    static T& Inside(const char* name) {
        return content::UiNode(*SceneObject::Find("Hud")->FindChild(name)).Find<T>();
    }

    // The driver lets time pass by playing frames of the battle, so its actions can move the game
    // clock as well.
    UiDriver ui{[this] { Play(kFrameTime); }};
};

// A world unit is 1.24 map units, and world x is shifted by -100: the zone centre (0, 10) lands at
// (-100, 12.4) and the target centre (200, 0) at (148, 0). The target's height is its diameter, 2
// * 25 * 1.24 = 62.
TEST_F(MapsAndScoresTest, BothMapsFollowThePlayerAndTheZone) {
    furnish = [](GameRules& rules) {
        auto& zone = SceneObject::Create("Zone").Add<MMO::Server::World::Objects::GameZone>();
        zone.radius = 100;
        zone.centerY = 10;
        zone.targetRadius = 25;
        zone.targetCenterX = 200;
        content::BuildHud(rules);
    };
    server.Teleport(kPlayer, {100, 0, 50});
    Enter();
    // The far target shares the player's z of 50, so he looks straight along x.
    AimAt({5000, 1, 50});
    Play(1);

    const auto& minimap = Inside<UI::Radar>("Minimap");
    // The minimap turns and shifts the map under a fixed player. He is at (24, 62) on it; turned
    // by 90 degrees, so that world x points up, that is (-62, 24), and the view moves by the
    // opposite, (62, -24).
    EXPECT_THAT(minimap.m_view->Object().Right(), IsAt(kUp, 0.01f));
    EXPECT_THAT(minimap.m_view->Object().LocalPosition(), IsAt({62, -24, 0}, 0.5f));
    EXPECT_THAT(minimap.m_deathZone->Object().LocalPosition(), IsAt({-100, 12.4f, 0}));
    EXPECT_THAT(minimap.m_safeZone->Object().LocalPosition(), IsAt({148, 0, 0}));
    EXPECT_FLOAT_EQ(minimap.m_safeZone->Height(), 62);

    const SceneObject& marker = Inside<UI::Radar>("Big map").m_view->Object();
    for (const float x : {100.0f, 150.0f}) {
        server.Teleport(kPlayer, {x, 0, 50}, 90);
        // The big map refreshes its marker at intervals: 0.4 seconds after opening it still has
        // the old place, and after 0.7 the new one. The second round, with x at 150 giving 86,
        // shows that this holds again after closing.
        const vec3 before = marker.LocalPosition();
        ui.Press("Minimap");
        Play(0.4);
        EXPECT_EQ(marker.LocalPosition(), before);
        Play(0.3);
        EXPECT_THAT(marker.LocalPosition(), IsAt({1.24f * x - 100, 62, 0}, 0.1f));
        // The marker's picture points along its negative up axis, so a heading of 90 degrees shows
        // as right.
        EXPECT_THAT(-marker.Up(), IsAt(kRight, 0.01f));
        ui.Press("Big map/Close");
    }
    EXPECT_EQ(log.Errors(), "");
}

// Ten world units make a cell, and a cell is 10 wide on the display. For team 2 the column is z /
// 10 and the row x / 10, fractions dropped: (15, 42) gives column 4 and row 1, so (40, -10). The
// other team sees the map turned half round, counted from 19: column 15 and row 18, so (150,
// -180).
TEST_F(MapsAndScoresTest, TheGridMinimapKeepsATileForEachMarker) {
    Handle<UI::MiniMap::View> view;
    furnish = [&](GameRules& rules) {
        rules.m_map = rules.Object().Add<Map>();
        rules.m_map->width = rules.m_map->height = 20;
        const auto layer = content::MakeScreen("Screen").Group("Layer");
        rules.m_miniMap = view = layer.Add<UI::MiniMap::View>();
        view->m_arPrefabs.fill(Square("Tile", {1, 0.5f, 1, 1}));
        view->m_layers.assign(4, layer);
    };
    Enter();
    auto& still = ObjectAt({15, 0, 42}).Add<SimpleElement>();
    still.m_color = {0.5f, 0.5f, 0, 0.5f};
    auto& moving = ObjectAt({-3, 0, 0}).Add<SimpleElement>();
    moving.m_updatePos = true;
    Step(2);
    const Handle<SceneObject> tile = view->TileOf(still)->Object();
    EXPECT_THAT(tile->LocalPosition(), IsAt({150, -180, 0}));
    // The marker's colour is multiplied with the prefab's, channel by channel: green is 0.5 * 0.5
    // = 0.25.
    EXPECT_EQ(tile->Get<Image>()->GetColor(), (Color{0.5f, 0.25f, 0, 0.5f}));
    view->SetTeam(2);
    EXPECT_THAT(tile->LocalPosition(), IsAt({40, -10, 0}));
    EXPECT_THAT(view->TileOf(moving)->Object().LocalPosition(), IsAt({}));

    still.Object().SetActive(false);
    EXPECT_FALSE(tile->IsActive());
    // Both markers go to the same spot, but the one without m_updatePos keeps its old tile
    // position, even after being hidden and shown again.
    for (const SimpleElement* marker : {&still, &moving})
        marker->Object().SetPosition({30, 0, 70});
    still.Object().SetActive(true);
    Step(2);
    EXPECT_TRUE(tile->IsActive());
    EXPECT_THAT(tile->LocalPosition(), IsAt({40, -10, 0}));
    EXPECT_THAT(view->TileOf(moving)->Object().LocalPosition(), IsAt({70, -30, 0}));

    // Destroying a marker removes its tile, which empties the handle, and the later change of team
    // must cope with the marker that is left.
    still.Object().Destroy();
    Step(2);
    view->SetTeam(1);
    EXPECT_FALSE(tile);
    EXPECT_THAT(view->TileOf(moving)->Object().LocalPosition(), IsAt({120, -160, 0}));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(MapsAndScoresTest, TheRadarShowsLivingPlayersInRangeAndDropsOneStaleBlipASecond) {
    const auto root = content::MakeScreen("Screen").Group("Blips");
    // The screen is made before Enter, so it has to outlive the change of scene.
    root.Object().Root().KeepAcrossScenes();
    auto& radar = root.Add<RadarView>();
    radar.m_friendPref = Square("friend");
    radar.m_enamyPref = Square("enemy");
    radar.m_elementsRoot = root;
    // Lists the blips as name, x and y, rounded to whole units, so that half a unit per world unit
    // can be compared as text: 199.5 becomes 99.75 and reads 100.
    const auto blips = [&] {
        std::vector<std::string> seen;
        for (const SceneObject* blip : root.Object().Children())
            seen.push_back(
                fmt::format("{} {:.0f} {:.0f}", blip->Name(), blip->LocalPosition().x, blip->LocalPosition().y));
        return seen;
    };
    const int mate = server.AddAvatar("Mate", {20, 0, 40}, {{"team", 1}});
    const int near = server.AddAvatar("Near", {199.5f, 0, 0});
    const int doomed = server.AddAvatar("Doomed", {0, 0, 10});
    // At exactly 200 units this one is out of range, while the one at 199.5 is shown. The avatars
    // with team -1 or with svai set get no blip at any distance, and "friend 0 0" is the player's
    // own.
    server.AddAvatar("Far", {0, 0, 200});
    server.AddAvatar("Teamless", {5, 0, 5}, {{"team", -1}});
    server.AddAvatar("Turret", {9, 0, 9}, {{"svai", 1}});
    Enter();
    Play(0.4);
    EXPECT_THAT(blips(), UnorderedElementsAre("friend 0 0", "friend 10 20", "enemy 100 0", "enemy 0 5"));

    server.Kill(doomed);
    Play(0.4);
    EXPECT_EQ(blips().size(), 3U);
    server.Remove(mate);
    server.Remove(near);
    // Blips of removed avatars go one at a time: the first within 1.1 seconds, the second still
    // there 0.9 seconds later and gone after another 0.2.
    ASSERT_TRUE(PlayUntil([&] { return blips().size() == 2; }, 1.1));
    Play(0.9);
    EXPECT_EQ(blips().size(), 2U);
    Play(0.2);
    EXPECT_THAT(blips(), ElementsAre("friend 0 0"));
}

TEST_F(MapsAndScoresTest, ALabelFollowsATeamMateWithItsHealthAndEmoji) {
    const int mate = server.AddAvatar("<color=red>Mate", {3, 0, 15}, {{"team", 1}});
    server.AddAvatar("Enemy", {-3, 0, 15});
    Enter();
    Play(2.5);
    EXPECT_THAT(ui.Texts("Labels"), ElementsAre("<color=red>Mate"));
    const Handle<ObjectLable> label = Inside<ObjectLable>("Labels");

    server.Hurt(mate, 100);
    Play(0.5);
    server.Hurt(mate, 100);
    Play(0.4);
    EXPECT_FLOAT_EQ(label->m_hpProgress->FillAmount(), 0.5f);
    // The trailing bar waits after a hit, and the second hit starts the wait again: 0.9 seconds
    // after the first hit it is still full. It then slides, passing about 0.75 at 1.04 seconds
    // after the second hit and reaching 0.5 by 1.64.
    EXPECT_FLOAT_EQ(label->m_OldHpProgress->FillAmount(), 1);
    Play(0.64);
    EXPECT_NEAR(label->m_OldHpProgress->FillAmount(), 0.75f, 0.03f);
    Play(0.6);
    EXPECT_FLOAT_EQ(label->m_OldHpProgress->FillAmount(), 0.5f);
    // Healing is not delayed: 300 of 400 puts the trailing bar at 0.75 as soon as the value
    // arrives.
    server.SetProperties(mate, {{"hp", 300}});
    Sync();
    EXPECT_FLOAT_EQ(label->m_OldHpProgress->FillAmount(), 0.75f);

    label->OnShowEmoji("no such emoji");
    EXPECT_FALSE(ui.Shows("Labels/Cloud"));
    // A second emoji does not prolong the cloud: it is still up 3.9 seconds after the first one
    // and gone at 4.1.
    for (const double gap : {3.0, 0.9}) {
        server.ShowEmoji(mate, Factory::Instance().m_emoji.at(0).m_tag);
        Play(gap);
        EXPECT_TRUE(ui.Shows("Labels/Cloud"));
    }
    Play(0.2);
    EXPECT_FALSE(ui.Shows("Labels/Cloud"));

    CameraObject().SetEuler({5, 25, 0});
    Step();
    EXPECT_THAT(label->Object().Position(),
                IsAt(CameraObject().Get<Camera>()->WorldToScreenPoint(label->Anchore()->Position()), 0.1f));
    // The mate stands at z 15, so looking towards z -100 puts him behind the camera. The content
    // is hidden then, while the label itself lives until its anchor is destroyed.
    AimAt({0, 1, -100});
    EXPECT_FALSE(label->m_content->IsActive());
    label->Anchore()->Destroy();
    Step(2);
    EXPECT_FALSE(label);
}

TEST_F(MapsAndScoresTest, ACapturePointsMarkerKeepsToTheMiddleAndPointsTheWay) {
    Enter();
    auto& point = SceneObject::Create("Point").Add<DominationPoint>();
    auto& marker =
        *content::CapturePointTemplate().InstantiateObject(&*Rules().m_lablesRoot).Get<DominationPointView>();
    marker.SetDominationPoint(point);
    Play(1);

    // Viewport place, place on the screen, arrow. The marker is held between 0.3 and 0.7 on both
    // axes, so 0.9 becomes 0.7 and 0.1 becomes 0.3; a point inside that range needs no arrow,
    // which the table gives as a zero vector.
    const std::tuple<vec3, vec2, vec3> cases[] = {{{0.9f, 0.5f, 30}, {0.7f, 0.5f}, kRight},
                                                  {{0.5f, 0.1f, 30}, {0.5f, 0.3f}, -kUp},
                                                  {{0.6f, 0.4f, 30}, {0.6f, 0.4f}, {}},
                                                  // Behind the camera, to its left.
                                                  {{0.9f, 0.5f, -30}, {0.3f, 0.5f}, -kRight}};
    for (const auto& [viewport, held, arrow] : cases) {
        point.Object().SetPosition(CameraObject().Get<Camera>()->ViewportToWorldPoint(viewport));
        Step();
        const vec2 shown = vec2(marker.Object().Position()) / vec2(Screen::Size());
        EXPECT_THAT(vec3(shown, 0), IsAt({held, 0}, 0.005f));
        EXPECT_THAT(marker.m_arrow->IsActive() ? marker.m_arrow->Right() : vec3(), IsAt(arrow, 0.02f));
    }
}

TEST_F(MapsAndScoresTest, TheKillFeedShowsNamesAsTypedForAShortWhile) {
    RcClient::Instance().Rc().SetUserName("Ann");
    Enter();
    server.SendKillNotice("Ann", "Bob");
    Play(1);
    // Tags in names are shown and not interpreted, and a tagged name does not count as the
    // player's own, so this Ann is not turned into "You".
    server.SendKillNotice("<size=99>Bob", "</color>Ann");
    server.SendKillNotice("", "Cy");
    Play(1.4);
    EXPECT_THAT(ui.Texts("Kill feed"), ElementsAre("You  kills Bob", "<size=99>Bob kills </color>Ann", " kills Cy"));
    EXPECT_THAT(Inside<KillListElement>("Kill feed").m_target->Text(),
                testing::StartsWith("<size=40>You</size> <color=red>"));
    EXPECT_EQ(ui.Overflows(), "");
    // The first line is now 2.6 seconds old and gone, though it still showed at 2.4. The other two
    // are 1.6 seconds old and stay.
    Play(0.2);
    EXPECT_EQ(ui.Texts("Kill feed").size(), 2U);
}

TEST_F(MapsAndScoresTest, TheScoreboardFadesAndListsTheOwnTeamBestFirst) {
    const int mate = server.AddAvatar("Mate", {3, 0, 15}, {{"team", 1}, {"deads", 2}});
    const int enemy = server.AddAvatar("Enemy", {-3, 0, 15});
    Enter();
    auto& board = Inside<TeamListDlg>("Scoreboard");
    ui.Press("Scores");
    Play(0.3);
    EXPECT_LT(board.m_group->Alpha(), 0.9f);
    Play(0.3);
    EXPECT_EQ(board.m_group->Alpha(), 1);
    // Each entry is name, kills and deaths. The kill below lifts Mate to 1 and so above the
    // player, despite his two deaths.
    EXPECT_EQ(ui.TextOf("Scoreboard/Players"), "Player 0 0 Mate 0 2");
    server.Kill(enemy, mate);
    Play(0.6);
    EXPECT_EQ(ui.TextOf("Scoreboard/Players"), "Mate 1 2 Player 0 0");
    EXPECT_FALSE(ui.Shows("Enemy team"));

    ui.Press("Scoreboard/Close");
    // Opening and closing again while the first fade is still running must end closed, as the last
    // call wins. The fade stops at an alpha of about 0.1, not at zero, and the object is switched
    // off.
    board.Show(true);
    board.Show(false);
    Play(0.6);
    EXPECT_FALSE(board.Object().IsActive());
    EXPECT_NEAR(board.m_group->Alpha(), 0.1f, 0.001f);
}

} // namespace
} // namespace qv

#include "content/hud/ResultDialogs.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/battle/Game.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/ShareSheet.h"
#include "support/HudTest.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using Net::Cl2Rc_GetReward;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The rule event that brings up the result dialog for a group whose result has already come in.
constexpr int kFinishEvent = 4;

class RecordedShares final : public ShareSheet {
public:
    void Share(const ShareRequest& request) override { requests.push_back(request); }

    std::vector<ShareRequest> requests;
};

class BattleResultTest : public HudTest {
public:
    // The half second lets the message arrive and the dialog open before the caller looks.
    void Finish(const test::ScriptedGameServer::Result& result) {
        server.SendResult(result);
        Play(0.5);
    }
    void FinishMatch() {
        server.SendRuleEvent(kFinishEvent);
        Play(0.1);
    }
    // Counts components, so that a second dialog lying over the first one is noticed.
    static std::size_t Dialogs() { return SceneObject::FindComponents<UI::Battle::GameFinalDlg>().size(); }
};

TEST_F(BattleResultTest, ShowsTheResultOnceAndLeadsToTheMainScreen) {
    log.Expect(test::kSessionEndLine);
    ConnectLobby();
    // The tag in the name has to come out as plain text in the result body, not change its
    // letters.
    LobbyClient().SetUserName("<size=9>Ann");
    Enter();
    // This finger is never lifted, so the zero Move below is read while a touch is still going on.
    ui.HoldAt({160, 200}, 0);
    // The same result arrives twice; the second one must not open another dialog.
    for (int i = 0; i < 2; ++i)
        Finish({.kills = 3, .golds = 120, .money = 4, .xp = 55, .place = 1});
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(NamedInputs::Get(InputNames::Move), vec4(0));
    EXPECT_EQ(ui.TextOf("Result/Title"), "Zoroduv Odozuz!");
    EXPECT_EQ(ui.TextOf("Result/Body"), "#1 <size=9>Ann #1 Kills 3 Reward 120 4 55");
    EXPECT_THAT(analytics.events, Contains("on_battle_end xp=55 golds=120 money=4 kills=3 rank='1'"));
    EXPECT_THAT(analytics.events, Contains("on_battle_end_win"));

    server.DropClient();
    // Waits until the game has noticed the loss; without this the next check would pass simply
    // because nothing had happened yet.
    ASSERT_TRUE(WaitUntil([] { return Game::Instance().State() == Net::GameState::Disconnected; }));
    EXPECT_FALSE(ui.Shows("Connection lost"));
    ads.ready = {"video"};
    ui.Press("Result/Continue");
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::kMain);
    EXPECT_THAT(ads.shown, ElementsAre("video"));
    EXPECT_EQ(Game::Instance().NetGame(), nullptr);
}

TEST_F(BattleResultTest, OffersAnAdBonusAndSharesOnePicture) {
    // Keeps hold of the replacement service, whose recorded requests are read at the end.
    const auto& shares = ShareSheet::Replace<RecordedShares>();
    OpenWindow({320, 180});
    Enter();
    Finish({.place = 6});
    EXPECT_TRUE(ui.Says("BETTER LUCK NEXT TIME!"));
    EXPECT_THAT(analytics.events, Not(Contains("on_battle_end_win")));

    // The button depends on an ad being ready, and one step is enough for it to follow the change.
    EXPECT_FALSE(ui.Shows("Ad bonus"));
    ads.ready = {"rewardedVideo"};
    Step();
    // The skipped ad comes first: it must leave the stored number at 0 and the button in place for
    // a second try. Only the finished ad stores 73.
    for (const auto& [ending, mark] : {std::pair{AdResult::Skipped, 0}, {AdResult::Finished, 73}}) {
        ui.Press("Ad bonus");
        ads.close(ending);
        EXPECT_EQ(Preferences::Instance().GetInt("sound_volume"), mark);
    }

    // The second press comes while the first picture is still under way and must not lead to a
    // second request.
    ui.Press("Share");
    ui.Press("Share");
    Play(1.5);
    ASSERT_EQ(shares.requests.size(), 1u);
    const ShareRequest& shared = shares.requests[0];
    // Only minutes and seconds are left open, so the test relies on a clock that starts at a fixed
    // day and hour.
    EXPECT_THAT(shared.file.filename().string(), testing::MatchesRegex("ZQR2024-01-01_12-[0-9]{2}-[0-9]{2}\\.png"));
    EXPECT_TRUE(std::filesystem::exists(shared.file));
    EXPECT_THAT(shared.text, testing::StartsWith("Quorvane https://"));
}

TEST_F(BattleResultTest, GroupMemberWatchesItsLivingTeamMatesUntilTheMatchEnds) {
    JoinGroup();
    const auto addMate = [&](const char* name) { return server.AddAvatar(name, {5, 0, 5}, {{"team", 1}}); };
    const int first = addMate("A");
    const int fallen = addMate("B");
    const int last = addMate("C");
    server.AddAvatar("Enemy", {0, 0, 20});
    Enter();
    server.Kill(fallen);
    server.Kill(kPlayer);
    // With team mates still alive the result opens no dialog. Finish plays 0.5 s, so watching has
    // not begun after 3.5 s but has after 4.5 s.
    Finish({.place = 9});
    Play(3);
    EXPECT_FALSE(ui.Shows("Spectating"));
    Play(1);
    // A reference, so the comparisons below follow the camera's target as it changes.
    const Handle<SceneObject>& watched = Me().Camera3d()->m_groupPlayer;
    EXPECT_EQ(watched, &Other(first).Object());
    // B has fallen, which leaves A and C in the ring. Previous from A wraps round to C, Next from
    // C wraps to A, and Next from A passes over B to C.
    for (const auto& [button, mate] : {std::pair{"Previous", last}, {"Next", first}, {"Next", last}}) {
        ui.Press(button);
        EXPECT_EQ(watched, &Other(mate).Object()) << button;
    }

    EXPECT_EQ(Dialogs(), 0u);
    FinishMatch();
    // A repeated finish event must not open a second dialog.
    FinishMatch();
    EXPECT_FALSE(ui.Shows("Spectating"));
    EXPECT_EQ(Dialogs(), 1u);
}

// The parameter is true when the result comes before the finish event, and false for the reverse
// order.
class GroupFinishTest : public BattleResultTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(ResultFirst, GroupFinishTest, testing::Bool());

TEST_P(GroupFinishTest, ResultAndFinishCloseTogetherSkipTheWatching) {
    JoinGroup();
    Enter();
    // Sends both messages in the order chosen. No dialog may be open before either of them, so the
    // first message alone is not enough to open it.
    for (const bool result : {GetParam(), !GetParam()}) {
        EXPECT_EQ(Dialogs(), 0u);
        result ? Finish({}) : FinishMatch();
    }
    EXPECT_EQ(Dialogs(), 1u);
    // Long enough to pass the moment at which watching would otherwise have begun.
    Play(5);
    EXPECT_FALSE(ui.Shows("Spectating"));
}

class RewardPanelTest : public HudTest {
public:
    RewardPanelTest() { ConnectLobby(); }

    /// As at the start of the main screen.
    void OpenScreen() {
        // The scene is loaded first, and the panel is then put on a fresh screen. A second call
        // stands for coming back to the main screen.
        Scenes::Load(SceneNames::kMain);
        Step();
        content::AddRewardPanel(content::MakeScreen("Main"));
        Step(2);
    }
    void Offer(const char* token, int golds, int type) {
        // Counted before the offer is sent, so that the wait ends with this offer and not with an
        // earlier one. Type 0 is a battle reward and type 1 a bonus that needs an ad; the 2 and 30
        // are the same for every offer.
        const std::size_t before = LobbyClient().Rewards().size();
        lobby.OfferReward({token, golds, 2, 30, type});
        ASSERT_TRUE(WaitUntil([&] { return LobbyClient().Rewards().size() > before; }));
        Advance(0.3);
    }
    void OpenWithBonus() {
        // The ad and both offers are there before the screen opens, so the panel starts out with
        // everything at hand.
        ads.ready = {"rewardedVideo"};
        Offer("battle", 100, 0);
        Offer("bonus", 50, 1);
        OpenScreen();
    }
    static std::string StoredToken() { return Preferences::Instance().GetString("reward"); }
};

TEST_F(RewardPanelTest, OnePressClaimsEveryBattleReward) {
    OpenScreen();
    EXPECT_FALSE(ui.Shows("Reward panel"));
    Offer("bonus", 50, 1);
    Offer("first", 100, 0);
    Offer("second", 7, 0);
    // The panel shows the first battle reward alone, though the press below claims both: 100 + 7 =
    // 107. The bonus of 50 is neither shown nor paid.
    EXPECT_EQ(ui.TextOf("Offers"), "100 2 30 Claim") << "no ad is ready";
    const int golds = lobby.account.golds;
    ui.Press("Claim");
    EXPECT_FALSE(ui.Shows("Reward panel"));
    EXPECT_TRUE(WaitUntil([&] { return LobbyClient().Golds() == golds + 107; }));

    Offer("later", 9, 0);
    EXPECT_EQ(ui.TextOf("Offers"), "9 2 30 Claim");
}

TEST_F(RewardPanelTest, ClaimButtonStaysUntilAnAdHasBeenWatched) {
    OpenWithBonus();
    // Battle reward and bonus added up: 100 + 50, 2 + 2 and 30 + 30.
    EXPECT_EQ(ui.TextOf("With bonus/Gains"), "150 4 60");
    // The ad goes away between the offer and the press, so the press must not cost the player the
    // plain claim.
    ads.ready.clear();
    ui.Press("Watch ad");
    EXPECT_TRUE(ui.Shows("Claim"));

    ads.ready = {"rewardedVideo"};
    ui.Press("Watch ad");
    EXPECT_TRUE(ui.Shows("Claim")) << "the ad may yet be skipped";
    ads.close(AdResult::Finished);
    // Read without any waiting: the token is stored as soon as the ad is over, before the lobby
    // has answered.
    EXPECT_EQ(StoredToken(), "bonus");
    EXPECT_FALSE(ui.Shows("Claim"));
    ASSERT_TRUE(WaitUntil([&] { return !ui.Shows("Reward panel"); }));
    EXPECT_EQ(lobby.Last<Cl2Rc_GetReward>().m_token, "bonus");
    EXPECT_EQ(StoredToken(), "");
}

TEST_F(RewardPanelTest, BonusTokenIsKeptUntilTheLobbyHasAnsweredItsClaim) {
    // The lobby leaves claims unanswered, so the token has to outlast a change of screen.
    lobby.Ignore<Cl2Rc_GetReward>();
    OpenWithBonus();
    ui.Press("Watch ad");
    ads.close(AdResult::Finished);
    OpenScreen();
    // One claim was sent after the ad and another when the screen opened again with the token
    // still stored.
    ASSERT_TRUE(WaitUntil([&] { return lobby.Count<Cl2Rc_GetReward>() == 2; }));
    Offer("next", 5, 0);
    EXPECT_EQ(StoredToken(), "bonus");
    EXPECT_TRUE(ui.Shows("Claim")) << "the open claim hides no later reward";

    lobby.Accept<Cl2Rc_GetReward>();
    OpenScreen();
    EXPECT_TRUE(WaitUntil([] { return StoredToken().empty(); }));
    // The third claim, sent by the last opening, is the one that gets answered and clears the
    // token.
    EXPECT_EQ(lobby.Count<Cl2Rc_GetReward>(), 3);
}

} // namespace
} // namespace qv

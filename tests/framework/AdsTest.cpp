/*
 * Drives the ads and analytics managers with fake services beneath them and compares the recorded
 * ads and events as lists, so an extra or misplaced entry fails too. The fixture puts the fakes in
 * place and then initialises the ads manager. A test then says which placements are ready, sets
 * remote values, asks for ads and reads back what was recorded. Changes of the start delay and of
 * swap mode are followed by another Init, while ADS_Enable takes effect without one.
 */
#include "framework/ads/AdsManager.h"
#include "framework/ads/NetworkVideoAds.h"
#include "framework/analytics/AnalyticsManager.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

struct PolishDevice : Device {
    SystemLanguage Language() const override { return SystemLanguage::Polish; }
};

/// Always has an ad, although it fails to initialise.
struct OtherNetwork : IAdNetwork {
    explicit OtherNetwork(std::vector<std::string>& log) : shown(log) {}

    std::string Name() const override { return "Other"; }
    void Init() override { throw std::runtime_error("no start"); }
    bool IsEnable() const override { return true; }
    bool IsEnableRewarded() const override { return true; }
    int GetPriority() const override { return 5; }
    bool IsReady(EPlaceType) const override { return true; }
    // Returns true because the list cannot be empty right after the append. The callback is
    // dropped, so a rewarded ad from this network pays nothing.
    bool Show(EPlaceType, Callback<>) override { return !shown.emplace_back("other").empty(); }

    std::vector<std::string>& shown;
};

class AdsTest : public EngineTest {
public:
    AdsTest() {
        Device::Replace<PolishDevice>();
        ads.Init();
    }

    test::FakeVideoAds& video = VideoAds::Replace<test::FakeVideoAds>();
    test::RecordedAnalytics& analytics = Analytics::Replace<test::RecordedAnalytics>();
    RemoteSettings& remote = RemoteSettings::Instance();
    AdsManager& ads = AdsManager::Instance();
};

TEST_F(AdsTest, WithoutAReadyAdNothingIsShownOrCounted) {
    EXPECT_FALSE(ads.IsReady() || ads.IsReadyRewarded() || ads.Show() || ads.ShowRewarded({}));
    EXPECT_FALSE(std::make_shared<NetworkVideoAds>()->Show(EPlaceType::REWARDED_ADS, {}));
    EXPECT_THAT(analytics.events, ElementsAre("RequestShowAds networkId='QMX Ad Network' language='Polish'"));
    EXPECT_FALSE(Preferences::Instance().HasKey("OnRequestShowAds"));
    EXPECT_TRUE(log.Contains("AdsManager - REWARDED ads not ready"));
}

TEST_F(AdsTest, SwitchAndVipStopInterstitialsButNotRewardedAds) {
    video.ready = {"video", "rewardedVideo"};
    remote.Set("ADS_Enable", false);
    // True does not mean that an ad was shown: with the switch off the call still succeeds, yet
    // the list below holds the rewarded ad alone.
    EXPECT_TRUE(ads.Show());
    // Set before the switch goes back on, so the last Show is held back by the VIP check alone.
    ads.SetVipCheck([] { return true; });
    EXPECT_TRUE(ads.ShowRewarded({}));
    remote.Set("ADS_Enable", true);
    EXPECT_TRUE(ads.Show());

    EXPECT_THAT(video.shown, ElementsAre("rewardedVideo"));
    EXPECT_THAT(analytics.events, ElementsAre("RequestShowAdsRewarded networkId='VideoAds' language='Polish'"));
}

TEST_F(AdsTest, StartUpAdWaitsForTheDelayAfterAnyAd) {
    remote.Set("ADS_StartDelay", 2);
    ads.Init();
    video.ready = {"video", "trov_inter5", "trov_rew2"};
    EXPECT_TRUE(ads.ShowInStart());
    Advance(1.5);
    EXPECT_FALSE(ads.ShowInStart());
    ads.ShowRewarded({});
    Advance(1.5);
    // Three seconds after the first start-up ad but 1.5 after the rewarded one, which is short of
    // the delay of 2. One more second makes it 2.5.
    EXPECT_FALSE(ads.ShowInStart());
    Advance(1);
    EXPECT_TRUE(ads.ShowInStart());
    EXPECT_THAT(video.shown, ElementsAre("trov_inter5", "trov_rew2", "trov_inter5"));
}

TEST_F(AdsTest, NetworksGoByPriorityAndTakeTurnsInSwapMode) {
    video.ready = {"video"};
    for (const bool swap : {false, true}) {
        remote.Set("ADS_Swap", swap);
        ads.Init();
        // Init of this network throws in both rounds and is logged, yet the network still gets its
        // turn: the swap round gives video, other, video.
        ads.AddNetwork(std::make_shared<OtherNetwork>(video.shown));
        for (int i = 0; i < 3; ++i)
            ads.Show();
    }
    remote.Set("ADS_VideoAds_Priority", 9);
    video.shown.push_back("|");
    ads.ShowRewarded({});
    EXPECT_THAT(video.shown, ElementsAre("video", "video", "video", "video", "other", "video", "|", "other"));
    EXPECT_EQ(log.Count("no start"), 2);
}

TEST_F(AdsTest, RewardComesOnceAndOnlyForAFinishedAd) {
    video.ready = {"rewardedVideo"};
    int rewards = 0;
    for (const AdResult result : {AdResult::Skipped, AdResult::Failed, AdResult::Finished}) {
        // Checked at the start of a round, so the finished result has to come last: by then
        // Skipped and Failed have paid nothing.
        EXPECT_EQ(rewards, 0);
        EXPECT_TRUE(ads.ShowRewarded([&] { ++rewards; }));
        video.close(result);
    }
    video.close(AdResult::Finished);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, ShownInterstitialsAreCountedUpToMilestones) {
    video.ready = {"video"};
    // From 4, the first ad makes 5 and adds the milestone event after its request; the second
    // makes 6 and adds none.
    Preferences::Instance().SetInt("OnRequestShowAds", 4);
    ads.Show();
    ads.Show();
    const char* request = "RequestShowAds networkId='VideoAds' language='Polish'";
    EXPECT_THAT(analytics.events, ElementsAre(request, "show_ads_5 language='Polish'", request));
    // A second Preferences object on the same folder finds 6, so the count has been saved and is
    // not just held in memory.
    EXPECT_EQ(Preferences(dataFolder.Path()).GetInt("OnRequestShowAds"), 6);
}

TEST_F(AdsTest, EventsCarryTheirParametersInOrderAndKind) {
    const AnalyticsManager& manager = AnalyticsManager::Instance();
    manager.OnBuyHat("Cap", 100, true, false);
    manager.OnBuyParachute("Wing", 100, false, true);
    manager.OnLogin(false, "NotReachable", "FAULED");
    manager.OnLobbyRestart("Timer", "no");
    // Quotes mark text, bare values mark numbers and flags: the login success is sent as the text
    // 'False', vip as a flag.
    EXPECT_THAT(analytics.events, ElementsAre("BuyHat_Prem name='Cap' money=100 golds=0 vip=false",
                                              "BuyParachute name='Wing' money=0 golds=100 vip=true",
                                              "login success='False' internet='NotReachable' err='FAULED'",
                                              "LobbyRestart name='Timer' error='no' language='Polish'"));
}

TEST_F(AdsTest, FailingAnalyticsNeverReachesTheCaller) {
    log.Expect("Anal:Kestrun - error");
    struct Failing : test::RecordedAnalytics {
        bool CustomEvent(std::string_view, const AnalyticsParams&) override { throw std::runtime_error("down"); }
    };
    Analytics::Replace<Failing>();
    AnalyticsManager::Instance().FirstStart();
    // The exact match also shows that the exception's own text, "down", is not part of the error
    // line.
    EXPECT_EQ(log.Errors(), "Anal:Kestrun - error\n");
}

} // namespace
} // namespace qv

/*
 * Follows the client from launch through sign-in to the first game scene, with the scripted lobby,
 * network state, ads and remote settings standing in for the outside world. Each test sets these
 * before Launch or StartOnline, then waits on log lines, scenes or request counts. The cases cover
 * a stable identity, missing or redirecting settings, a refused login, a lost network and the
 * support mail.
 */
#include "gameplay/app/AppEntry.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using MMO::Client::Login;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

using SignInTest = GameTest;

TEST_F(SignInTest, OneAccessIdentifierAndOneFirstStartServeEveryLaunch) {
    StartOnline();
    const std::string identifier = lobby.Last<Login>().m_accessGuid.value();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(analytics->events, Contains(StartsWith("first_start")));
    EXPECT_THAT(analytics->events,
                Contains("login success='True' internet='ReachableViaLocalAreaNetwork' err='SUCCESS'"));
    EXPECT_TRUE(AppEntry::Instance()->EnableSound());
    // The identifier is what the player signs in with, so it must not be written to the log, which
    // the support mail carries.
    EXPECT_FALSE(log.Contains(identifier));

    Restart();
    EXPECT_EQ(lobby.Count<Login>(), 2);
    EXPECT_EQ(lobby.Last<Login>().m_accessGuid, identifier);
    // Holds only because Restart begins with an empty list of events; the first launch did record
    // a first_start.
    EXPECT_THAT(analytics->events, testing::Not(Contains(StartsWith("first_start"))));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(SignInTest, WithoutRemoteSettingsItWaitsTwoSecondsAndGoesOn) {
    RemoteSettings::Replace();
    Launch(Mode::Online);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Start connecting"); }));
    // Accepts 1.99 to 2.21 seconds, which leaves room for a few frames after the two-second wait.
    EXPECT_NEAR(Time::Now(), 2.1f, 0.11f);
    EXPECT_TRUE(WaitForScene("DiveVarid"));
}

TEST_F(SignInTest, RemoteSettingsNameTheLobbyAndANotice) {
    test::ScriptedLobby other;
    // Left unanswered, so the client stays on the sign-in scene and the notice can be read.
    other.Ignore<Login>();
    RemoteSettings::Instance().Set("Server_v1.0", other.Address());
    RemoteSettings::Instance().Set("Message2", std::string("Back at <size=90>noon</size>"));
    Launch(Mode::Online);
    ASSERT_TRUE(WaitUntil([&] { return other.Count<Login>() == 1; }));
    EXPECT_EQ(lobby.Connections(), 0);
    EXPECT_EQ(ui.TextOf("Notice"), "Back at <size=90>noon</size>");

    // This text counts as no notice, and the label stays empty.
    RemoteSettings::Instance().Set("Message2", std::string("Ок"));
    Scenes::LoadFirst();
    Step(3);
    EXPECT_EQ(ui.TextOf("Notice"), "");
    Review("signin");
}

TEST_F(SignInTest, AFailedLoginOffersAnAdAndIsTriedAgainOnTheSameConnection) {
    ads->ready = {"video"};
    lobby.On<Login>([this](const auto&, auto& response) {
        // Only the first login fails; the handler leaves later answers as they are, so the retry
        // succeeds.
        if (lobby.Count<Login>() == 1)
            response.m_eLoginType = MMO::Common::ELoginType::eFAULED;
    });
    Launch(Mode::Online);
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("Login FAULED, code:SUCCESS"); }));
    // Just before the retry is due: still one login, and one ad already shown.
    Advance(1.9);
    EXPECT_EQ(lobby.Count<Login>(), 1);
    EXPECT_EQ(ads->shown.size(), 1u);

    ASSERT_TRUE(WaitForScene("DiveVarid"));
    EXPECT_EQ(lobby.Connections(), 1);
    EXPECT_EQ(SceneObject::FindComponents<AppEntry>().size(), 1u);
}

TEST_F(SignInTest, TheNoInternetDialogLastsUntilTheNetworkIsBack) {
    device->reachability = Reachability::NotReachable;
    lobby.Ignore<Login>();
    Launch(Mode::Online);
    ASSERT_TRUE(WaitFor("NoInternetDialog"));
    Review("signin-no-internet");
    // Confirming only dismisses the dialog for a while; it returns as long as the network is
    // unreachable.
    ui.Press("NoInternetDialog/Confirm");
    EXPECT_FALSE(ui.Shows("NoInternetDialog"));
    ASSERT_TRUE(WaitFor("NoInternetDialog"));

    device->reachability = Reachability::ReachableViaCarrierDataNetwork;
    Step(2);
    EXPECT_FALSE(ui.Shows("NoInternetDialog"));
}

TEST_F(SignInTest, TheSupportMailCarriesTheLogAndTheDeviceWithoutBarePlusSigns) {
    lobby.Ignore<Login>();
    Launch(Mode::Online);
    ASSERT_TRUE(WaitForScene("Start"));
    ui.Press("Support");
    ASSERT_EQ(urls->opened.size(), 1u);
    EXPECT_THAT(urls->opened[0], StartsWith("mailto:support@quorvane.example?subject=Quorvane%201.0"));
    EXPECT_THAT(urls->opened[0], HasSubstr("Start%20connecting"));
    // The device's "OS 1+" must arrive as %2B, because a bare plus may be read as a space.
    EXPECT_THAT(urls->opened[0], HasSubstr("%20FROM%3ATest%20Phone%20Test%20OS%201%2B%0A%20What%20happened%3F%3A%20"));
}

} // namespace
} // namespace qv

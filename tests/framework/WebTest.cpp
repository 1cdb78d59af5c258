/*
 * Checks loading of configuration objects over HTTP against a local server: addresses, failures,
 * late answers, stored copies, the internet check and the ping. The server can serve a file, or
 * hold a request open until a later answer releases it. Waiting for the network is done in frames
 * of zero length, so game time moves only where a test advances it and the time limits can be
 * checked to a fraction of a second.
 */
#include "FrameworkTest.h"
#include "framework/web/ObjectLoader.h"
#include "framework/web/WWWPing.h"
#include "platform/core/Time.h"
#include "support/LoopbackHttpServer.h"

namespace qv::Fenwix {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using ConfigPtr = std::shared_ptr<FenwixConfig>;

ConfigPtr Version(int version) {
    return std::make_shared<FenwixConfig>(FenwixConfig{version});
}

class WebTest : public FrameworkTest {
public:
    /// Game time stands still meanwhile, so that no time limit can strike on a slow machine.
    [[nodiscard]] bool WaitInNoTime(const std::function<bool()>& done) {
        // Game time is frozen here, so the way out of a failed wait has to be measured on the real
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            Step(1, 0);
        return done();
    }

    /// The version that a load hands over (0 for no object), and whether it failed.
    std::pair<int, bool> Load(Loader& loader) {
        // No load gives -1, so a callback that was never called can be told from one that handed
        // over no object.
        std::pair outcome{-1, false};
        loader.Load<FenwixConfig>(
            [&](ConfigPtr config, bool error) { outcome = {config ? config->version : 0, error}; });
        // The callback writes to a local variable, so the load must have ended before this method
        // returns.
        EXPECT_TRUE(WaitInNoTime([&] { return !loader.LoadInProgress(); }));
        return outcome;
    }

    // Must be declared before the behaviour, whose initializer asks for the server's address.
    test::LoopbackHttpServer server;
    FenwixBehaviour& behaviour = StartFramework(server.Url());
};

TEST_F(WebTest, AddressNamesTheKeyThePlatformAndTheMoment) {
    const Loader loader("cfg", std::nullopt);
    // The number is the test clock's noon of 1 January 2024 in ticks of 100 ns since the year 1;
    // it changes the address from moment to moment.
    EXPECT_EQ(loader.GetPlatformUrl(), server.Url("/cfg.json?638397072000000000"));
    Core::Instance().DifferentPlatforms = true;
    EXPECT_EQ(loader.GetPlatformUrl(), server.Url("Android/cfg.json?638397072000000000"));
}

TEST_F(WebTest, FailedLoadAnswersTheLastGoodCopy) {
    for (const char* line :
         {"The response holds no JSON object", "JSON Parse: Missing closing bracket", "JSON Parse: Nested too deeply"})
        log.Expect(line);
    log.ExpectMatching("Type mismatch - expected a class node but found .*");
    Loader loader("cfg", std::nullopt);
    // Nothing is served yet and nothing is stored, so there is no object to hand over, and the
    // failure must not create a stored copy.
    EXPECT_EQ(Load(loader), std::pair(0, true));
    EXPECT_TRUE(log.Contains("FenwixAPI: Error:1"));
    EXPECT_FALSE(TryCatchPrefs::HasKey("cfg"));

    server.Serve("/cfg.json", R"({"version": 3})");
    EXPECT_EQ(Load(loader), std::pair(3, false));

    // No JSON, an object without its end, an array instead of an object, and brackets nested
    // 99,999 deep: each must fail cleanly and answer with version 3 from the load that worked.
    for (const std::string& wrong :
         {{"Welcome to the hotel"}, {R"({"version": 4)"}, {"[4]"}, std::string(99'999, '[')}) {
        server.Serve("/cfg.json", wrong);
        EXPECT_EQ(Load(loader), std::pair(3, true)) << wrong.substr(0, 20);
    }

    // Even with empty addresses, which give a different error, the last good copy is still handed
    // over.
    Core::Instance().Init("", "", "", {});
    EXPECT_EQ(Load(loader), std::pair(3, true));
    EXPECT_TRUE(log.Contains("FenwixAPI: Error:2"));
}

TEST_F(WebTest, LateAnswerReachesOnlyTheFirstLoadOfALivingLoader) {
    server.Hold("/cfg.json");
    Loader loader("cfg", std::nullopt);
    loader.Load<FenwixConfig>([this](ConfigPtr, bool) { calls += "first"; });
    loader.Load<FenwixConfig>([this](ConfigPtr, bool) { calls += "second"; });
    // This loader dies at the end of the statement. Its request still reaches the server, but its
    // callback must not be called.
    Loader("cfg", std::nullopt).Load<FenwixConfig>([this](ConfigPtr, bool) { calls += "gone"; });
    // Two requests for three loads: the second load of the busy loader sends none.
    ASSERT_TRUE(WaitInNoTime([&] { return server.Requests().size() == 2; }));
    // Ten minutes of game time pass, and no time limit ends the load.
    Advance(600, 0.25);
    EXPECT_TRUE(loader.LoadInProgress());

    server.Serve("/cfg.json", "{}");
    ASSERT_TRUE(WaitInNoTime([&] { return !loader.LoadInProgress(); }));
    // A few more frames give a wrongly kept callback the chance to show itself.
    Step(5);
    EXPECT_EQ(calls, "first");
}

TEST_F(WebTest, LoadedObjectAndItsExpiryAreKeptForTheNextLoader) {
    // A load from the server first asks for this file to see whether there is internet.
    server.Serve("/ping.txt", "");
    server.Serve("/cfg.json", R"({"version": 3})");
    {
        ObjectLoader<FenwixConfig> loader("cfg", TimeSpan::FromSeconds(60));
        loader.InitDefaultCallback = [] { return Version(1); };
        EXPECT_TRUE(loader.Expired());
        // Before the first load, the default callback supplies the object.
        EXPECT_EQ(loader.Get()->version, 1);

        ConfigPtr loaded;
        loader.LoadedEvent = [&](ConfigPtr config) { loaded = config; };
        loader.LoadFromServer();
        ASSERT_TRUE(WaitInNoTime([&] { return loaded != nullptr; }));
        EXPECT_EQ(loader.Get(), loaded);
    }

    ObjectLoader<FenwixConfig> next("cfg", TimeSpan::FromSeconds(60));
    next.InitDefaultCallback = [] { return Version(1); };
    next.TimerExpiredEvent.Add(Note("expired"));
    // Version 3 comes from the copy that the first loader left, as the default here would be 1.
    EXPECT_EQ(next.Get()->version, 3);
    // The wait for the load took no game time, so the 60 s run from here: still valid at 59,
    // expired at 61.
    Advance(59);
    EXPECT_FALSE(next.Expired());
    Advance(2);
    EXPECT_TRUE(next.Expired());
    EXPECT_EQ(calls, "expired");
}

TEST_F(WebTest, ServerLoadReportsNoInternetButNotAFailedDownload) {
    Core::Instance().DebugMode = true;
    ObjectLoader<FenwixConfig> loader("cfg", std::nullopt);
    loader.SetObj(Version(2));
    loader.LoadedEvent = [this](ConfigPtr config) { calls += config ? "object" : "none"; };
    loader.LoadFromServer();
    // The ping file is missing, so the check fails and the event is raised with no object.
    ASSERT_TRUE(WaitInNoTime([&] { return log.Contains("FenwixAPI: internet - NOT Available"); }));

    server.Serve("/ping.txt", "");
    loader.LoadFromServer();
    ASSERT_TRUE(WaitInNoTime([&] { return log.Contains("Error:1"); }));
    // The second attempt passes the check but finds no configuration. It adds nothing to the text,
    // and the object set before stays.
    EXPECT_EQ(calls, "none");
    EXPECT_EQ(loader.Get()->version, 2);
    EXPECT_EQ(log.Count("FenwixAPI: FenwixConfig start loading from server"), 2);
}

TEST_F(WebTest, InternetCheckAnswersOnce) {
    std::vector<bool> answers;
    const auto check = [&] { ConnectionUtils::IsInternetAccessAvailable([&](bool up) { answers.push_back(up); }, 5); };
    server.Hold("/ping.txt");
    check();
    ASSERT_TRUE(WaitInNoTime([&] { return !server.Requests().empty(); }));
    // The limit is 5 s: no answer at 4.9, false at 5.1.
    Advance(4.9);
    EXPECT_TRUE(answers.empty());
    Advance(0.2);
    EXPECT_THAT(answers, ElementsAre(false));

    server.Serve("/ping.txt", "");
    check();
    ASSERT_TRUE(WaitInNoTime([&] { return answers.size() > 1; }));
    // Goes past the limit of the check that has already succeeded, which must not add a late
    // false.
    Advance(6);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(WebTest, PingMeasuresGameTimeOrReportsUnreachable) {
    WWWPing probe;
    const auto start = [&](double heldFor) {
        server.Hold("/ping.txt");
        behaviour.StartRoutine(probe.StartPing(server.HostAndPort(), 2));
        // Steps of 0.125 add up without rounding, so a hold of 0.25 s can be compared with exactly
        // 250 ms.
        Advance(heldFor, 0.125);
        // Also shows that a new start clears the result of the previous ping.
        EXPECT_FALSE(probe.IsDone);
    };
    const auto answer = [&](int status) {
        server.Serve("/ping.txt", "", status);
        EXPECT_TRUE(WaitInNoTime([&] { return probe.IsDone; }));
        return probe.Ping;
    };

    start(0.25);
    EXPECT_EQ(answer(200), 250);
    EXPECT_THAT(server.Requests().at(0), MatchesRegex("/ping\\.txt\\?[0-9]{1,6}"));
    start(0.25);
    // An error status counts as unreachable, however quickly it came.
    EXPECT_EQ(answer(503), 9999);

    // At exactly 2 s the ping is still open; the next frame takes it over its limit.
    start(2);
    Step();
    EXPECT_TRUE(probe.IsDone);
    EXPECT_EQ(probe.Ping, 9999);
}

TEST_F(WebTest, ConfigurationReadersAnswerTheStoredCopyOrTheirDefault) {
    const Core& core = Core::Instance();
    EXPECT_EQ(core.GetCfgStr("mode", "d"), "d");
    // With no configuration loaded, the stored text is the word null in quotes. The readers treat
    // it as having no keys and give the caller's default without a log entry.
    EXPECT_EQ(TryCatchPrefs::GetString("FenwixConfig", ""), R"("null")");
    EXPECT_TRUE(log.Entries().empty());

    // Names without quotes are accepted in the stored text.
    TryCatchPrefs::SetStringAndSave("FenwixConfig", "{keys:{count:3, share:0.5}}");
    EXPECT_TRUE(core.IsCfgKeyValid("count"));
    EXPECT_EQ(core.GetCfgInt("count", 0), 3);
    EXPECT_EQ(core.GetCfgFloat("share", 0), 0.5f);
    EXPECT_EQ(core.GetCfgInt("missing", 7), 7);
    // A fraction read as a whole number throws instead of being rounded.
    EXPECT_THROW(core.GetCfgInt("share", 0), Failure);
}

} // namespace
} // namespace qv::Fenwix

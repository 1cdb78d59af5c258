/*
 * Runs the HTTP client and the remote settings built on it against a server on the loopback
 * address. Requests are started without waiting and finish while the test waits, and a failure
 * shows as an error text on the finished request. The server can answer properly, send raw bytes
 * or hold a path back, so slow, broken and hostile answers can all be played.
 */
#include "platform/services/Http.h"

#include "platform/services/RemoteSettings.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::HasSubstr;

class HttpTest : public EngineTest {
public:
    // Returns the request even if it did not finish in time; the failed expectation is recorded
    // and the caller still looks at the result.
    std::shared_ptr<HttpRequest> Fetch(const std::string& path) {
        const auto request = Http::Instance().Get(server.Url(path));
        EXPECT_TRUE(WaitUntil([&] { return request->IsDone(); }));
        return request;
    }

    // The target goes into the header as it stands, so it can be a path on this server or a full
    // address of any scheme.
    void Redirect(const std::string& path, const std::string& target) {
        server.ServeRaw(path, "HTTP/1.1 302 Found\r\nLocation: " + target +
                                  "\r\nContent-Length: 0\r\n"
                                  "Connection: close\r\n\r\n");
    }

    test::LoopbackHttpServer server;
};

TEST_F(HttpTest, HeldRequestBlocksNeitherFramesNorOtherRequests) {
    server.Hold("/slow");
    server.Serve("/fast", "quick");
    Redirect("/moved", "/fast");
    const auto slow = Http::Instance().Get(server.Url("/slow"));

    EXPECT_EQ(Fetch("/moved")->Text(), "quick");
    EXPECT_FALSE(slow->IsDone());

    // Giving the held path an answer releases the request that has been waiting for it.
    server.Serve("/slow", "at last");
    ASSERT_TRUE(WaitUntil([&] { return slow->IsDone(); }));
    EXPECT_EQ(slow->Text(), "at last");
    EXPECT_EQ(slow->Error(), "");
}

TEST_F(HttpTest, WrongAnswersAreErrorsWithoutABody) {
    server.Serve("/broken", "oops", 500);
    // Promises 99 bytes and sends 4. The partial text must be dropped, as must the "oops" that
    // came with status 500, so that a caller who reads only the text never takes it for a good
    // answer.
    server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf");
    server.ServeRaw("/noise", "this is not HTTP\r\n\r\n");
    server.Serve("/huge", std::string(Http::kMaxBodySize + 1, 'x'));
    Redirect("/loop", "/loop");
    Redirect("/local", "file:///etc/passwd");

    for (const char* path : {"/missing", "/broken", "/cut", "/noise", "/huge", "/loop", "/local"}) {
        const auto request = Fetch(path);
        EXPECT_NE(request->Error(), "") << path;
        EXPECT_TRUE(request->Text().empty()) << path;
    }
}

TEST_F(HttpTest, OnlyWebAddressesStart) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "/ping.txt", ""}) {
        EXPECT_THROW(Http::Instance().Get(url), Failure) << url;
        // The error is there without any waiting, since no request is ever sent.
        EXPECT_THAT(Http::Instance().GetOrFailed(url)->Error(), HasSubstr("Not an http or https address"));
    }
}

TEST_F(HttpTest, RemoteSettingsAreOverlaidWhenTheirFetchArrives) {
    Settings::Current().remoteSettings = {{"Kept", true}, {"Sens", std::int64_t{30}}};
    // The test never asks for a fetch itself; the address in the settings is what starts it.
    Settings::Current().remoteSettingsUrl = server.Url("/remote.json");
    server.Serve("/remote.json", R"({"Sens": 42.5, "Message": "hello", "Vast": 1e30})");

    RemoteSettings& remote = RemoteSettings::Instance();
    // Only the fetched text has "Message", so its presence shows that the overlay has taken place.
    // "Kept" is missing from that text and survives; "Sens" changes from 30 to 42.5.
    ASSERT_TRUE(WaitUntil([&] { return remote.HasKey("Message"); }));
    EXPECT_TRUE(remote.GetBool("Kept"));
    EXPECT_EQ(remote.GetFloat("Sens"), 42.5f);
    EXPECT_EQ(remote.GetInt("Sens"), 42);
    EXPECT_EQ(remote.GetString("Message"), "hello");
    // A value of another kind, or one too large for an integer such as 1e30, gives the caller's
    // default.
    EXPECT_EQ(remote.GetInt("Message", 7), 7);
    EXPECT_EQ(remote.GetInt("Vast", 7), 7);
    EXPECT_TRUE(remote.GetBool("Missing", true));
}

TEST_F(HttpTest, RemoteSettingsOutliveABadFetch) {
    RemoteSettings& remote = RemoteSettings::Instance();
    remote.Set("Sens", 30);
    server.Serve("/text", "Sens=1");
    // Well-formed but nested 100,000 deep, so a parser that recursed without a limit would exhaust
    // the stack.
    server.Serve("/deep", R"({"Sens":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");

    for (const std::string& url : {server.Url("/missing"), server.Url("/text"), server.Url("/deep"), {"file:///x"}}) {
        // Cleared each round, so the wait below cannot be satisfied by the message of the round
        // before.
        log.Clear();
        remote.Fetch(url);
        ASSERT_TRUE(WaitUntil([&] { return remote.HasKey("Sens") && log.Contains("Remote settings were not"); }))
            << url;
        EXPECT_EQ(remote.GetFloat("Sens"), 30);
    }
}

} // namespace
} // namespace qv

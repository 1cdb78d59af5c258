/*
 * Checks the small services around a game: the analytics log, the filter on links to open, the
 * naming of languages and the MD5 digest. The analytics tests read back the files written to the
 * test's data folder, and the link test swaps the real opener for one that records. The rest are
 * plain functions compared with known results.
 */
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Md5.h"
#include "platform/services/UrlOpener.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qv {
namespace {

using DeviceServicesTest = EngineTest;

TEST_F(DeviceServicesTest, AnalyticsWritesOneLinePerEvent) {
    Analytics::Instance().SetUserId("42");
    EXPECT_TRUE(Analytics::Instance().CustomEvent("buy", {{"name", "Top\n\"hat\""}, {"golds", 5}, {"vip", false}}));

    std::string line;
    // Read while the service is still running, so an event must be in the file by the time
    // CustomEvent returns. The line break inside the name is escaped, which keeps the event on one
    // line.
    std::getline(std::ifstream(dataFolder.Path() / "analytics.jsonl"), line);
    EXPECT_EQ(line, R"({"time":"2024-01-01T12:00:00Z","user":"42","event":"buy",)"
                    R"("params":{"name":"Top\n\"hat\"","golds":5,"vip":false}})");
}

TEST_F(DeviceServicesTest, AnalyticsFilesStayWithinTheirBound) {
    AnalyticsFile analytics(dataFolder.Path() / "events", 300);
    // Each line takes well over 30 bytes, so 20 of them cannot fit in two files of 300: old events
    // give way to new ones. Text that is not valid UTF-8 is still accepted, but an event larger
    // than a whole file is refused.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(analytics.CustomEvent("bad text \xff"));
    EXPECT_FALSE(analytics.CustomEvent(std::string(300, 'x')));

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        EXPECT_LE(entry.file_size(), 300u);
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(DeviceServicesTest, OnlyWebAndMailLinksAreOpened) {
    auto& opener = UrlOpener::Replace<test::RecordedUrls>();
    // The scheme must match whole and in any case, and a blank or line break anywhere rejects the
    // link. What passes is handed on unchanged.
    for (const char* url : {"http://a.example", "file:///etc/passwd", "--help", "HTTPS://a.example/$(x)", "httpx://a",
                            " http://a.example", "http://a.example/\nx", "", "mailto:a@b.example?subject=Hi"})
        opener.Open(url);
    EXPECT_THAT(opener.opened,
                testing::ElementsAre("http://a.example", "HTTPS://a.example/$(x)", "mailto:a@b.example?subject=Hi"));
    // The second argument names characters to leave as they are. The others are encoded byte by
    // byte, so the two-byte ż becomes %C5%BC.
    EXPECT_EQ(PercentEncode("/a b&ż~", "/"), "/a%20b%26%C5%BC~");
}

TEST_F(DeviceServicesTest, LocalesNameTheirLanguage) {
    // The language code is compared whole, so "bem" is not taken for "be". Encoding and modifier
    // are ignored, and the country decides between the two Chinese scripts.
    const std::pair<const char*, const char*> cases[] = {
        {"pl_PL.UTF-8", "Polish"}, {"be_BY@latin", "Belarusian"},  {"ru", "Russian"},
        {"C.UTF-8", "English"},    {"zh_CN", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"bem_ZM", "Unknown"}};
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(EnumName(LanguageOfLocale(locale)), name) << locale;
}

TEST_F(DeviceServicesTest, Md5MatchesTheStandardVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace qv

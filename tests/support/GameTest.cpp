/*
 * Starts the whole game against the scripted servers and steps it until a scene, a widget or an
 * answer is there. Launch writes the settings first and then asks for the first scene; Start adds
 * the wait, and Restart repeats both on a new engine with new fakes. Window size and language are
 * put back after pictures and text checks, so a test goes on as it was.
 */
#include "support/GameTest.h"

#include "content/Content.h"
#include "gameplay/app/SceneNames.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "support/GraphicsTest.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/LocalizedText.h"

namespace qv {

void GameTest::UseFakeServices() {
    // Restart assigns all four pointers again, so a test should read them from the fixture and
    // keep no copy.
    analytics = &Analytics::Replace<test::RecordedAnalytics>();
    urls = &UrlOpener::Replace<test::RecordedUrls>();
    ads = &VideoAds::Replace<test::FakeVideoAds>();
    device = &Device::Replace<test::FakeDevice>();
    RemoteSettings::Instance().Set("KVQ2_Protocol_QM001", true);
}

void GameTest::Launch(Mode mode) {
    m_mode = mode;
    Settings::Current().lobbyAddress = lobby.Address();
    // Written in both modes, so that Online also replaces a value set earlier.
    RemoteSettings::Instance().Set(fmt::format("AppleReviewMode_v{}", kApplicationVersion), mode == Mode::Offline);
    content::RegisterContent();
    Scenes::LoadFirst();
}

void GameTest::Start(Mode mode) {
    Launch(mode);
    // Throws, because a test has nothing to play without the main screen.
    if (!WaitForScene(SceneNames::kMain))
        throw std::runtime_error("The main screen did not come up.\n" + log.Errors());
}

void GameTest::Restart() {
    RestartEngine();
    // The servers are members that live through the restart, and are hooked to the new engine's
    // frames here.
    lobby.PumpEveryFrame();
    server.PumpEveryFrame();
    UseFakeServices();
    Start(m_mode);
}

bool GameTest::WaitForScene(std::string_view name) {
    const bool loaded = WaitUntil([name] { return Scenes::CurrentName() == name; });
    Step(2);
    return loaded;
}

bool GameTest::WaitFor(std::string_view query) {
    return WaitUntil([&] { return ui.Shows(query); });
}

void GameTest::Settle() {
    // Answers come in order, so the answer to a request that changes nothing comes after all others.
    const auto answered = std::make_shared<bool>(false);
    MMO::Client::Cl2Rc_GetOpenGameRooms::SendRequest(LobbyClient(), [answered](auto&, auto) { *answered = true; });
    EXPECT_TRUE(WaitUntil([&] { return *answered; })) << "The lobby does not answer.";
    Step();
}

void GameTest::Shot(std::string_view name, ivec2 size) {
    Advance(0.2);
    const ivec2 usual = Screen::Size();
    {
        // The window lives for this block, and is gone before the usual size is set again.
        const Window window({"Test", size, true});
        Step(3);
        SaveShot(Graphics::ReadScreen(), name);
    }
    Screen::SetSize(usual);
    Step();
}

void GameTest::ExpectTextsFit() {
    const ivec2 usualSize = Screen::Size();
    const ELanguage usualLanguage = LocalizedText::Language();
    for (const ELanguage language : {ELanguage::RU, ELanguage::PL, ELanguage::EN}) {
        LocalizedText::SelectLanguage(language);
        // The ratios are about 1.33, 2.17 and 1.78; with three languages that makes nine checks.
        for (const ivec2& size : {ivec2(1024, 768), ivec2(2340, 1080), ivec2(1280, 720)}) {
            Screen::SetSize(size);
            Step(2);
            // EXPECT lets the loop go on after a failure, so that all nine are reported and the
            // old state is restored below.
            EXPECT_EQ(ui.Overflows(), "") << "in language " << int(language) << " at width " << size.x;
        }
    }
    LocalizedText::SelectLanguage(usualLanguage);
    Screen::SetSize(usualSize);
    Step(2);
}

void GameTest::Review(std::string_view name) {
    // Adds the picture's name to each failure below.
    SCOPED_TRACE(name);
    ExpectTextsFit();
    Shot(name);
}

} // namespace qv

#pragma once

#include "platform/graphics/Window.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"
#include "support/UiDriver.h"

namespace qv {

/// The whole game on an English device, played through `ui`. Prepare `lobby`, the preferences and the remote settings,
/// then start it:
///
///     lobby.account.money = 249;
///     StartOnline();
///     ui.Press("Exchange");
///     Review("exchange");
///
/// It has no window, which is much the faster, except while it takes a picture.
class GameTest : public EngineTest {
public:
    /// Against the scripted servers, or with the local server in their place.
    enum class Mode { Online, Offline };

    GameTest() { UseFakeServices(); }

    /// Asks for the sign-in screen, and steps no frame.
    void Launch(Mode mode);
    /// Launches, and waits for the main screen.
    void Start(Mode mode);
    void StartOnline() { Start(Mode::Online); }
    void StartOffline() { Start(Mode::Offline); }
    /// Quits and starts again in the same mode, on the same stored data and servers. Remote settings are forgotten.
    void Restart();

    /// Waits until that scene has loaded and its components have started.
    [[nodiscard]] bool WaitForScene(std::string_view name);
    /// Waits until `ui.Shows(query)`.
    [[nodiscard]] bool WaitFor(std::string_view query);
    /// Waits until the client has the answers to all that it has sent the lobby, and all that the lobby has sent it.
    void Settle();

    /// Lets fades end, and saves the screen as build/<preset>/shots/<name>.png.
    void Shot(std::string_view name, ivec2 size = {1280, 720});
    /// Fails on any text that does not fit, in each language and on a standard, a tall and a wide screen.
    void ExpectTextsFit();
    /// Both of these.
    void Review(std::string_view name);

    test::ScriptedLobby lobby;
    test::ScriptedGameServer server{lobby.Address()};
    UiDriver ui{*this};
    test::RecordedAnalytics* analytics = nullptr;
    test::RecordedUrls* urls = nullptr;
    test::FakeVideoAds* ads = nullptr;
    test::FakeDevice* device = nullptr;

private:
    void UseFakeServices();

    Mode m_mode = Mode::Online;
};

} // namespace qv

/*
 * Sets up a battle with the heads-up display and, on request, a lobby connection. Each step waits
 * for the client to show the new state before the next relies on it.
 */
#include "support/HudTest.h"

#include "content/hud/Hud.h"
#include "gameplay/app/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {

HudTest::HudTest() {
    furnish = content::BuildHud;
    for (const char* scene : {SceneNames::kSignIn, SceneNames::kMain})
        Scenes::Register(scene, [] {});
}

void HudTest::ConnectLobby() {
    RcClient::Settings().SetServerAddress(lobby.Address());
    ASSERT_TRUE(RcClient::Instance().Connect());
    ASSERT_TRUE(WaitUntil([] { return LobbyClient().ConnectState() == ERcConnectState::CONNECT; }));
    LobbyClient().SetAccountId(lobby.kAccountId);
    LobbyClient().SetUserName(lobby.account.name);
}

void HudTest::JoinGroup() {
    ConnectLobby();
    lobby.FormGroup({lobby.kAccountId, lobby.kOnlineFriend});
    // The group is formed on the server's side, and the client learns of it some frames later.
    ASSERT_TRUE(WaitUntil([] { return LobbyClient().Group().has_value(); }));
}

UI::Battle::BattleUi& HudTest::Hud() const {
    // Throws std::bad_cast if the canvas is of another type.
    return dynamic_cast<UI::Battle::BattleUi&>(*Rules().m_canvas);
}

} // namespace qv

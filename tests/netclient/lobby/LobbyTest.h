/*
 * Gives lobby tests a client, a scripted lobby and ways to wait for the exchange between them.
 * Requests go out through Ask or Await, whose completion arrives while WaitUntil lets the engine
 * run. The fixture is also the client's listener and writes what it hears into heard.
 */
#pragma once

#include "netclient/Peer.h"
#include "netclient/lobby/Rc.h"
#include "support/EngineTest.h"
#include "support/ScriptedLobby.h"

#include <gmock/gmock.h>

namespace qv::test {

using namespace MMO::Client;
using namespace MMO::Client::Reseption;
using namespace MMO::Common::Events;
using MMO::Common::EChatMessageType;
using MMO::Common::EGroupAction;
using MMO::Common::EGroupStateCommand;
using MMO::Common::EPlatfomType;
using MMO::Common::EUpgradeType;
using StaticData::item;
using testing::ElementsAre;
using testing::IsEmpty;

/// An Rc that is pumped every frame, with a scripted lobby to connect to.
class LobbyTest : public EngineTest, public IRcListener {
public:
    LobbyTest() { Engine::On(Phase::Input).Add(&rc, &Rc::Update); }

    void Connect() { ConnectOver(std::make_shared<Peer>(rc, true)); }
    void ConnectOver(std::shared_ptr<Peer> peer) {
        ASSERT_TRUE(rc.Init(std::move(peer)));
        // A failed ASSERT leaves only this helper, so the calling test carries on after the
        // failure is recorded.
        ASSERT_TRUE(WaitUntil([&] { return rc.ConnectState() == ERcConnectState::CONNECT; }));
    }
    void SignIn() {
        // A test that has already connected over a peer of its own keeps that connection.
        if (rc.ConnectState() != ERcConnectState::CONNECT)
            Connect();
        Ask<Login>("access-id", EPlatfomType::MOBILE);
    }

    /// Waits for the answer to what `send(completion)` sends, which must complete as `expected`.
    template <class Op, class Send>
    typename Op::Response Await(Send send, EOpRet expected = EOpRet::SUCCESS) {
        std::optional<typename Op::Response> answer;
        send([&](typename Op::Handler& handler, EOpRet result) {
            EXPECT_EQ(result, expected);
            answer = handler.Response();
        });
        // If no answer comes, this records the failure and value() below then throws, which ends
        // the test.
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        return answer.value();
    }
    template <class Op, class... Arguments>
    typename Op::Response Ask(Arguments... arguments) {
        // The completion is passed as the last argument, behind those of the request.
        return Await<Op>([&](auto done) { Op::SendRequest(rc, arguments..., done); });
    }

    /// Returns once the client has handled everything that the lobby has sent so far.
    void Settle() { Ask<Cl2Rc_GetUserInfo>(0); }
    void Deliver(const Data& event) {
        lobby.Send(event);
        Settle();
    }

    void OnConnect() override { heard.push_back("connect"); }
    void OnLogining(int id, const std::string& token) override {
        heard.push_back(fmt::format("login {} {}", id, token));
    }
    void OnDisconnect(MMO::Network::StatusCode code) override {
        // The suffix records whether the group was still there when the disconnect was announced.
        heard.push_back(ToString(code) + (rc.Group() ? " in a group" : ""));
    }

    std::vector<std::string> heard;
    // The lobby must be declared before rc: rc's initializer asks for its address, and members are
    // destroyed in reverse order, so the client goes first.
    ScriptedLobby lobby;
    Rc rc{*this, NetSettings(lobby.Address())};
};

} // namespace qv::test

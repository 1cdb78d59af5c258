#pragma once

#include "netclient/game/WireValues.h"
#include "protocol/transport/ServerPeer.h"

namespace qv::MMO::Client {

class NetGame;

/// No state reports WorldEntered: the game stays Connected in the world.
enum class GameState { Connected, Disconnected, WaitForConnect, WorldEntered };

/// A connection state of NetGame, made afresh for each switch. An input answers whether the state took it.
class IGameState {
public:
    explicit IGameState(NetGame& game) : m_game(game) {}
    virtual ~IGameState() = default;

    virtual GameState State() const = 0;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual bool OnEventReceive(const Network::EventData&) { return false; }
    virtual bool OnOperationResponse(const Network::OperationResponse&) { return false; }
    virtual bool OnStatusChanged(Network::StatusCode) { return false; }
    virtual void OnUpdate() {}

protected:
    NetGame& m_game;
};

class Disconnected final : public IGameState {
public:
    using IGameState::IGameState;
    static std::shared_ptr<IGameState> Create(NetGame& game) { return std::make_shared<Disconnected>(game); }

    GameState State() const override { return GameState::Disconnected; }
};

class WaitingForConnect final : public IGameState {
public:
    using IGameState::IGameState;
    static std::shared_ptr<IGameState> Create(NetGame& game) { return std::make_shared<WaitingForConnect>(game); }

    GameState State() const override { return GameState::WaitForConnect; }
    bool OnStatusChanged(Network::StatusCode statusCode) override;
};

/// The only state in which requests go out and events are taken.
class Connected final : public IGameState, public Events::IEventDataDb {
public:
    using IGameState::IGameState;
    static std::shared_ptr<IGameState> Create(NetGame& game) { return std::make_shared<Connected>(game); }

    GameState State() const override { return GameState::Connected; }
    void OnActivate() override;
    void OnDeactivate() override;
    bool OnEventReceive(const Network::EventData& eventData) override;
    bool OnOperationResponse(const Network::OperationResponse& response) override;
    bool OnStatusChanged(Network::StatusCode statusCode) override;

    /// The event table, in EventDispatch.cpp.
    std::unique_ptr<Events::IEventHandler> Instance(Events::EDataType type) override;
};

} // namespace qv::MMO::Client

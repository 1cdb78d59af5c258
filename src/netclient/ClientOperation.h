#pragma once

#include "platform/core/Signal.h"
#include "protocol/operations/OperationHandler.h"
#include "protocol/transport/OperationsManagers.h"

#include <memory>

namespace qv::MMO::Client {

using Common::EOpRet;

/// The client's side of an operation, for the lobby and the game server alike. `Shared` names the code and the two
/// records; `Connection` is the client that sends it (Rc or NetGame). A derived class adds one static SendRequest
/// that fills a Request and passes it to Send. Its caller may give a completion, which is skipped once its owner is
/// gone, and never runs for a request that could not be sent or is never answered:
///
///     Cl2Rc_TryChangeName::SendRequest(rc, name, {this, &NameDialog::OnAnswer});
///     void NameDialog::OnAnswer(Cl2Rc_TryChangeName::Handler& handler, EOpRet result) { handler.Response()... }
template <class Shared, class Connection>
class ClientOperation : public Shared {
public:
    using Request = typename Shared::Request;
    using Response = typename Shared::Response;
    /// What a successful answer does before the completion runs; the completion gets the result.
    using Effect = EOpRet (*)(Connection&, const Request&, const Response&);

    /// One exchange. Answers arrive only while the connection services its peer, so the reference to it holds.
    class Handler final : public Common::ClBaseOperationHandler<Request, Response> {
    public:
        Handler(Connection& connection, typename Shared::Request request, Effect effect)
            : Handler::ClBaseOperationHandler(std::move(request)), m_connection(connection), m_effect(effect) {}

    private:
        EOpRet OnStart() override {
            // An answer without a record says nothing: fail it, and leave the completion a record to read.
            if (!this->m_response) {
                this->m_response = std::make_shared<typename Shared::Response>();
                return EOpRet::FAULED;
            }
            return m_effect ? m_effect(m_connection, *this->m_request, *this->m_response) : EOpRet::SUCCESS;
        }

        Connection& m_connection;
        Effect m_effect;
    };

    using HandlerPtr = std::shared_ptr<Handler>;
    using Completion = Callback<Handler&, EOpRet>;

protected:
    /// Sends reliably and in order. Returns the handler also when nothing could be sent.
    static HandlerPtr Send(Connection& connection, Request request, Completion done, Effect effect = nullptr) {
        return Submit(connection, std::move(request), std::move(done), effect, true);
    }

    /// For a request that the next one makes worthless: it may be lost, and is dropped when late.
    static HandlerPtr SendSequenced(Connection& connection, Request request, Completion done) {
        return Submit(connection, std::move(request), std::move(done), nullptr, false);
    }

private:
    static HandlerPtr Submit(Connection& connection, Request request, Completion done, Effect effect, bool reliable) {
        auto handler = std::make_shared<Handler>(connection, std::move(request), effect);
        Network::ClientOperationsManager::FinishCallback finish;
        if (done)
            finish = [done = std::move(done)](Common::IOperationHandler& finished, EOpRet result) {
                done(static_cast<Handler&>(finished), result);
            };
        connection.RequestOperation(Shared::kCode, handler, std::move(finish), reliable);
        return handler;
    }
};

/// The operations that one kind of connection may send; a manager refuses every other.
template <class... Operations>
struct OperationSet {
    static void Register(Common::IOperationsManager& manager) {
        (manager.Register(std::make_shared<Operations>()), ...);
    }
    static void UnRegister(Common::IOperationsManager& manager) { (manager.UnRegister(Operations::kCode), ...); }
};

} // namespace qv::MMO::Client

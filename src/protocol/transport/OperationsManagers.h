#pragma once

#include "platform/core/Signal.h"
#include "protocol/operations/Operation.h"

#include <map>
#include <mutex>

namespace qv::MMO::Network {

class ServerPeer;

/// The operations registered with one manager, at most one per code.
class OperationTable {
public:
    explicit OperationTable(Common::IOperationsManager& manager) : m_manager(manager) {}
    ~OperationTable();
    OperationTable(const OperationTable&) = delete;
    OperationTable& operator=(const OperationTable&) = delete;

    bool Add(std::shared_ptr<Common::IOperation> op);
    bool Remove(Common::EType eType);
    Common::IOperation* Find(Common::EType eType) const;

private:
    Common::IOperationsManager& m_manager;
    std::map<Common::EType, std::shared_ptr<Common::IOperation>> m_operations;
};

/// Numbers the requests of one connection and hands each response to the handler that waits for it. There is no
/// time-out: an unanswered request waits as long as the manager lives. Any thread; handlers and callbacks run outside
/// the lock, so they may send again.
class ClientOperationsManager final : public Common::IOperationsManager {
public:
    using FinishCallback = platform::Callback<Common::IOperationHandler&, Common::EOpRet>;

    /// The peer outlives the manager.
    explicit ClientOperationsManager(ServerPeer& peer) : m_peer(peer) {}

    bool Register(std::shared_ptr<Common::IOperation> op) override;
    /// Requests already sent stay pending.
    bool UnRegister(Common::EType eType) override;

    /// False when the code is not registered. The callback may be empty.
    bool RequestOperation(Common::EType eType, std::shared_ptr<Common::IOperationHandler> handler,
                          FinishCallback finishCallback, bool bReliable);

    /// Throws NotImplementedError: a client serves nothing.
    std::optional<Bytes> OnOperationRequested(Common::EType eType, ByteSpan data, int dataOffset,
                                              Common::ReturnCode& returnCode) override;
    bool OnOperationResponsed(Common::EType eType, int iOpId, ByteSpan data, int dataOffset,
                              Common::ReturnCode returnCode) override;

private:
    struct ActiveOperationData {
        std::shared_ptr<Common::IOperationHandler> m_handler;
        FinishCallback m_finishCallback;
    };

    ActiveOperationData TakeWaiting(Common::EType eType, int iOpId);

    int m_iNextOperationId = 0;
    ServerPeer& m_peer;
    std::mutex m_locker;
    OperationTable m_arOperations{*this};
    std::map<int, ActiveOperationData> m_arActiveOperations;
};

/// Runs a new handler for each request and turns its result into a return code. One thread only.
class ServerOperationsManager final : public Common::IOperationsManager {
public:
    bool Register(std::shared_ptr<Common::IOperation> op) override { return m_arOperations.Add(std::move(op)); }
    bool UnRegister(Common::EType eType) override { return m_arOperations.Remove(eType); }

    /// What a handler throws is logged and answered as a failure.
    std::optional<Bytes> OnOperationRequested(Common::EType eType, ByteSpan data, int dataOffset,
                                              Common::ReturnCode& returnCode) override;
    /// Throws NotImplementedError: a server asks nothing.
    bool OnOperationResponsed(Common::EType eType, int uniqId, ByteSpan data, int dataOffset,
                              Common::ReturnCode returnCode) override;

    /// The prefix of a failure's log line.
    const std::string DebugInfo;

private:
    OperationTable m_arOperations{*this};
};

} // namespace qv::MMO::Network

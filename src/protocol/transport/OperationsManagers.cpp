/*
 * Matches operation codes to registered operations and carries each request through a handler. The
 * client manager stores the handler under a new id, sends the request, and takes the handler out
 * again when the response with that id arrives, then runs it and tells the callback. The server
 * manager creates a handler per request, runs it and returns the encoded response with a return
 * code. One lock guards the client's table and its pending requests; the server's table has none.
 */
#include "protocol/transport/OperationsManagers.h"

#include "protocol/transport/NetCore.h"
#include "protocol/transport/ServerPeer.h"

namespace qv::MMO::Network {

using namespace Common;

namespace {

/// The one return code without a name.
constexpr auto kCloseConnection = static_cast<ReturnCode>(2);

ReturnCode ReturnCodeFor(EOpRet result) {
    switch (result) {
    case EOpRet::FAULED: return ReturnCode::InvalidOperation;
    case EOpRet::SUCCESS_NO_RESPONCE: return ReturnCode::OnNoResponce;
    case EOpRet::CLOSE_CONNECT: return kCloseConnection;
    // SUCCESS ends here, as would a result added to EOpRet without its own case.
    default: return ReturnCode::Ok;
    }
}

} // namespace

OperationTable::~OperationTable() {
    // Operations are shared and may outlive the table, so their pointer to the manager is cleared.
    for (const auto& [code, op] : m_operations)
        op->SetOpManager(nullptr);
}

bool OperationTable::Add(std::shared_ptr<IOperation> op) {
    const EType code = op->OpType();
    // On a duplicate code the first operation stays, and the rejected one is not bound to this
    // manager.
    const auto [entry, added] = m_operations.try_emplace(code, std::move(op));
    if (added)
        entry->second->SetOpManager(&m_manager);
    return added;
}

bool OperationTable::Remove(EType eType) {
    if (IOperation* op = Find(eType))
        op->SetOpManager(nullptr);
    return m_operations.erase(eType) > 0;
}

IOperation* OperationTable::Find(EType eType) const {
    const auto* op = ValueAt(m_operations, eType);
    return op ? op->get() : nullptr;
}

bool ClientOperationsManager::Register(std::shared_ptr<IOperation> op) {
    const std::lock_guard lock(m_locker);
    return m_arOperations.Add(std::move(op));
}

bool ClientOperationsManager::UnRegister(EType eType) {
    const std::lock_guard lock(m_locker);
    return m_arOperations.Remove(eType);
}

bool ClientOperationsManager::RequestOperation(EType eType, std::shared_ptr<IOperationHandler> handler,
                                               FinishCallback finishCallback, bool bReliable) {
    // Held while sending too, so that requests leave in the order of their ids.
    const std::lock_guard lock(m_locker);
    if (!m_arOperations.Find(eType))
        return false;
    // Ids start at 1 and count up, which keeps them apart from kUnrequested, -1.
    const int id = ++m_iNextOperationId;
    const OperationData& request = *handler->GetRequest();
    // `request` stays valid after the move: the map entry now owns the handler, and the lock keeps
    // it there until the record is encoded.
    m_arActiveOperations[id] = {std::move(handler), std::move(finishCallback)};
    return m_peer.RequestOperation(OperationRequest(eType, id, request.To()), bReliable);
}

std::optional<Bytes> ClientOperationsManager::OnOperationRequested(EType, ByteSpan, int, ReturnCode&) {
    throw NotImplementedError();
}

ClientOperationsManager::ActiveOperationData ClientOperationsManager::TakeWaiting(EType eType, int iOpId) {
    const std::lock_guard lock(m_locker);
    if (iOpId == OperationResponse::kUnrequested) {
        // No request waits for this response, so it gets a new handler and an empty callback.
        // CreateHandler runs under the lock and must not call back into this manager.
        IOperation* op = m_arOperations.Find(eType);
        return {op ? op->CreateHandler() : nullptr, {}};
    }
    // Taking the entry out makes delivery happen once: a second response with id 5 finds no
    // handler and is refused.
    auto entry = m_arActiveOperations.extract(iOpId);
    return entry ? std::move(entry.mapped()) : ActiveOperationData();
}

bool ClientOperationsManager::OnOperationResponsed(EType eType, int iOpId, ByteSpan data, int dataOffset,
                                                   ReturnCode returnCode) {
    // The handler may destroy this manager, so only locals are used from here on.
    const auto [handler, finishCallback] = TakeWaiting(eType, iOpId);
    if (!handler)
        return false;
    EOpRet result = EOpRet::FAULED;
    try {
        if (returnCode == ReturnCode::Ok)
            result = handler->Start(data, dataOffset);
        else
            handler->OnFauled(returnCode);
    } catch (const std::exception&) {
        // No other answer will come, and a screen may be blocked until it hears of this one.
        finishCallback(*handler, EOpRet::FAULED);
        throw;
    }
    // Outside the try block, so a callback that throws here is not called a second time.
    finishCallback(*handler, result);
    return true;
}

std::optional<Bytes> ServerOperationsManager::OnOperationRequested(EType eType, ByteSpan data, int dataOffset,
                                                                   ReturnCode& returnCode) {
    // Each exit returns the code set last. An unregistered code, or a throw from CreateHandler or
    // Start, leaves this one; a throw while encoding leaves InvalidOperation.
    returnCode = ReturnCode::OperationNotSupported;
    IOperation* op = m_arOperations.Find(eType);
    if (!op)
        return std::nullopt;
    try {
        const auto handler = op->CreateHandler();
        const ReturnCode outcome = ReturnCodeFor(handler->Start(data, dataOffset));
        // Stays a failure until the response has been encoded.
        returnCode = ReturnCode::InvalidOperation;
        // Only Ok carries a payload; SUCCESS_NO_RESPONCE, for example, gives OnNoResponce and no
        // bytes.
        const OperationData* response = outcome == ReturnCode::Ok ? handler->GetResponse() : nullptr;
        auto payload = response ? std::optional(response->To()) : std::nullopt;
        returnCode = outcome;
        return payload;
    } catch (const std::exception& failure) {
        const std::string trace = TraceOf(failure);
        NetCore::Log().ErrorFormat("{0}/OnOperationRequested - FAULED:{1} E:{2}\n{3}", DebugInfo, ToString(eType),
                                   failure.what(), trace);
        NetCore::Log().Error(failure.what());
        NetCore::Log().Error(trace);
        return std::nullopt;
    }
}

bool ServerOperationsManager::OnOperationResponsed(EType, int, ByteSpan, int, ReturnCode) {
    throw NotImplementedError();
}

} // namespace qv::MMO::Network

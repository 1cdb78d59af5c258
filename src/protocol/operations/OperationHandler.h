#pragma once

#include "protocol/operations/Operation.h"

namespace qv::MMO::Common {

/// Owns the two records of one exchange. The manager lets go of it when the exchange is over.
template <class TReq, class TResp>
class BaseOperationHandler : public IOperationHandler {
public:
    /// These two throw DecodeError when the other side sent no record.
    TReq& Request() const { return Follow(m_request); }
    TResp& Response() const { return Follow(m_response); }

    EOpRet Start(ByteSpan arData, int dataOffset) final {
        ReadPeerData(arData, dataOffset);
        return OnStart();
    }
    EOpRet Update() { return OnUpdate(); }
    void End() { OnEnd(); }

    void OnFauled(ReturnCode /*code*/) override {}
    OperationData* GetRequest() override { return m_request.get(); }
    OperationData* GetResponse() override { return m_response.get(); }

protected:
    BaseOperationHandler(TReq req, TResp resp)
        : m_request(std::make_shared<TReq>(std::move(req))), m_response(std::make_shared<TResp>(std::move(resp))) {}

    virtual EOpRet OnStart() { return EOpRet::SUCCESS; }
    virtual EOpRet OnUpdate() { return EOpRet::SUCCESS; }
    virtual void OnEnd() {}
    virtual void ReadPeerData(ByteSpan arData, int dataOffset) = 0;

    std::shared_ptr<TReq> m_request;
    std::shared_ptr<TResp> m_response;

private:
    template <class T>
    static T& Follow(const std::shared_ptr<T>& record) {
        if (!record)
            throw DecodeError("The payload holds no record.");
        return *record;
    }
};

/// The asking side: OnStart runs once the response has been decoded.
template <class TReq, class TResp>
class ClBaseOperationHandler : public BaseOperationHandler<TReq, TResp> {
public:
    explicit ClBaseOperationHandler(TReq req = {}, TResp resp = {})
        : BaseOperationHandler<TReq, TResp>(std::move(req), std::move(resp)) {}

protected:
    void ReadPeerData(ByteSpan arData, int dataOffset) override {
        this->m_response = OperationData::From<TResp>(arData, dataOffset);
    }
};

/// The serving side: OnStart finds the request decoded and fills the response. The peer outlives the handler.
template <class TReq, class TResp, class TPeer>
class SvBaseOperationHandler : public BaseOperationHandler<TReq, TResp> {
public:
    explicit SvBaseOperationHandler(TPeer& peer) : BaseOperationHandler<TReq, TResp>({}, {}), m_peer(peer) {}

    TPeer& Peer() const { return m_peer; }

protected:
    void ReadPeerData(ByteSpan arData, int dataOffset) override {
        this->m_request = OperationData::From<TReq>(arData, dataOffset);
    }

private:
    TPeer& m_peer;
};

} // namespace qv::MMO::Common

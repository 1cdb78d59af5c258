#pragma once

#include "protocol/events/EventDataReader.h"
#include "protocol/operations/Operation.h"

#include <variant>

// The three kinds of message and their datagrams. What is received points into the receive buffer, so a listener
// decodes it before it returns.
namespace qv::MMO::Network {

class OperationRequest {
public:
    OperationRequest(Common::EType eType, int uniqId, Bytes data)
        : m_uniqId(uniqId), m_operationCode(eType), m_parameters(std::move(data)) {}

    int UniqId() const { return m_uniqId; }
    Common::EType OperationCode() const { return m_operationCode; }
    /// The encoded request record, from its first byte.
    const Bytes& Parameters() const { return m_parameters; }

private:
    int m_uniqId;
    Common::EType m_operationCode;
    Bytes m_parameters;
};

class OperationResponse {
public:
    /// The id of a response that answers no request.
    static constexpr int kUnrequested = -1;

    /// Does not copy `data`.
    OperationResponse(const OperationRequest& request, Common::ReturnCode returnCode, ByteSpan data = {},
                      int dataOffset = 0)
        : m_operationCode(request.OperationCode()),
          m_returnCode(returnCode),
          m_parameters(data),
          m_uniqId(request.UniqId()),
          m_dataOffset(dataOffset) {}

    Common::EType OperationCode() const { return m_operationCode; }
    Common::ReturnCode ReturnCode() const { return m_returnCode; }
    /// Empty for a failure.
    ByteSpan Parameters() const { return m_parameters; }
    int UniqId() const { return m_uniqId; }
    int DataOffset() const { return m_dataOffset; }

private:
    Common::EType m_operationCode;
    Common::ReturnCode m_returnCode;
    ByteSpan m_parameters;
    int m_uniqId;
    int m_dataOffset;
};

namespace Packets {

class EventData {
public:
    EventData() = default;
    /// Encodes the record and owns the bytes, so it may be queued.
    explicit EventData(const Common::Events::Data& record) : m_code(record.EventDataId()), m_params(record.To()) {}

    /// Does not copy `data`.
    void Init(uint8_t code, ByteSpan data, int dataOffset) {
        m_code = code;
        m_params = data;
        m_dataOffset = dataOffset;
    }

    uint8_t Code() const { return m_code; }
    ByteSpan Parameters() const {
        return std::visit([](const auto& bytes) { return ByteSpan(bytes); }, m_params);
    }
    int DataOffset() const { return m_dataOffset; }

private:
    uint8_t m_code = 0;
    std::variant<ByteSpan, Bytes> m_params;
    int m_dataOffset = 0;
};

} // namespace Packets

using Packets::EventData;

/// Both directions of the framing. A reader gives nothing for a datagram with another tag and throws DecodeError for
/// one that is too short.
namespace Datagram {

constexpr uint8_t kOperationTag = 0x6F;
constexpr uint8_t kEventTag = 0x65;

Bytes Write(const OperationRequest& request);
Bytes Write(const OperationResponse& response);
Bytes Write(const EventData& event);
/// The same bytes as Write(EventData(record)), appended to `writer`, whose buffer a sender may keep.
void Write(const Common::Events::Data& record, ByteWriter& writer);

std::optional<OperationRequest> ReadRequest(ByteSpan datagram);
std::optional<OperationResponse> ReadResponse(ByteSpan datagram);
std::optional<EventData> ReadEvent(ByteSpan datagram);

} // namespace Datagram

} // namespace qv::MMO::Network

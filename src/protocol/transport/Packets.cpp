/*
 * Turns requests, responses and events into tagged datagrams and back. Requests and responses
 * share one tag, so the receiver has to know from its own role which reader to call. Each reader
 * consumes the fields in exactly the order the matching writer put them.
 */
#include "protocol/transport/Packets.h"

#include "protocol/encoding/PrimitivesConvertion.h"

namespace qv::MMO::Network::Datagram {
namespace {

using Vask::Plexa::PrimitivesConvertion::ReadFixed;
using Vask::Plexa::PrimitivesConvertion::WriteFixed;

// Takes the reader by value, so the caller's position does not move.
ByteSpan Rest(ByteReader reader) {
    return reader.ReadUpTo(reader.Remaining());
}

// In a response of 20 bytes the tag, two codes and the 4-byte id leave 13 bytes, so the payload
// starts at 7.
int Position(const ByteReader& reader, ByteSpan datagram) {
    return static_cast<int>(datagram.size() - reader.Remaining());
}

} // namespace

Bytes Write(const OperationRequest& request) {
    ByteWriter writer;
    writer.Write(kOperationTag);
    writer.Write(static_cast<uint8_t>(request.OperationCode()));
    WriteFixed<int32_t>(writer, request.UniqId());
    writer.Write(request.Parameters());
    return std::move(writer).Take();
}

Bytes Write(const OperationResponse& response) {
    ByteWriter writer;
    writer.Write(kOperationTag);
    // The return code comes before the operation code; a request has no such byte, so its id
    // starts one byte earlier.
    writer.Write(static_cast<uint8_t>(response.ReturnCode()));
    writer.Write(static_cast<uint8_t>(response.OperationCode()));
    WriteFixed<int32_t>(writer, response.UniqId());
    // A failure read from a datagram has no parameters but still a nonzero offset, so the offset
    // is applied only when there are bytes.
    if (!response.Parameters().empty())
        writer.Write(Rest(ByteReader(response.Parameters(), response.DataOffset())));
    return std::move(writer).Take();
}

void Write(const Common::Events::Data& record, ByteWriter& writer) {
    writer.Write(kEventTag);
    writer.Write(record.EventDataId());
    record.WriteTo(writer);
}

Bytes Write(const EventData& event) {
    ByteWriter writer;
    writer.Write(kEventTag);
    writer.Write(event.Code());
    writer.Write(Rest(ByteReader(event.Parameters(), event.DataOffset())));
    return std::move(writer).Take();
}

std::optional<OperationRequest> ReadRequest(ByteSpan datagram) {
    ByteReader reader(datagram);
    if (reader.Read() != kOperationTag)
        return std::nullopt;
    const auto code = static_cast<Common::EType>(reader.Read());
    const auto id = ReadFixed<int32_t>(reader);
    const ByteSpan payload = Rest(reader);
    // The payload is copied, so a request may outlive the datagram, unlike a response or an event.
    return OperationRequest(code, id, Bytes(payload.begin(), payload.end()));
}

std::optional<OperationResponse> ReadResponse(ByteSpan datagram) {
    ByteReader reader(datagram);
    if (reader.Read() != kOperationTag)
        return std::nullopt;
    const auto result = static_cast<Common::ReturnCode>(reader.Read());
    const auto code = static_cast<Common::EType>(reader.Read());
    // Built only to pass the code and the id on to the response.
    const OperationRequest answered(code, ReadFixed<int32_t>(reader), {});
    return OperationResponse(answered, result, result == Common::ReturnCode::Ok ? datagram : ByteSpan(),
                             Position(reader, datagram));
}

std::optional<EventData> ReadEvent(ByteSpan datagram) {
    ByteReader reader(datagram);
    if (reader.Read() != kEventTag)
        return std::nullopt;
    const uint8_t code = reader.Read();
    EventData event;
    event.Init(code, datagram, Position(reader, datagram));
    return event;
}

} // namespace qv::MMO::Network::Datagram

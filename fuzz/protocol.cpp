// Any bytes at all give a record or an exception, and what has been decoded once survives the wire unchanged.

#include "protocol/events/AllEvents.h"
#include "protocol/operations/AllOperations.h"
#include "protocol/transport/Packets.h"

#include <cstdlib>

namespace {

using namespace qv;
using namespace qv::MMO;
using Common::Events::EventDataReader;

/// Decoding may throw for `payload`, but not for what the encoder wrote.
template <class Decode>
void Check(ByteSpan payload, Decode decode) {
    decltype(decode(payload)) record;
    try {
        record = decode(payload);
    } catch (const DecodeError&) {
    } catch (const std::invalid_argument&) { // A repeated key.
    }
    if (!record)
        return;
    const Bytes encoded = record->To();
    if (decode(encoded)->To() != encoded)
        std::abort();
}

void CheckOperation(Common::EType code, ByteSpan payload, bool isRequest) {
    Common::Operations::ForEachOperation([&]<class Op>() {
        if (Op::kCode == code && isRequest)
            Check(payload, [](ByteSpan bytes) { return Common::OperationData::From<typename Op::Request>(bytes); });
        else if (Op::kCode == code)
            Check(payload, [](ByteSpan bytes) { return Common::OperationData::From<typename Op::Response>(bytes); });
    });
}

/// Nothing when the datagram is too short.
template <class Read>
auto Framed(Read read, ByteSpan datagram) -> decltype(read(datagram)) {
    try {
        return read(datagram);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteSpan datagram(data, size);
    if (const auto event = Framed(Network::Datagram::ReadEvent, datagram))
        Check(datagram.subspan(event->DataOffset()),
              [&](ByteSpan bytes) { return EventDataReader::From(bytes, event->Code()); });
    if (const auto request = Framed(Network::Datagram::ReadRequest, datagram))
        CheckOperation(request->OperationCode(), request->Parameters(), true);
    if (const auto response = Framed(Network::Datagram::ReadResponse, datagram))
        CheckOperation(response->OperationCode(), datagram.subspan(response->DataOffset()), false);
    return 0;
}

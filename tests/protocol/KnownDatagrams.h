#pragma once

#include "protocol/HexBytes.h"
#include "protocol/RecordWalker.h"
#include "protocol/encoding/PlexaSerializer.h"
#include "protocol/events/AllEvents.h"
#include "protocol/operations/AllOperations.h"
#include "protocol/transport/Packets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The rows of the known datagrams: each a record filled with values of its own, the bytes that its field table gives
// for it, and what our framing, encoder and decoder make of both.
namespace qv::MMO::Common::KnownRows {

using namespace Events;
using namespace Operations;
using Network::EventData;
using Network::OperationRequest;
using Network::OperationResponse;
namespace Datagram = Network::Datagram;

struct KnownDatagram {
    std::string name;
    std::string hex;
    /// What our framing and encoder make of the filled record.
    Bytes written;
    /// The code, id and values of the filled record, and what the decoder reads from a datagram as the same text.
    std::string values;
    std::function<std::string(ByteSpan)> read;
    /// For an event, what the encoder appends to a writer that already holds bytes, with those left out.
    Bytes appended;
};

inline std::string Head(int code, int uniqId) {
    return fmt::format("code {} id {} | ", code, uniqId);
}

template <class Op>
KnownDatagram RequestDatagram(std::string name, int uniqId, const typename Op::Request& record, std::string hex) {
    const auto code = Op().OpType();
    return {std::move(name), std::move(hex), Datagram::Write(OperationRequest(code, uniqId, record.To())),
            Head(static_cast<int>(code), uniqId) + Values(record), [](ByteSpan datagram) {
                const auto request = Datagram::ReadRequest(datagram);
                const auto record = OperationData::From<typename Op::Request>(request.value().Parameters());
                return Head(static_cast<int>(request->OperationCode()), request->UniqId()) + Values(*record);
            }};
}

template <class Op>
KnownDatagram ResponseDatagram(std::string name, int uniqId, const typename Op::Response& record, std::string hex) {
    const auto code = Op().OpType();
    const Bytes payload = record.To();
    const OperationRequest answered(code, uniqId, {});
    return {std::move(name), std::move(hex), Datagram::Write(OperationResponse(answered, ReturnCode::Ok, payload)),
            Head(static_cast<int>(code), uniqId) + Values(record), [](ByteSpan datagram) {
                const auto response = Datagram::ReadResponse(datagram);
                EXPECT_EQ(response.value().ReturnCode(), ReturnCode::Ok);
                const auto record =
                    OperationData::From<typename Op::Response>(response->Parameters(), response->DataOffset());
                return Head(static_cast<int>(response->OperationCode()), response->UniqId()) + Values(*record);
            }};
}

template <class Record>
KnownDatagram EventDatagram(std::string name, const Record& record, std::string hex) {
    ByteWriter writer;
    writer.Write(Bytes{1, 2, 3});
    Datagram::Write(record, writer);
    return {std::move(name),
            std::move(hex),
            Datagram::Write(EventData(record)),
            Head(record.EventDataId(), 0) + Values(record),
            [](ByteSpan datagram) {
                const auto event = Datagram::ReadEvent(datagram);
                const auto record = std::dynamic_pointer_cast<Record>(
                    EventDataReader::From(event.value().Parameters(), event->Code(), event->DataOffset()));
                return Head(event->Code(), 0) + Values(*record.get());
            },
            Bytes(writer.Written().begin() + 3, writer.Written().end())};
}

/// A record carried inside others, alone: its presence marker and its members.
template <class Record>
KnownDatagram PayloadRow(std::string name, const Record& record, std::string hex) {
    ByteWriter writer;
    Vask::Plexa::PlexaSerializer::WriteValue(writer, std::optional<Record>(record));
    return {std::move(name), std::move(hex), Bytes(writer.Written().begin(), writer.Written().end()), Values(record),
            [](ByteSpan payload) {
                ByteReader reader(payload);
                std::optional<Record> read;
                Vask::Plexa::PlexaSerializer::ReadMember(reader, read);
                return Values(read.value());
            }};
}

void AddGameOperations(std::vector<KnownDatagram>& rows);
void AddLobbyOperations(std::vector<KnownDatagram>& rows);
void AddEvents(std::vector<KnownDatagram>& rows);

} // namespace qv::MMO::Common::KnownRows

/*
 * Turns an event byte and its payload into a filled record. ReadData asks the database for the
 * handler first, so events nobody takes cost no decoding, then fills a record and leaves it
 * attached for Exec. From does the decoding alone and hands the record to the caller.
 */
#include "protocol/events/EventDataReader.h"

#include "protocol/events/AllEvents.h"

namespace qv::MMO::Common::Events {
namespace {

/// Two records with one code do not compile.
std::shared_ptr<EventDataReader> NewRecord(EDataType type) {
    switch (type) {
#define QV_CASE(Name)                                                                                                  \
    case Name::kCode: return std::make_shared<Name>();
        QV_ALL_EVENTS(QV_CASE)
    default: throw DecodeError("No record for the event " + ToString(type));
    }
}

} // namespace

IEventHandler* IEventDataDb::Handler(EDataType type) {
    // The index is a uint8_t, so it stays within the 256 entries even for an unlisted code.
    Kept& kept = m_handlers[static_cast<uint8_t>(type)];
    if (!kept.asked) {
        kept.handler = Instance(type);
        // Set for a null result too, so a code that is not taken is asked about once. If Instance
        // throws, it stays false and the next event asks again.
        kept.asked = true;
    }
    return kept.handler.get();
}

IEventHandler* EventDataReader::ReadData(IEventDataDb& eventDb, uint8_t eventType, ByteSpan arData, int dataOffset) {
    const auto type = static_cast<EDataType>(eventType);
    IEventHandler* handler = eventDb.Handler(type);
    if (!handler)
        return nullptr;
    // The handler's last record is read over when nothing but the handler holds it.
    std::shared_ptr<EventDataReader> record = handler->Data();
    // The two owners are the handler and the local pointer above. During Exec there is a third, so
    // a nested event of the same code gets a new record and the running action keeps its data.
    const bool reused = record && record.use_count() == 2 && record->ClearFor(type);
    if (!reused)
        record = NewRecord(type);
    ByteReader reader(arData, dataOffset);
    if (!record->ReadFrom(reader))
        throw DecodeError("The event " + ToString(type) + " holds no record.");
    // Attached only after a successful read, so when a new record fails to decode the handler
    // keeps its earlier one.
    if (!reused)
        handler->SetData(std::move(record));
    return handler;
}

std::shared_ptr<EventDataReader> EventDataReader::From(ByteSpan data, uint8_t eventId, int dataOffset) {
    auto record = NewRecord(static_cast<EDataType>(eventId));
    ByteReader reader(data, dataOffset);
    return record->ReadFrom(reader) ? std::move(record) : nullptr;
}

} // namespace qv::MMO::Common::Events

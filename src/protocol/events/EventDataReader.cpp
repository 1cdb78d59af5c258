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

std::unique_ptr<IEventHandler> EventDataReader::ReadData(IEventDataDb& eventDb, uint8_t eventType, ByteSpan arData,
                                                         int dataOffset) {
    auto handler = eventDb.Instance(static_cast<EDataType>(eventType));
    if (!handler)
        return nullptr;
    auto record = From(arData, eventType, dataOffset);
    if (!record)
        throw DecodeError("The event " + ToString(static_cast<EDataType>(eventType)) + " holds no record.");
    handler->SetData(std::move(record));
    return handler;
}

std::shared_ptr<EventDataReader> EventDataReader::From(ByteSpan data, uint8_t eventId, int dataOffset) {
    auto record = NewRecord(static_cast<EDataType>(eventId));
    ByteReader reader(data, dataOffset);
    return record->ReadFrom(reader) ? std::move(record) : nullptr;
}

} // namespace qv::MMO::Common::Events

#pragma once

#include "protocol/encoding/PlexaRecord.h"
#include "protocol/events/EDataType.h"
#include "protocol/values/Dictionary.h"

#include <array>
#include <functional>
#include <memory>
#include <typeinfo>

// An event is something a server tells unasked. A client answers IEventDataDb::Instance with an EventHandler for
// each code it takes, passes what it receives to EventDataReader::ReadData and runs the handler that comes back.
namespace qv::MMO::Common::Events {

class EventDataReader;

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual std::shared_ptr<EventDataReader> Data() const = 0;
    virtual void SetData(std::shared_ptr<EventDataReader> data) = 0;
    virtual bool Exec() = 0;
};

class IEventDataDb {
public:
    virtual ~IEventDataDb() = default;
    /// A fresh handler, or null for a code that is not taken.
    virtual std::unique_ptr<IEventHandler> Instance(EDataType type) = 0;

    /// The handler that Instance made for this code on its first use, kept for every later event of it: null when the
    /// code is not taken.
    IEventHandler* Handler(EDataType type);

private:
    struct Kept {
        bool asked = false;
        std::unique_ptr<IEventHandler> handler;
    };
    std::array<Kept, 256> m_handlers;
};

class EventDataReader : public Vask::Plexa::PlexaRecord {
public:
    /// The database's handler with the decoded record attached; null, with nothing decoded, when it has none. The
    /// handler stays the database's, and its record is read over by the next event of that code.
    /// Throws DecodeError for a malformed payload and for one without a record.
    static IEventHandler* ReadData(IEventDataDb& eventDb, uint8_t eventType, ByteSpan arData, int dataOffset);

    /// Null when the payload says that there is no record. Throws DecodeError, also for a code without a record.
    static std::shared_ptr<EventDataReader> From(ByteSpan data, uint8_t eventId, int dataOffset = 0);

    /// Gives a record of that code its default values, so that a payload can be read into it again; false, with
    /// nothing changed, for a record of another code.
    virtual bool ClearFor(EDataType type) = 0;
};

/// The base of every event record.
class Data : public EventDataReader {
public:
    virtual EDataType Type() const = 0;
    uint8_t EventDataId() const { return static_cast<uint8_t>(Type()); }
};

template <class Self, EDataType Code>
class Event : public Vask::Plexa::Encoded<Self, Data> {
public:
    static constexpr EDataType kCode = Code;
    EDataType Type() const override { return Code; }
    bool ClearFor(EDataType type) override {
        if (type != Code)
            return false;
        static_cast<Self&>(*this) = Self();
        return true;
    }
};

/// Carries one decoded record to an action.
template <class T>
class EventHandler final : public IEventHandler {
public:
    explicit EventHandler(std::function<void(const T&)> handler) : m_handler(std::move(handler)) {}

    std::shared_ptr<EventDataReader> Data() const override { return m_data; }

    /// Throws std::bad_cast for a record of another class.
    void SetData(std::shared_ptr<EventDataReader> data) override {
        auto record = std::dynamic_pointer_cast<T>(data);
        if (data && !record)
            throw std::bad_cast();
        m_data = std::move(record);
    }

    bool Exec() override {
        if (!m_data)
            throw std::logic_error("No event record is attached.");
        // Held here too, so that an event of the same code decoded meanwhile gets a record of its own.
        const std::shared_ptr<T> data = m_data;
        m_handler(*data);
        return true;
    }

private:
    std::shared_ptr<T> m_data;
    std::function<void(const T&)> m_handler;
};

} // namespace qv::MMO::Common::Events

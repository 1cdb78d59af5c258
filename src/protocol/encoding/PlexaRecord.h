#pragma once

#include "platform/core/Members.h"
#include "protocol/encoding/ByteStream.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace qv {

/// A text of a record: an absent one differs from an empty one.
using OptionalText = std::optional<std::string>;

} // namespace qv

// What a record needs in order to declare itself. The encoders themselves are in PlexaSerializer.h.
namespace qv::Vask::Plexa {

/// A member reached through accessors. A record lists its own in `static constexpr auto PlexaProperties()`, as a
/// tuple; they travel before the fields.
template <class Getter, class Setter>
struct PlexaProperty {
    constexpr PlexaProperty(std::string_view propertyName, Getter getter, Setter setter)
        : name(propertyName), get(getter), set(setter) {}

    std::string_view name;
    Getter get;
    Setter set;
};

/// A whole payload: a record that encodes and decodes itself, whatever type it is held as.
class PlexaRecord {
public:
    PlexaRecord() = default;
    PlexaRecord(const PlexaRecord&) = default;
    PlexaRecord& operator=(const PlexaRecord&) = default;
    virtual ~PlexaRecord() = default;

    /// The presence marker and the members.
    Bytes To() const {
        ByteWriter writer;
        WriteTo(writer);
        return std::move(writer).Take();
    }
    void WriteTo(ByteWriter& writer) const {
        writer.Write(uint8_t{0});
        WriteMembers(writer);
    }

    /// Fills a new record; false when the payload says that there is none. Members that a short payload does not
    /// reach keep their values. Throws DecodeError.
    bool ReadFrom(ByteReader& reader) {
        if (reader.Read() != 0)
            return false;
        ReadMembers(reader);
        return true;
    }

    virtual void WriteMembers(ByteWriter& writer) const = 0;
    virtual void ReadMembers(ByteReader& reader) = 0;
};

/// Supplies the encoders from the member list of `Self`. They are defined in PlexaSerializer.h and compiled once per
/// record, so a header of records stays cheap to include.
template <class Self, class Base>
class Encoded : public Base {
public:
    void WriteMembers(ByteWriter& writer) const override;
    void ReadMembers(ByteReader& reader) override;
};

} // namespace qv::Vask::Plexa

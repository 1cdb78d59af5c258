#pragma once

#include "platform/core/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The kinds of value that the encoding knows, and types for those that have none in C++.
namespace qv::Vask::Plexa {

enum class EnPlexaKnownType : int32_t {
    Unknown, ///< Records, collections and dictionaries.
    Int16,
    Int32,
    Int64,
    UInt16,
    UInt32,
    UInt64,
    Double,
    Decimal,
    Single,
    Byte,
    SByte,
    ByteArray,
    String,
    Char,
    Guid,
    Bool,
    Enum,
    DateTime,
    DateTimeOffset,
    TimeSpan,
    DataSet,
    DataTable,
    NameValueColl,
    Color,
    Version,
    DbNull,
    Uri,
};

struct Decimal {
    static constexpr auto kKnownType = EnPlexaKnownType::Decimal;
    /// A 96-bit integer, lowest word first, then the scale in bits 16 to 23 and the sign in bit 31.
    std::array<uint32_t, 4> words{};
    bool operator==(const Decimal&) const = default;
};

struct Guid {
    static constexpr auto kKnownType = EnPlexaKnownType::Guid;
    /// In wire order: the first three groups are little-endian.
    std::array<uint8_t, 16> bytes{};
    bool operator==(const Guid&) const = default;
};

struct DateTimeOffset {
    static constexpr auto kKnownType = EnPlexaKnownType::DateTimeOffset;
    int64_t localTicks = 0;
    int16_t offsetMinutes = 0;
    bool operator==(const DateTimeOffset&) const = default;
};

struct Version {
    static constexpr auto kKnownType = EnPlexaKnownType::Version;
    /// Major and minor, then build and revision when set.
    std::vector<int32_t> parts{0, 0};
    bool operator==(const Version&) const = default;
};

struct Uri {
    static constexpr auto kKnownType = EnPlexaKnownType::Uri;
    std::string text;
    bool operator==(const Uri&) const = default;
};

/// Written as nothing and never read.
struct DbNull {
    static constexpr auto kKnownType = EnPlexaKnownType::DbNull;
};

/// An array, where a plain std::vector is a list. The two have the same bytes.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
};

} // namespace qv::Vask::Plexa

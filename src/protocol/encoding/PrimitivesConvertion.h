#pragma once

#include "protocol/encoding/ByteStream.h"
#include "protocol/encoding/PlexaTypes.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <optional>

/// The byte forms of numbers. Readers take the type as a template argument and throw DecodeError. No state.
namespace qv::Vask::Plexa::PrimitivesConvertion {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory");

constexpr uint8_t ActualFlagInsideNum = 0x80;
constexpr uint8_t ActualFlagInsideMask = 0x7F;
constexpr uint8_t ActualMaxNumInByte = 127;
constexpr uint8_t NullableFlagNullNum = 0x80;
constexpr uint8_t NullableFlagInsideNum = 0x40;
constexpr uint8_t NullableMaxNumInByte = 63;
constexpr uint8_t NoflagNoNumInByte = 0x00;
constexpr uint8_t NullableObjectIndicator = 0xFF;

constexpr uint32_t ZigZagInt32(int32_t n) {
    return (static_cast<uint32_t>(n) << 1) ^ static_cast<uint32_t>(n >> 31);
}
constexpr uint64_t ZigZagInt64(int64_t n) {
    return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
}
constexpr int32_t UnZigZagInt32(uint32_t u) {
    return static_cast<int32_t>((u >> 1) ^ (0 - (u & 1)));
}
constexpr int64_t UZigZagInt64(uint64_t u) {
    return static_cast<int64_t>((u >> 1) ^ (0 - (u & 1)));
}

// Varints

template <std::unsigned_integral T>
inline void WriteUIntStepped(ByteWriter& writer, T value) {
    uint8_t* out = writer.Room(10);
    size_t size = 0;
    for (; value >= 0x80; value >>= 7)
        out[size++] = static_cast<uint8_t>(value | 0x80);
    out[size++] = static_cast<uint8_t>(value);
    writer.Advance(size);
}

[[noreturn]] void ThrowVarIntTooLong(size_t width);
[[noreturn]] void ThrowCountTooLarge(size_t count, size_t width);

template <std::unsigned_integral T>
inline T ReadUIntStepped(ByteReader& reader) {
    T value = 0;
    for (size_t shift = 0; shift < 8 * sizeof(T); shift += 7) {
        const uint8_t byte = reader.Read();
        value |= static_cast<T>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
    reader.Read();
    ThrowVarIntTooLong(sizeof(T));
}

inline void WriteIntZigzag(ByteWriter& writer, int32_t value) {
    WriteUIntStepped(writer, ZigZagInt32(value));
}
inline void WriteIntZigzag(ByteWriter& writer, int64_t value) {
    WriteUIntStepped(writer, ZigZagInt64(value));
}
inline int32_t ReadInt32Zigzag(ByteReader& reader) {
    return UnZigZagInt32(ReadUIntStepped<uint32_t>(reader));
}
inline int64_t ReadInt64Zigzag(ByteReader& reader) {
    return UZigZagInt64(ReadUIntStepped<uint64_t>(reader));
}

// Trimmed bytes: a float loses the zero bytes at its low end, every other number those at its high end.

template <class T>
using FloatBits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <class T>
struct VarBinary {
    std::array<uint8_t, sizeof(T)> bytes;
    uint8_t count;
};

/// Zero keeps one byte, except as a Decimal, which keeps none.
template <class T>
inline VarBinary<T> ConvertToVarBinary(T value) {
    using Raw = std::array<uint8_t, sizeof(T)>;
    if constexpr (std::floating_point<T>) {
        const auto bits = std::bit_cast<FloatBits<T>>(value);
        const size_t dropped = bits == 0 ? sizeof(T) - 1 : static_cast<size_t>(std::countr_zero(bits)) / 8;
        return {std::bit_cast<Raw>(bits >> (8 * dropped)), static_cast<uint8_t>(sizeof(T) - dropped)};
    } else {
        VarBinary<T> kept{std::bit_cast<Raw>(value), sizeof(T)};
        while (kept.count > (std::integral<T> ? 1 : 0) && kept.bytes[kept.count - 1] == 0)
            --kept.count;
        return kept;
    }
}

/// Puts the trimmed zero bytes back.
template <class T>
inline T ConvertFromVarBinary(ByteSpan kept) {
    if (kept.size() > sizeof(T)) [[unlikely]]
        ThrowCountTooLarge(kept.size(), sizeof(T));
    std::array<uint8_t, sizeof(T)> raw{};
    if (kept.size() == sizeof(T)) {
        std::memcpy(raw.data(), kept.data(), sizeof(T));
    } else if constexpr (std::floating_point<T>) {
        FloatBits<T> bits = 0;
        for (const uint8_t byte : kept)
            bits = (bits >> 8) | (FloatBits<T>{byte} << (8 * sizeof(T) - 8));
        return std::bit_cast<T>(bits);
    } else {
        std::ranges::copy(kept, raw.begin());
    }
    return std::bit_cast<T>(raw);
}

/// The count, then the kept bytes.
template <class T>
inline void WriteDecimal(ByteWriter& writer, const VarBinary<T>& kept) {
    uint8_t* out = writer.Room(1 + sizeof(T));
    out[0] = kept.count;
    std::memcpy(out + 1, kept.bytes.data(), sizeof(T));
    writer.Advance(1U + kept.count);
}

/// The counted form alone, never inside the first byte.
template <class T>
void WriteFlagged(ByteWriter& writer, T value) {
    WriteDecimal(writer, ConvertToVarBinary(value));
}

template <class T>
inline T ReadFlagged(ByteReader& reader, size_t count) {
    return ConvertFromVarBinary<T>(reader.ReadUpTo(count));
}

/// A single kept byte up to `maxInByte` goes inside the first byte, marked by `insideFlag`.
template <class T>
inline void WriteTrimmed(ByteWriter& writer, T value, uint8_t insideFlag, uint8_t maxInByte) {
    const auto kept = ConvertToVarBinary(value);
    if (kept.count <= 1 && kept.bytes[0] <= maxInByte)
        writer.Write(static_cast<uint8_t>(insideFlag | kept.bytes[0]));
    else
        WriteDecimal(writer, kept);
}

template <class T>
inline T ReadTrimmed(ByteReader& reader, uint8_t first, uint8_t insideFlag) {
    const auto low = static_cast<uint8_t>(first & (insideFlag - 1));
    return first & insideFlag ? ConvertFromVarBinary<T>({&low, 1}) : ReadFlagged<T>(reader, low);
}

// The form that the serializer gives to each number: a varint for 32- and 64-bit integers, the trimmed form for
// 16-bit integers, floats and decimals.

template <class T>
concept VarInt = std::integral<T> && sizeof(T) >= 4;

template <class T>
inline void WriteVar(ByteWriter& writer, T value) {
    if constexpr (!VarInt<T>)
        WriteTrimmed(writer, value, ActualFlagInsideNum, ActualMaxNumInByte);
    else if constexpr (std::is_signed_v<T>)
        WriteIntZigzag(writer, value);
    else
        WriteUIntStepped(writer, value);
}

template <class T>
inline T ReadVar(ByteReader& reader) {
    if constexpr (!VarInt<T>)
        return ReadTrimmed<T>(reader, reader.Read(), ActualFlagInsideNum);
    else if constexpr (std::is_unsigned_v<T>)
        return ReadUIntStepped<T>(reader);
    else if constexpr (sizeof(T) == 4)
        return ReadInt32Zigzag(reader);
    else
        return ReadInt64Zigzag(reader);
}

template <class T>
void WriteVarNullable(ByteWriter& writer, std::optional<T> value) {
    if (!value) {
        writer.Write(NullableFlagNullNum);
    } else if constexpr (!VarInt<T>) {
        WriteTrimmed(writer, *value, NullableFlagInsideNum, NullableMaxNumInByte);
    } else if (static_cast<uint64_t>(*value) <= NullableMaxNumInByte) {
        writer.Write(static_cast<uint8_t>(NullableFlagInsideNum | *value));
    } else {
        writer.Write(NoflagNoNumInByte);
        WriteVar(writer, *value);
    }
}

template <class T>
inline std::optional<T> ReadVarNullable(ByteReader& reader) {
    const uint8_t first = reader.Read();
    if ((first & NullableFlagNullNum) || (std::floating_point<T> && first == 0))
        return std::nullopt;
    if constexpr (VarInt<T>)
        return first & NullableFlagInsideNum ? static_cast<T>(first & NullableMaxNumInByte) : ReadVar<T>(reader);
    else
        return ReadTrimmed<T>(reader, first, NullableFlagInsideNum);
}

// Fixed width, little-endian.

template <std::integral T>
void WriteFixed(ByteWriter& writer, T value) {
    writer.Write(std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
}

template <std::integral T>
T ReadFixed(ByteReader& reader) {
    std::array<uint8_t, sizeof(T)> raw{};
    for (uint8_t& byte : raw)
        byte = reader.Read();
    return std::bit_cast<T>(raw);
}

void WriteNullableObjectIndicator(ByteWriter& writer);

/// With `resetAfterRead`, a byte that is not the indicator is left for the next reader.
bool ReadNullableObjectIndicator(ByteReader& reader, bool resetAfterRead);

} // namespace qv::Vask::Plexa::PrimitivesConvertion

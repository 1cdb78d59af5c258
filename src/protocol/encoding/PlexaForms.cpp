/*
 * Converts texts, byte arrays, times, identifiers, versions and addresses to and from their byte
 * forms, building on the number encodings of PrimitivesConvertion. Variable-length values carry
 * their length in front, and versions and identifiers reuse the forms of texts and byte arrays.
 * Readers check ranges and throw DecodeError, in some cases after part of the target has been
 * changed, so a target is not to be used after a failure.
 */
#include "protocol/encoding/PlexaForms.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

namespace qv::Vask::Plexa::Forms {
namespace {

using namespace PrimitivesConvertion;

constexpr uint8_t kUnspecifiedTimeKind = 0;
constexpr uint8_t kLastTimeKind = 2;
// Stands for DateTime::kMaxTicks in the stream.
constexpr int64_t kLargestTime = 1;
constexpr int kMaxOffsetMinutes = 14 * 60;

[[noreturn, gnu::cold]] void ThrowNegativeCount(int32_t count) {
    throw DecodeError(fmt::format("Invalid count {} in the input stream.", count));
}

size_t NotNegative(int32_t count) {
    if (count < 0) [[unlikely]]
        ThrowNegativeCount(count);
    return static_cast<size_t>(count);
}

// Both ends, 0 and kMaxTicks, are allowed.
int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks)
        throw DecodeError("Invalid time in the input stream.");
    return ticks;
}

std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ReadPresentString(ByteReader& reader) {
    std::string text;
    if (!ReadString(reader, text))
        throw DecodeError("A text is missing in the input stream.");
    return text;
}

} // namespace

void WriteCount(ByteWriter& writer, size_t count) {
    WriteIntZigzag(writer, static_cast<int32_t>(count));
}

// Stricter than the readers of texts and byte arrays, which take what remains when the length runs
// past the end: a count of 1000 with 10 bytes left throws.
size_t ReadCount(ByteReader& reader) {
    const size_t count = NotNegative(ReadInt32Zigzag(reader));
    if (count > reader.Remaining())
        throw DecodeError(fmt::format("{} elements do not fit into the rest of the input stream.", count));
    return count;
}

void Write(ByteWriter& writer, const std::string& text) {
    // The length counts UTF-8 bytes, not characters. It is written as a nullable number, so that
    // an empty text differs from an absent one.
    WriteVarNullable(writer, std::optional(static_cast<int32_t>(text.size())));
    writer.Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool ReadString(ByteReader& reader, std::string& text) {
    const auto size = ReadVarNullable<int32_t>(reader);
    // An absent text leaves `text` as it was.
    if (!size)
        return false;
    const ByteSpan bytes = reader.ReadUpTo(NotNegative(*size));
    // Bytes below 0x80 are valid UTF-8 by themselves, so plain ASCII is copied without the repair
    // pass.
    if (std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; }))
        text = AsText(bytes);
    else
        text = platform::text::Sanitized(AsText(bytes));
    return true;
}

void Write(ByteWriter& writer, const Bytes& bytes) {
    WriteCount(writer, bytes.size());
    writer.Write(bytes);
}

void Read(ByteReader& reader, Bytes& bytes) {
    const ByteSpan read = reader.ReadUpTo(NotNegative(ReadInt32Zigzag(reader)));
    bytes.assign(read.begin(), read.end());
}

void Write(ByteWriter& writer, DateTime time) {
    writer.Write(kUnspecifiedTimeKind);
    WriteIntZigzag(writer, time.ticks == DateTime::kMaxTicks ? kLargestTime : time.ticks);
}

void Read(ByteReader& reader, DateTime& time) {
    const uint8_t kind = reader.Read();
    const int64_t ticks = CheckedTicks(ReadInt64Zigzag(reader));
    if (ticks > kLargestTime && kind > kLastTimeKind)
        throw DecodeError("Invalid kind of time in the input stream.");
    time.ticks = ticks == kLargestTime ? DateTime::kMaxTicks : ticks;
}

void Write(ByteWriter& writer, const DateTimeOffset& time) {
    WriteVar(writer, time.offsetMinutes);
    WriteVar(writer, time.localTicks);
}

void Read(ByteReader& reader, DateTimeOffset& time) {
    time.offsetMinutes = ReadVar<int16_t>(reader);
    time.localTicks = CheckedTicks(ReadInt64Zigzag(reader));
    // Offsets from -840 to 840 minutes pass, which is 14 hours either way.
    if (std::abs(time.offsetMinutes) > kMaxOffsetMinutes)
        throw DecodeError("Invalid time offset in the input stream.");
}

void Write(ByteWriter& writer, TimeSpan duration) {
    WriteVar(writer, duration.ticks);
}

void Read(ByteReader& reader, TimeSpan& duration) {
    duration.ticks = ReadInt64Zigzag(reader);
}

void Write(ByteWriter& writer, const Guid& guid) {
    // A default Guid is written as an empty array, and the reader turns an empty array back into
    // it.
    Write(writer, guid == Guid() ? Bytes() : Bytes(guid.bytes.begin(), guid.bytes.end()));
}

void Read(ByteReader& reader, Guid& guid) {
    Bytes bytes;
    Read(reader, bytes);
    if (!bytes.empty() && bytes.size() != guid.bytes.size())
        throw DecodeError("An identifier must have exactly 16 bytes.");
    // Cleared first, since an empty array copies nothing and would leave the previous identifier.
    guid = {};
    std::ranges::copy(bytes, guid.bytes.begin());
}

void Write(ByteWriter& writer, const Version& version) {
    Write(writer, fmt::format("{}", fmt::join(version.parts, ".")));
}

void Read(ByteReader& reader, Version& version) {
    const std::string text = ReadPresentString(reader);
    version.parts.clear();
    for (const std::string_view piece : platform::text::Split(text, '.')) {
        // Text that is no number becomes -1 and fails the same test as a negative part.
        const int64_t part = platform::text::ParseInt(piece).value_or(-1);
        if (part < 0 || part > INT32_MAX)
            throw DecodeError("Invalid version in the input stream.");
        version.parts.push_back(static_cast<int32_t>(part));
    }
    if (version.parts.size() < 2 || version.parts.size() > 4)
        throw DecodeError("A version has two to four parts.");
}

void Write(ByteWriter& writer, const Uri& uri) {
    Write(writer, uri.text);
}

void Read(ByteReader& reader, Uri& uri) {
    uri.text = ReadPresentString(reader);
}

} // namespace qv::Vask::Plexa::Forms

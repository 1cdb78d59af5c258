#pragma once

#include "protocol/encoding/PlexaRecord.h"
#include "protocol/encoding/PrimitivesConvertion.h"

/// The forms of the values that are neither numbers nor made of other values, without their presence marker.
/// Readers throw DecodeError.
namespace qv::Vask::Plexa::Forms {

void WriteCount(ByteWriter& writer, size_t count);
/// Every element takes a byte at least, so a count that the remaining bytes cannot hold is an error.
size_t ReadCount(ByteReader& reader);

void Write(ByteWriter& writer, const std::string& text);
void Write(ByteWriter& writer, const Bytes& bytes);
void Write(ByteWriter& writer, DateTime time);
void Write(ByteWriter& writer, const DateTimeOffset& time);
void Write(ByteWriter& writer, TimeSpan duration);
void Write(ByteWriter& writer, const Guid& guid);
void Write(ByteWriter& writer, const Version& version);
void Write(ByteWriter& writer, const Uri& uri);

/// False for an absent text. One that runs past the end takes what remains; invalid UTF-8 becomes U+FFFD.
bool ReadString(ByteReader& reader, std::string& text);

void Read(ByteReader& reader, Bytes& bytes);
void Read(ByteReader& reader, DateTime& time);
void Read(ByteReader& reader, DateTimeOffset& time);
void Read(ByteReader& reader, TimeSpan& duration);
void Read(ByteReader& reader, Guid& guid);
void Read(ByteReader& reader, Version& version);
void Read(ByteReader& reader, Uri& uri);

} // namespace qv::Vask::Plexa::Forms

#pragma once

#include "platform/core/Failure.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// The bytes are not what their reader expects.
class DecodeError : public Failure {
public:
    using Failure::Failure;
};

/// Appends to a buffer of its own, which starts at 64 bytes and grows.
class ByteWriter {
public:
    ByteWriter() : m_buffer(64) {}

    void Write(uint8_t byte) {
        *Room(1) = byte;
        Advance(1);
    }
    void Write(ByteSpan bytes) {
        std::ranges::copy(bytes, Room(bytes.size()));
        Advance(bytes.size());
    }

    /// At least `size` writable bytes at the end. Advance() says how many of them were used.
    uint8_t* Room(size_t size) {
        if (m_buffer.size() - m_size < size) [[unlikely]]
            Grow(size);
        return m_buffer.data() + m_size;
    }
    void Advance(size_t size) { m_size += size; }

    void Clear() { m_size = 0; }
    ByteSpan Written() const { return {m_buffer.data(), m_size}; }
    Bytes Take() && {
        m_buffer.resize(m_size);
        return std::move(m_buffer);
    }

private:
    void Grow(size_t size);

    Bytes m_buffer;
    size_t m_size = 0;
};

/// Reads somebody else's bytes in place, never past their end.
class ByteReader {
public:
    /// Throws DecodeError when `offset` lies outside the bytes.
    explicit ByteReader(ByteSpan bytes, int offset = 0) : m_next(bytes.data()), m_end(m_next + bytes.size()) {
        if (offset < 0 || static_cast<size_t>(offset) > bytes.size())
            ThrowEndOfStream();
        m_next += offset;
    }

    uint8_t Peek() const {
        if (AtEnd()) [[unlikely]]
            ThrowEndOfStream();
        return *m_next;
    }
    uint8_t Read() {
        const uint8_t byte = Peek();
        ++m_next;
        return byte;
    }
    /// Returns fewer bytes when the end comes first.
    ByteSpan ReadUpTo(size_t size) {
        const ByteSpan bytes(m_next, std::min(size, Remaining()));
        m_next += bytes.size();
        return bytes;
    }

    bool AtEnd() const { return m_next == m_end; }
    size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }

private:
    [[noreturn]] static void ThrowEndOfStream();

    const uint8_t* m_next;
    const uint8_t* m_end;
};

} // namespace qv

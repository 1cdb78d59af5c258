/*
 * Holds the rare paths of the byte streams: growing the buffer and failing at the end.
 */
#include "protocol/encoding/ByteStream.h"

namespace qv {

void ByteWriter::Grow(size_t size) {
    // Doubling keeps repeated small writes cheap; the second term covers a single write larger
    // than that.
    m_buffer.resize(std::max(2 * m_buffer.size(), m_size + size));
}

void ByteReader::ThrowEndOfStream() {
    throw DecodeError("Unable to read beyond the end of the stream.");
}

} // namespace qv

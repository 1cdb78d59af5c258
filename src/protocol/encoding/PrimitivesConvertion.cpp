#include "protocol/encoding/PrimitivesConvertion.h"

#include <fmt/format.h>

namespace qv::Vask::Plexa::PrimitivesConvertion {

void ThrowVarIntTooLong(size_t width) {
    throw DecodeError(width == 4 ? "Invalid integer value in the input stream."
                                 : "Invalid integer long in the input stream.");
}

void ThrowCountTooLarge(size_t count, size_t width) {
    throw DecodeError(fmt::format("{} bytes do not fit into a number of {}.", count, width));
}

void WriteNullableObjectIndicator(ByteWriter& writer) {
    writer.Write(NullableObjectIndicator);
}

bool ReadNullableObjectIndicator(ByteReader& reader, bool resetAfterRead) {
    const bool found = reader.Peek() == NullableObjectIndicator;
    if (found || !resetAfterRead)
        reader.Read();
    return found;
}

} // namespace qv::Vask::Plexa::PrimitivesConvertion

/*
 * Implements the date arithmetic and the byte reading of the general helpers. The two readers
 * differ in reach: one copies a whole in-memory buffer, the other takes an exact count from any
 * stream.
 */
#include "framework/core/GeneralExtensions.h"

#include "platform/core/Time.h"

#include <array>
#include <sstream>

namespace qv::Fenwix::GeneralExtensions {

DateTime MakeTime(int seconds) {
    return Time::LocalNow() + TimeSpan::FromSeconds(seconds);
}

int GetMultiplayerDayNumber(DateTime date) {
    // Days turn at 05:00: 23 hours after the base time is still day 0, and 24 hours after it is
    // day 1.
    return (date - DateTime::From({2015, 1, 1, 5, 0, 0}).value()).Days();
}

std::vector<std::uint8_t> ReadFully(const std::istream* stream) {
    if (!stream)
        return {};
    const auto* memory = dynamic_cast<const std::stringbuf*>(stream->rdbuf());
    if (!memory)
        throw Failure("You can remove this exception, but BEWARE: this code branch was not tested");
    const std::string_view content = memory->view();
    return {content.begin(), content.end()};
}

std::vector<std::uint8_t> ForcedReadBytes(std::istream* stream, int count) {
    // Checked before the stream, so a null stream is accepted when nothing is asked for.
    if (count <= 0)
        return {};
    if (!stream)
        throw Failure(fmt::format("Null stream to read {} bytes from", count));

    // In chunks, so that a wrong count does not reserve what the stream cannot deliver.
    std::array<char, 4096> chunk{};
    std::vector<std::uint8_t> bytes;
    while (std::ssize(bytes) < count) {
        // A count of 5000 is read as 4096 and then 904 bytes. If the stream ends early, the bytes
        // already taken stay consumed.
        const auto got = stream->rdbuf()->sgetn(chunk.data(), std::min(count - std::ssize(bytes), std::ssize(chunk)));
        if (got <= 0)
            throw Failure(
                fmt::format("Not enough data in stream to read. Required {}, available {}", count, bytes.size()));
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return bytes;
}

} // namespace qv::Fenwix::GeneralExtensions

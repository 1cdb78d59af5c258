/*
 * Converts a chat event into a displayable line, replacing absent strings with empty ones and the
 * UTC time with local time.
 */
#include "netclient/lobby/SChatMessage.h"

#include "platform/core/Time.h"

#include <fmt/format.h>

namespace qv::MMO::Client::Reseption {
namespace {

// Shifts the local clock by the distance between the stamp and UTC now. Only the time of day is
// kept, so crossing midnight does no harm: stamp 1439 read at 00:01 UTC gives +1438 minutes, and
// local 2:01 becomes 1:59.
std::string LocalTimeOfDay(int minutesSinceUtcMidnight) {
    const CalendarDate utc = Time::UtcNow().Calendar();
    const double minutesAhead = double(minutesSinceUtcMidnight) - (utc.hour * 60 + utc.minute);
    const CalendarDate local = (Time::LocalNow() + TimeSpan::FromMinutes(minutesAhead)).Calendar();
    return fmt::format("{}:{:02}", local.hour, local.minute);
}

} // namespace

SChatMessage SChatMessage::From(const Common::Events::Rc2Cl_ChatMessage& record) {
    return {
        .m_iAccId = record.m_messagerAccId,
        .m_iChannelId = record.m_channelId,
        .m_strName = record.m_name.value_or(""),
        .m_strMessage = record.m_message.value_or(""),
        .m_strTime = LocalTimeOfDay(record.m_time),
        .m_iMessageId = record.m_messageId,
        .m_iAccountType = record.m_accountType,
        .m_eType = static_cast<Common::EChatMessageType>(record.m_messageType),
        .m_isVip = record.m_isVip != 0,
    };
}

} // namespace qv::MMO::Client::Reseption

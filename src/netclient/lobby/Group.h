#pragma once

#include "protocol/values/Enums.h"

#include <array>
#include <optional>
#include <string>

namespace qv::MMO::Client::Reseption {

/// The players who go into matchmaking together. Rc owns it and keeps it in step with the lobby's group events.
class Group {
public:
    struct MemberInfo {
        int accountId = 0;
        std::string name;
        bool ready = false;
    };
    using Slots = std::array<std::optional<MemberInfo>, 4>;

    /// A group of its founder alone.
    Group(int accountId, std::string name);

    /// A member keeps its slot when others leave, so there may be gaps.
    const Slots& Members() const { return m_arMembers; }

    /// The group's chat channel in a battle; -1 until it has been sent to one.
    int ChatId() const { return m_chatId; }
    void SetChatId(int chatId) { m_chatId = chatId; }

    /// Adds, removes or marks that member. Other commands, and unknown members, change nothing.
    void Apply(Common::EGroupStateCommand command, int accountId, const std::string& name);

private:
    Slots m_arMembers;
    int m_chatId = -1;
};

} // namespace qv::MMO::Client::Reseption

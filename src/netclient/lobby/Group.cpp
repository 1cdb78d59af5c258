/*
 * Tracks up to four group members in fixed slots, applying one command at a time; the founder
 * takes slot 0.
 */
#include "netclient/lobby/Group.h"

#include <algorithm>

namespace qv::MMO::Client::Reseption {

Group::Group(int accountId, std::string name) {
    m_arMembers[0] = MemberInfo{accountId, std::move(name)};
}

void Group::Apply(Common::EGroupStateCommand command, int accountId, const std::string& name) {
    using enum Common::EGroupStateCommand;
    // Adding looks for the first empty slot, other commands for the member's own. A full group
    // therefore ignores an addition, and the ready mark can dereference its slot.
    const auto slot = std::ranges::find_if(m_arMembers, [&](const auto& member) {
        return command == eADD_MEMBER ? !member : member && member->accountId == accountId;
    });
    if (slot == m_arMembers.end())
        return;

    switch (command) {
    case eADD_MEMBER: *slot = MemberInfo{accountId, name}; break;
    case eREMOVE_MEMBER: slot->reset(); break;
    case eREADY:
    case eNOT_READY: (*slot)->ready = command == eREADY; break;
    default: break;
    }
}

} // namespace qv::MMO::Client::Reseption

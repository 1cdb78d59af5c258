/*
 * Requests the experience ranking and stores the answer, with Apply filling the rows that
 * onUpdateData then announces.
 */
#include "netclient/lobby/TopPlayers.h"

#include "netclient/lobby/SocialOperations.h"
#include "platform/core/Saturated.h"
#include "platform/core/Time.h"

namespace qv::MMO::Client::Reseption {

void TopPlayers::TryUpdateData(Rc& rc) {
    // Taken at the request, not at the answer, so a request that fails moves DataTime too.
    m_oldUpdateTime = Time::Now();
    const auto announce = [this](Cl2Rc_GetTopInfo::Handler&, EOpRet result) {
        if (result == EOpRet::SUCCESS)
            onUpdateData.RaiseGuarded();
    };
    Cl2Rc_GetTopInfo::SendRequest(rc, {this, announce});
}

void TopPlayers::Apply(const Common::Operations::Cl2Rc_GetTopInfo::Response& answer, const std::string& userName) {
    // Marks the account as unranked until the answer proves otherwise. On a failed answer the
    // place, name and neighbours keep their earlier values, so xp must be checked first.
    m_myPos.xp = -1;
    if (answer.m_success) {
        m_myPos = {answer.m_myPos, userName, answer.m_myXp};
        // The 1.0 moves the sum to double, so a place at the edge of int cannot overflow before
        // Saturated converts it. Place 12 gives neighbours 11 and 13; place 1 gives 0 above.
        m_relativeMyTop = {Saturated(answer.m_myPos - 1.0), answer.m_myMinusOneName.value_or(""),
                           answer.m_myMinusOneXp};
        m_relativeMyBottom = {Saturated(answer.m_myPos + 1.0), answer.m_myPlusOneName.value_or(""),
                              answer.m_myPlusOneXp};
    }
    m_top5PLayers = {
        TopPlayersItem{1, answer.m_topName1.value_or(""), answer.m_topXp1},
        TopPlayersItem{2, answer.m_topName2.value_or(""), answer.m_topXp2},
        TopPlayersItem{3, answer.m_topName3.value_or(""), answer.m_topXp3},
        TopPlayersItem{4, answer.m_topName4.value_or(""), answer.m_topXp4},
        TopPlayersItem{5, answer.m_topName5.value_or(""), answer.m_topXp5},
    };
    m_inited = true;
}

} // namespace qv::MMO::Client::Reseption

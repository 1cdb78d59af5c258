#pragma once

#include "platform/core/Signal.h"
#include "protocol/operations/SocialOperations.h"

#include <array>
#include <optional>
#include <string>

namespace qv::MMO::Client::Reseption {

class Rc;

struct TopPlayersItem {
    /// 1 is the best.
    int pos = 0;
    std::string name;
    int xp = 0;

    bool operator==(const TopPlayersItem&) const = default;
};

/// The ranking by experience: the best five, and the account between its two neighbours. Owned by Rc.
class TopPlayers : public Tracked {
public:
    using Leaders = std::array<std::optional<TopPlayersItem>, 5>;

    /// Asks the lobby for the present ranking; onUpdateData tells when it is in.
    void TryUpdateData(Rc& rc);
    void Apply(const Common::Operations::Cl2Rc_GetTopInfo::Response& answer, const std::string& userName);

    /// False until the first answer.
    bool Inited() const { return m_inited; }
    /// The game time of the last request.
    float DataTime() const { return m_oldUpdateTime; }

    const Leaders& Top5() const { return m_top5PLayers; }
    const TopPlayersItem& RelativeTop() const { return m_relativeMyTop; }
    /// Its `xp` is -1 when the lobby has not ranked the account.
    const TopPlayersItem& MyPos() const { return m_myPos; }
    const TopPlayersItem& RelativeBottom() const { return m_relativeMyBottom; }

    Signal<> onUpdateData;

private:
    float m_oldUpdateTime = 0;
    Leaders m_top5PLayers;
    TopPlayersItem m_relativeMyTop;
    TopPlayersItem m_myPos;
    TopPlayersItem m_relativeMyBottom;
    bool m_inited = false;
};

} // namespace qv::MMO::Client::Reseption

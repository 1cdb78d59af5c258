#pragma once

#include "gameplay/NetNames.h"
#include "platform/widgets/Label.h"

namespace qv {

/// The score of the local player's team, or of the other one, in the capture-point mode.
class TeamScoreProgressView : public Component {
public:
    /// The bar is empty without a maximum.
    void UpdateProgress(int score, int maxScore);

    bool m_isFriend = false;
    Handle<Image> m_progress;
    Handle<Label> m_cout;
    QV_REQUIRED(m_progress, m_cout)

private:
    void WhenStarted() override;
    void OnConnectPlayer(Net::Item&);
    void OnGameRulesPropertyChanged(const std::string& name, const PropertyValue& value);

    /// Read once.
    std::optional<int> m_maxScore;
};

} // namespace qv

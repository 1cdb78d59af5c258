#pragma once

#include "gameplay/hex/Seeker.h"

namespace qv {

/// Walks its object over a hex grid to wherever the ground is clicked, and draws the path it follows.
class Actor : public Component {
public:
    Handle<Hex::Grid> m_greed;
    QV_REQUIRED(m_greed)
    /// Units a second.
    float m_fSpeed = 1;

private:
    void WhenStarted() override;
    void EachFrame() override;

    void FollowClick();
    void DrawPath() const;
    void Walk();

    std::optional<Hex::Seeker> m_seeker;
    Hex::PathPtr m_path;
    /// The next cell of the path to reach.
    std::size_t m_iCurrCell = 0;
    Handle<Hex::DebugLines> m_lines;
};

} // namespace qv

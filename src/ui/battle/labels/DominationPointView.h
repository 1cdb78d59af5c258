#pragma once

#include "gameplay/rules/Modes.h"
#include "platform/widgets/Label.h"

namespace qv {

/// A capture point's name and progress. It floats over the point, held to the middle of the screen with an arrow
/// towards it, or stands still as an entry of a list.
class DominationPointView final : public CapturePointMarker {
public:
    qv::DominationPoint* DominationPoint() const { return m_domPoint.Get(); }
    void SetDominationPoint(qv::DominationPoint& point) override;
    bool UiMode() const { return m_uiMode; }
    /// Before it starts.
    void SetUiMode(bool listed) override { m_uiMode = listed; }

    void OnChangeProgress(float progress);
    void OnChangeTeam(int team);

    Color m_friendColor;
    Color m_enamyColor;
    Color m_neutralColor;
    /// Points to the right while it is unturned.
    Handle<SceneObject> m_arrow;
    Handle<Label> m_pointName;
    Handle<Image> m_bg;
    Handle<Image> m_progress;
    QV_REQUIRED_WITH_BASE(CapturePointMarker, m_arrow, m_pointName, m_bg, m_progress)

private:
    void WhenStarted() override;
    void LateFrame() override;
    /// After the battle camera has moved.
    int CallOrder() const override { return 100; }

    void OnLocalPlayerConnected(Net::Item& avatar);

    Handle<qv::DominationPoint> m_domPoint;
    bool m_uiMode = false;
};

} // namespace qv

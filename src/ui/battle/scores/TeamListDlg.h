#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

namespace qv {

/// One player's line of the scoreboard.
class TeamListRow : public Component {
public:
    Handle<Label> m_name;
    Handle<Label> m_kills;
    Handle<Label> m_deaths;
    /// Shown on the local player's line.
    Handle<SceneObject> m_ownMark;
    QV_REQUIRED(m_name, m_kills, m_deaths, m_ownMark)
};

/// The scoreboard: the players known here with their kills and deaths, best first, kept current while it is shown.
class TeamListDlg : public Component {
public:
    /// With a fade.
    void Show(bool bShow);

    Handle<CanvasGroup> m_group;
    /// These hold nothing but rows.
    Handle<SceneObject> m_myTeamList;
    Handle<SceneObject> m_enamyTeamList;
    /// Shown only when the rules report an enemy team.
    Handle<SceneObject> m_enamyTeam;
    Template<TeamListRow> m_rowPref;
    QV_REQUIRED(m_group, m_myTeamList, m_enamyTeamList, m_enamyTeam, m_rowPref)

private:
    void WhenEnabled() override { StartRoutine(KeepCurrent()); }

    Routine Fade(bool in);
    Routine KeepCurrent();
    void Fill(SceneObject& list, bool ownTeam) const;

    TaskId m_fade = TaskId::None;
};

} // namespace qv

/*
 * Shows one capture point: its progress events drive colour and fill, and each late frame puts the
 * marker on the screen. SetDominationPoint must come before the player connects, because the
 * connection handler reads the stored point to choose the colour.
 */
#include "ui/battle/labels/DominationPointView.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/graphics/Camera.h"

namespace qv {
namespace {

/// The part of the viewport that a floating marker keeps to.
constexpr float kMarkerLow = 0.3f;
constexpr float kMarkerHigh = 0.7f;

// Gives -1 while there is no session or avatar, which stays distinct from 0, the value for a point
// without an owner.
int LocalAvatarTeam() {
    const Net::NetGame* session = Net::NetGame::Instance();
    return session && session->Avatar() ? session->Avatar()->Team() : -1;
}

} // namespace

void DominationPointView::SetDominationPoint(qv::DominationPoint& point) {
    m_domPoint = point;
    point.onChangeCaptureProgress.Add(this, &DominationPointView::OnChangeProgress);
    point.onChangeTeam.Add(this, &DominationPointView::OnChangeTeam);
    // The events tell only of later changes, so the present state is applied by hand. Progress
    // goes first: for an owned point OnChangeTeam then overwrites the fill with 1.
    OnChangeProgress(point.captureProgress);
    OnChangeTeam(point.teamId);
    m_pointName->SetText(point.m_name);
}

void DominationPointView::WhenStarted() {
    if (m_uiMode)
        m_arrow->SetActive(false);
    Game::Instance().WaitPlayerConnected({this, &DominationPointView::OnLocalPlayerConnected});
}

void DominationPointView::OnLocalPlayerConnected(Net::Item& avatar) {
    const int owner = m_domPoint->teamId;
    m_progress->SetColor(owner == avatar.Team() ? m_friendColor : owner != 0 ? m_enamyColor : m_neutralColor);
}

void DominationPointView::OnChangeProgress(float progress) {
    // The owner outranks the capturer: while team 1 takes a point from team 2, the colour is still
    // chosen by team 2.
    const int team = m_domPoint->teamId != 0 ? m_domPoint->teamId : m_domPoint->captureTeam;
    m_progress->SetColor(team == LocalAvatarTeam() ? m_friendColor : m_enamyColor);
    m_progress->SetFillAmount(progress);
}

void DominationPointView::OnChangeTeam(int team) {
    if (team != 0)
        m_progress->SetFillAmount(1);
    else
        m_bg->SetColor(m_neutralColor);
}

void DominationPointView::LateFrame() {
    // The level's main camera is switched off while the player has its own.
    const Camera* camera = LevelObjects::Player::ActiveCamera();
    if (m_uiMode || !m_domPoint || !camera)
        return;
    // A point behind the camera would project mirrored.
    vec3 local = camera->Object().ToLocal(m_domPoint->Object().Position());
    // Raising the depth to 1 keeps the side: a point 5 to the right and 20 behind becomes 5 to the
    // right and 1 ahead.
    local.z = std::max(local.z, 1.0f);
    const vec3 point = camera->WorldToViewportPoint(camera->Object().ToWorld(local));

    const vec2 held = glm::clamp(vec2(point), kMarkerLow, kMarkerHigh);
    // Clamping leaves an inner point exactly as it was, so the plain comparison is enough. A point
    // at (0.9, 0.5) is held at (0.7, 0.5), and its arrow has angle 0.
    m_arrow->SetActive(held != vec2(point));
    if (m_arrow->IsActive())
        m_arrow->SetRotation(AroundAxis(glm::degrees(std::atan2(point.y - 0.5f, point.x - 0.5f)), kForward));
    Object().SetPosition(camera->ViewportToScreenPoint({held, point.z}));
}

} // namespace qv

/*
 * Moves the map picture or the player's marker, and the two zone circles, from one routine,
 * Follow. Enabling and the player's connection can both ask for it, and Restart cancels the
 * earlier run so that two never compete. RadarCamera works apart from this and draws in single
 * frames.
 */
#include "ui/battle/minimap/Radar.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "netclient/world/MatchObjects.h"
#include "platform/graphics/Camera.h"
#include "ui/battle/minimap/MapSpace.h"

namespace qv::UI {
namespace {

using MMO::Server::World::Objects::GameZone;

constexpr float kRadarStartDelay = 0.5f;
constexpr float kRadarPeriod = 0.1f;
constexpr float kRadarCameraPeriod = 0.2f;

void PlaceCircle(Widget& circle, vec2 centre, float radius) {
    // The size is a diameter and takes only the scale, while the centre takes the offset too:
    // radius 50 gives 124, and centre (100, 50) lies at (24, 62).
    circle.SetSize(vec2(2 * radius * kMapScale));
    circle.Object().SetLocalPosition({MapPoint(centre), 0});
}

} // namespace

void Radar::WhenEnabled() {
    if (m_bigMapMode || !m_inited)
        Restart();
}

void Radar::WhenStarted() {
    Game::Instance().WaitPlayerConnected({this, &Radar::OnLocalPlayerConnected});
}

void Radar::OnLocalPlayerConnected(Net::Item&) {
    m_inited = Object().IsActiveInScene();
    // A pending Follow waits for the player by itself, so it is not started again.
    if (m_inited && !IsPending(m_routine))
        Restart();
}

void Radar::Restart() {
    Cancel(m_routine);
    m_routine = StartRoutine(Follow());
}

Routine Radar::Follow() {
    co_await Wait::Seconds(kRadarStartDelay);
    while (!Game::Instance().LocalPlayer())
        co_await Wait::Seconds(kRadarPeriod);
    m_inited = true;

    // Looked up once. With no zone the circles are left untouched.
    const Handle<GameZone> zone = SceneObject::FindComponent<GameZone>();
    for (;;) {
        co_await Wait::Seconds(kRadarPeriod);
        if (const LevelObjects::Player* player = Game::Instance().LocalPlayer())
            ShowPlayer(player->Object());
        if (zone)
            ShowZone(*zone);
    }
}

void Radar::ShowPlayer(const SceneObject& player) const {
    const float yaw = player.Euler().y;
    const vec3 point(MapPoint({player.Position().x, player.Position().z}), 0);
    const quat turn = AroundAxis(m_bigMapMode ? -180 - yaw : yaw, kForward);
    m_view->Object().SetLocalRotation(turn);
    // The picture is moved by the turned negative of the player's point, which brings that point
    // to the origin at any yaw. With yaw 0 and the player at (24, 62) it goes to (-24, -62).
    m_view->Object().SetLocalPosition(m_bigMapMode ? point : turn * -point);
}

void Radar::ShowZone(const GameZone& zone) const {
    PlaceCircle(*m_safeZone, {zone.targetCenterX, zone.targetCenterY}, zone.targetRadius);
    PlaceCircle(*m_deathZone, {zone.centerX, zone.centerY}, zone.radius);
}

Routine RadarCamera::Throttle() {
    const Handle<Camera> camera = Object().Get<Camera>();
    for (;;) {
        co_await Wait::Seconds(kRadarCameraPeriod);
        camera->SetEnabled(true);
        // The camera has to stay enabled until the next frame, or nothing would be drawn.
        co_await Wait::NextFrame();
        camera->SetEnabled(false);
    }
}

} // namespace qv::UI

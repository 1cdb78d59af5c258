/*
 * Draws pick-ups and shows the state of capture points and the battle zone. Property changes drive
 * the views: OnPropertyChanged raises the signals, switches the markers, and for the zone starts
 * the routine that eases the border to its new radius. DominationPoint ignores changes until the
 * local avatar exists and catches up in OnSpawnLocalPlayer. GameZone keeps the last radius it
 * eased to, so a new animation starts from where the border stands.
 */
#include "netclient/world/MatchObjects.h"

#include "netclient/game/NetGame.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/particles/ParticleEmitter.h"
#include "staticdb/BonusDb.h"

namespace qv::MMO::Server::World::Objects {

using PointNames = Common::World::SceneObjectTypes::DominationPoint;
using StaticData::Bonuses::BonusDb;
using StaticData::Bonuses::EBonusType;

namespace {

constexpr float kDecorAlpha = 0.15f;
constexpr Color kFriendColor{0, 1, 0, 1};
constexpr Color kEnemyColor{1, 0, 0, 1};
constexpr Color kNeutralColor = kWhite.WithAlpha(kDecorAlpha);
constexpr float kVisibleCapture = 0.1f;

constexpr float kShrinkTime = 1;
/// Beyond the edge of any level.
constexpr float kNoBorder = 10000;

void Show(const Handle<SceneObject>& marker, bool shown) {
    if (marker)
        marker->SetActive(shown);
}

} // namespace

void BonusGenerator::GenRandomBonus() {
    const auto* candidates = ValueAt(BonusDb::Instance().m_type2bouse, EBonusType(bonusType));
    if (!candidates)
        return;
    const int count = int(candidates->size());
    // With 3 epic candidates the draw runs from -3 to 2, and the three negative results find no
    // element and leave bonusId alone; the other tiers draw from 0 to 2.
    const int drawn = Random::Shared().Range(EBonusType(bonusType) == EBonusType::EPIC ? -count : 0, count);
    // The field is written directly, so a draw does not raise onChangeBonus.
    if (const int* bonus = ElementAt(*candidates, drawn))
        bonusId = *bonus;
}

void BonusGenerator::OnPropertyChanged(const std::string& name) {
    if (name == "haveBonus")
        Show(m_view, haveBonus);
    else if (name == "bonusId" && m_view)
        onChangeBonus.Raise(bonusId);
}

void DominationPoint::OnStart() {
    // One material is shared by all the meshes, so Tint recolours them with a single call.
    m_colorizeMaterial = Material::Create("VC_Standard");
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(SceneObject::Search::All)) {
        renderer->SetMaterial(m_colorizeMaterial);
        for (ParticleEmitter* emitter : renderer->Object().GetAllInChildren<ParticleEmitter>(SceneObject::Search::All))
            m_pointDecorPaticles.emplace_back(emitter);
    }
    Tint(kWhite);
}

void DominationPoint::OnSpawnLocalPlayer(Client::Item&) {
    OnPropertyChanged(PointNames::TeamId);
    OnPropertyChanged(PointNames::CaptureProgress);
}

void DominationPoint::OnPropertyChanged(const std::string& name) {
    const auto* game = Client::NetGame::Instance();
    if (!game || !game->Avatar())
        return;
    if (name == PointNames::TeamId) {
        onChangeTeam.Raise(teamId);
        ShowOwner(game->Avatar()->Team());
    } else if (name == PointNames::CaptureProgress) {
        onChangeCaptureProgress.Raise(captureProgress);
        Show(m_captureState, captureProgress > kVisibleCapture);
    }
}

void DominationPoint::ShowOwner(int localTeam) {
    // Takes precedence over neutrality: when the local team is itself 0, an unowned point counts
    // as friendly.
    const bool friendly = teamId == localTeam;
    const bool neutral = !friendly && teamId == 0;
    Show(m_frendPoint, friendly);
    Show(m_initPoint, neutral);
    Show(m_enamyPoint, !friendly && !neutral);
    Tint(friendly ? kFriendColor : neutral ? kNeutralColor : kEnemyColor);
}

void DominationPoint::Tint(Color color) {
    if (m_colorizeMaterial)
        m_colorizeMaterial->SetColor("_FirstColor", color);
    for (const auto& emitter : m_pointDecorPaticles)
        if (emitter)
            emitter->settings.color = color.WithAlpha(kDecorAlpha);
}

void GameZone::OnPropertyChanged(const std::string& name) {
    if (name != "radius" && name != "centerX" && name != "centerY")
        return;
    if (m_view) {
        m_view->Object().SetActive(true);
        m_view->Object().SetPosition({centerX, 0, centerY});
        m_view->settings.radius = radius;
    }
    // Two animations at once would both write m_oldRadius and the material.
    StopRoutines();
    StartRoutine(AnimateRadius(radius));
}

Routine GameZone::AnimateRadius(float target) {
    const float from = m_oldRadius;
    const float startTime = Time::Now();
    while (Time::Now() - startTime <= kShrinkTime) {
        // Stored each frame: with 1000 shrinking to 600, a change after 0.25 seconds starts the
        // next animation from 900.
        m_oldRadius = Lerp(from, target, (Time::Now() - startTime) / kShrinkTime);
        DrawBorder({centerX, centerY}, m_oldRadius);
        co_await Wait::NextFrame();
    }
    // The loop's last frame may fall short of the target, so the exact radius is drawn here.
    DrawBorder({centerX, centerY}, target);
}

void GameZone::DrawBorder(vec2 center, float drawnRadius) {
    if (m_sceneMaterial)
        m_sceneMaterial->SetVector("_DeadZoneParams", {center.x, 0, center.y, drawnRadius});
}

void GameZone::ClearBorder() {
    // The material keeps its last vector, so the border is pushed out of sight instead of removed.
    DrawBorder({}, kNoBorder);
}

} // namespace qv::MMO::Server::World::Objects

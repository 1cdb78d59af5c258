/*
 * Adds three match modes to the common rules. Deathmatch answers the start event by launching the
 * aircraft with the local player and switching the avatars to parachute mode. DestroyBase copies
 * the bases' hit points to the gauges on every update and raises an alarm when the player's own
 * gauge falls. Domination builds its capture point markers when the local avatar is created.
 */
#include "gameplay/rules/Modes.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/avatars/ForeignPlayer.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/Aircraft.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/widgets/Image.h"
#include "protocol/world/SceneVocabulary.h"

namespace qv::Rules {

namespace {

constexpr float kAlarmGap = 5;
constexpr float kBlinkTime = 4;
constexpr float kBlinkStep = 0.3f;
constexpr Color kAlarmColor{1, 0.4f, 0.5f};

/// Everyone is in the aircraft now; the others wait out of sight until the server says where they jumped.
void OpenParachutes(const Net::NetGame& session) {
    vec3 parking{1000, 200, 0};
    for (const Net::ItemPtr& avatar : session.Items().OfType(EItemType::Avatar)) {
        const SceneObject* object = ItemUserData::ObjectOf(*avatar);
        if (!object)
            continue;
        auto* view = object->Get<LevelObjects::ItemView>();
        if (!view) {
            Log::Warning("Avatar {} has no view", avatar->Id());
            continue;
        }
        if (auto* foreign = dynamic_cast<ForeignPlayer*>(view)) {
            foreign->PlaceAt(parking);
            // Stacks the parked avatars 100 apart, so that they do not overlap: the first waits at
            // height 200, the next at 300, then 400.
            parking.y += 100;
        }
        view->SetParachuteMode(true);
    }
}

float HpFraction(const Net::World::Objects::Destroyable& base) {
    // A base whose maximum is still 0 reads as empty instead of dividing by zero. The casts keep
    // the fraction: 50 of 200 gives 0.25, where integer division would give 0.
    return base.hpMax == 0 ? 0 : float(base.hp) / float(base.hpMax);
}

} // namespace

void Deathmatch::Init() {
    AnalyticsManager::Instance().OnStartGameRules();
}

void Deathmatch::OnGameRulerEvent(int iEventId, const Hashtable& param) {
    if (iEventId != int(MMO::Common::World::Rules::CTF::EEvents::ON_START_GAME))
        return;
    Log::Info("EVENT: MMO.Common.World.Rules.CTF.EEvents.ON_START_GAME");
    AnalyticsManager::Instance().OnStartBattle();

    const auto* start = Net::FindProperty<MMO::Common::Vec3>(param, "startpos");
    const auto* target = Net::FindProperty<MMO::Common::Vec3>(param, "targetpos");
    if (!start || !target || !LocalPlayer() || !m_aircraftPref)
        return;
    m_aircraftPref.Instantiate().Init(Net::ToVector(*start), Net::ToVector(*target));
    OpenParachutes(*Game::Instance().NetGame());
    if (m_canvas)
        m_canvas->OnShowAirControlls();
}

void DestroyBase::OnUpdate() {
    if (!LocalPlayer() || !LocalPlayer()->Item())
        return;
    // The gauge itself remembers the previous update's value, so it has to be read before it is
    // overwritten below.
    const float before = m_blueFlagHpView->FillAmount();
    const bool isBlue = LocalPlayer()->Item()->Team() == 2;
    m_blueFlagHpView->SetFillAmount(HpFraction(isBlue ? *m_blueFlag : *m_redFlag));
    m_redFlagHpView->SetFillAmount(HpFraction(isBlue ? *m_redFlag : *m_blueFlag));

    // Repeated hits within the gap stay silent. The gap also outlasts the blinking, so two
    // routines do not fight over the gauge's colour: rounds of 0.6 s start until 4 s have passed,
    // which makes seven rounds, or about 4.2 s.
    if (m_blueFlagHpView->FillAmount() < before && Time::Now() - m_fOldAttackTime > kAlarmGap) {
        m_fOldAttackTime = Time::Now();
        m_audioBaseAttaked->Play();
        StartRoutine(BlinkOwnGauge());
    }
}

Routine DestroyBase::BlinkOwnGauge() {
    co_await Wait::NextFrame();
    for (const float start = Time::Now(); Time::Now() - start < kBlinkTime;) {
        m_blueFlagHpView->SetColor(kAlarmColor);
        co_await Wait::Seconds(kBlinkStep);
        m_blueFlagHpView->SetColor(kWhite);
        co_await Wait::Seconds(kBlinkStep);
    }
}

void Domination::OnCreatePlayer(LevelObjects::Player& pl) {
    GameRules::OnCreatePlayer(pl);
    for (DominationPoint* point : Object().GetAllInChildren<DominationPoint>()) {
        m_dominationPointsPref.Instantiate(m_uiLableParant.Get()).SetDominationPoint(*point);
        CapturePointMarker& listed = m_dominationPointsPref.Instantiate(m_dominationPointsParentInUi.Get());
        listed.SetDominationPoint(*point);
        listed.SetUiMode(true);
    }
}

} // namespace qv::Rules

/*
 * Runs the cup game as a state machine that goes from START through MIXED, MIXED_SUCCESS and
 * WAIT_SELECT to SELECTED. Pressing buy sends the order and starts the mixing animation side by
 * side, and a cup can be picked once both are done. The lobby has named the vehicle by then, so
 * the pick decides where the model appears and not which one it is. Enabling the dialog or a
 * refusal leads back to START through ReturnToStart, which also makes any answer still on its way
 * stale.
 */
#include "ui/lobby/shop/BuyVehicleDlg.h"

#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {

// Raising m_game disowns an order that is still unanswered, and stopping the routines keeps an old
// animation from changing the state of the new game. The "mix" trigger is reset because one that
// was set but not yet consumed would start the mixing later.
void BuyVehicleDlg::ReturnToStart() {
    StopRoutines();
    ++m_game;
    SetState(EState::START);
    m_boxAnimator->ResetTrigger("mix");
    m_boxAnimator->SetTrigger("idle");
    m_boxAnimator->SetInt("select", 0);
    if (const auto effect = std::exchange(m_effect, {}))
        Discard(*effect);
    if (const auto view = std::exchange(m_view, {}))
        Discard(view->Object());
}

// The play button is hidden in every state, SELECTED included; AnimateSelection shows it after the
// last change of state.
void BuyVehicleDlg::SetState(EState state) {
    m_state = state;
    ShowPart(m_buyBtn, state == EState::START);
    m_pickHint->SetActive(state == EState::WAIT_SELECT);
    m_playBtn->SetActive(false);
}

void BuyVehicleDlg::OnStartBuy() {
    constexpr int kLobbysChoice = -1;
    SetState(EState::MIXED);
    // The number of the game is captured by value. If the order went out in game 1 and the dialog
    // was enabled again since, m_game is 2 and the answer is dropped.
    const auto onAnswer = [this, game = m_game](std::optional<int> vehicleId) {
        if (game == m_game)
            OpBuyVehicleResult(vehicleId);
    };
    // Order and not TryBuy, which would first look up a price under this id and send nothing
    // without one.
    Goods::Vehicle(kLobbysChoice).Order({this, onAnswer});
    m_boxAnimator->SetTrigger("mix");
    StartRoutine(MixAnimation());
}

// A refusal must stop MixAnimation, which would otherwise wait without end for MIXED_SUCCESS. The
// id is stored before the state changes, as VehicleId() is valid from that state on.
void BuyVehicleDlg::OpBuyVehicleResult(std::optional<int> vehicleId) {
    if (!vehicleId)
        return ReturnToStart();
    m_vehicleId = *vehicleId;
    SetState(EState::MIXED_SUCCESS);
}

// Mixes for at least two seconds and until the order has succeeded: an answer after 0.5 s still
// waits for the two seconds, one after 5 s prolongs the mixing to about 5 s.
Routine BuyVehicleDlg::MixAnimation() {
    co_await Wait::Seconds(2);
    while (m_state != EState::MIXED_SUCCESS)
        co_await Wait::NextFrame();
    m_boxAnimator->SetTrigger("idle");
    // Leaves the animator a frame with "idle" before a pick can set "select".
    co_await Wait::NextFrame();
    SetState(EState::WAIT_SELECT);
}

// The first pick moves the state on at once, so a second press on any cup is ignored.
void BuyVehicleDlg::OnSelect(int iId) {
    if (m_state != EState::WAIT_SELECT)
        return;
    SetState(EState::SELECTED);
    m_boxAnimator->SetInt("select", iId);
    StartRoutine(AnimateSelection(iId));
}

Routine BuyVehicleDlg::AnimateSelection(int iId) {
    constexpr float kEffectScale = 6;
    constexpr float kEffectSeconds = 40;
    // Cup 1 is index 0. An id of 0 would wrap to a huge index, which at() rejects with an
    // exception, like one past the last cup.
    const auto index = std::size_t(iId - 1);
    if (m_selectionEffect) {
        const SceneObject& cup = *m_thimble.at(index);
        m_effect = m_selectionEffect.Instantiate(cup.Position(), cup.Rotation(), &Object());
        m_effect->SetLocalScale(vec3(kEffectScale));
        m_effect->Destroy(kEffectSeconds);
    }
    co_await Wait::Seconds(0.1);
    m_view = Factory::Instance().InstanceTankView(m_vehicleId, *m_pivots.at(index));
    m_view->Object().SetLocalScale(vec3(1));
    m_view->EnableParticles(false);
    co_await Wait::Seconds(1);
    m_playBtn->SetActive(true);
}

// Turns the model, once there is one, by time and not by frames: 40 degrees a second make a full
// turn in 9 seconds.
void BuyVehicleDlg::EachFrame() {
    constexpr float kDegreesPerSecond = 40;
    if (!m_view)
        return;
    SceneObject& model = m_view->Object();
    model.SetLocalRotation(model.LocalRotation() * AroundAxis(Time::Delta() * kDegreesPerSecond, kUp));
}

} // namespace qv

#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Controls.h"

#include <vector>

namespace platform {
class Animator;
}

namespace qv {

class TankView;

/// On a cup, beside its collider.
class Thimble final : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent&) override { onClick.Raise(); }

    Signal<> onClick;
};

/// The cup game: sells a vehicle of the lobby's choice, and shows it under whichever cup the player picks.
class BuyVehicleDlg final : public Component {
public:
    enum class EState { START, MIXED, MIXED_SUCCESS, WAIT_SELECT, SELECTED };

    void OnStartBuy();
    /// Cups are numbered from 1.
    void OnSelect(int iId);

    EState State() const { return m_state; }
    /// The vehicle won, from MIXED_SUCCESS on.
    int VehicleId() const { return m_vehicleId; }

    Handle<Button> m_buyBtn;
    Handle<SceneObject> m_playBtn;
    /// Shown while a cup can be picked.
    Handle<SceneObject> m_pickHint;
    /// Has the triggers "idle" and "mix" and the integer "select".
    Handle<Animator> m_boxAnimator;
    std::vector<Handle<SceneObject>> m_thimble;
    /// The stand under each cup.
    std::vector<Handle<SceneObject>> m_pivots;
    /// Optional.
    Template<> m_selectionEffect;
    QV_REQUIRED(m_buyBtn, m_playBtn, m_pickHint, m_boxAnimator, m_thimble, m_pivots)

private:
    void WhenEnabled() override { ReturnToStart(); }
    void EachFrame() override;
    void ReturnToStart();
    void SetState(EState state);
    void OpBuyVehicleResult(std::optional<int> vehicleId);
    Routine MixAnimation();
    Routine AnimateSelection(int iId);

    EState m_state = EState::START;
    /// Tells the answer to this game from a late one to a game that the player has left.
    int m_game = 0;
    int m_vehicleId = 0;
    Handle<TankView> m_view;
    Handle<SceneObject> m_effect;
};

} // namespace qv

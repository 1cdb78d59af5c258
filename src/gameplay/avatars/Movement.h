#pragma once

#include "gameplay/battle/ItemView.h"

namespace platform {
class CharacterController;
}

namespace qv {

/// Moves an avatar. Its view owns it and calls Update and LateUpdate every frame.
class IMovementController {
public:
    virtual ~IMovementController() = default;

    virtual LevelObjects::ItemView* ItemView() const = 0;
    /// The velocity of the last move.
    virtual vec3 CurrSpeed() const = 0;
    virtual void Init(LevelObjects::ItemView& itemView, CharacterController* controller) = 0;
    /// A fraction of the avatar's speed, -1 to 1.
    virtual void RequestMove(float normSpeed) = 0;
    /// The heading to move in, in radians.
    virtual void RequestRotate(float normSpeed) = 0;
    /// The direction to look in.
    virtual void RequestLoock(vec3 point) = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void SetParachuteMode(bool enable) = 0;
};

/// Turns what an avatar wants into one displacement a frame, with gravity, stairs, the parachute and jumps.
class BaseVehicleMovement : public IMovementController {
public:
    static constexpr float JUMP_POWER = 17;

    LevelObjects::ItemView* ItemView() const override { return m_itemView.Get(); }
    vec3 CurrSpeed() const override { return m_currSpeed; }
    void Init(LevelObjects::ItemView& itemView, CharacterController* controller) override;
    void RequestMove(float normSpeed) override { Request(m_requestMove, normSpeed); }
    void RequestRotate(float normSpeed) override { Request(m_requestRotate, normSpeed); }
    void RequestLoock(vec3 point) override;
    void Update() override;
    void LateUpdate() override;
    void SetParachuteMode(bool enable) override { m_inParachuteMode = enable; }

    /// False in mid-air without a parachute.
    bool RequestJump();
    void SetServerRotateTarget(float yaw);
    void OnControllerColliderHit(const ControllerHit& hit);
    bool InParachuteMode() const { return m_inParachuteMode; }
    /// Stairs count as ground.
    bool IsGrounded() const { return TouchesGround() || m_stayOnStair; }

protected:
    /// How far the avatar is from where the server's path has it.
    virtual vec3 CalcMissVec() const;

    Handle<LevelObjects::ItemView> m_itemView;
    float m_requestMove = 0;
    float m_requestRotate = 0;
    bool m_requestJump = false;
    vec3 m_requestLook{0, 0, 1};
    int m_requestRevisionId = 0;
    int m_requestLoockRevisionId = 0;
    vec3 m_serverPos;
    float m_serverPosTime = 0;
    vec3 m_interpolateTargetPos;
    bool m_stayOnStair = false;

private:
    void Request(float& request, float value);
    bool TouchesGround() const;
    vec3 CalcMotion();

    Handle<CharacterController> m_characterController;
    vec3 m_serverMoveDir{0, 0, 1};
    vec3 m_currSpeed;
    float m_jumpSpeed = 0;
    float m_inGroundTime = 0;
    bool m_inParachuteMode = false;
};

/// Moves the local avatar at once, and tells the game server at bounded rates.
class PlayerMovement final : public BaseVehicleMovement {
public:
    void Update() override;

private:
    vec3 CalcMissVec() const override { return {}; }
    void SendRequests();

    int m_oldSendingRevisionId = -1;
    int m_oldSendingLookRevisionId = -1;
    float m_oldRequestTime = 0;
    float m_oldLookRequest = 0;
};

/// Moves a remote avatar along the server's path, and snaps it there when it is too far off.
class ForeignMovement final : public BaseVehicleMovement {
public:
    void OnItemMoved(const Events::ItemMoved& moved);
    void OnItemJump() { RequestJump(); }
    /// Makes the place the avatar has been put at the one that it is held to.
    void OnPlaced(vec3 position);
};

} // namespace qv

/*
 * Turns requests into one displacement a frame. The Request methods store what is wanted and raise
 * a revision number when it changes; the shared Update then sets the facing, adds up the motion
 * and hands it to the character controller. PlayerMovement sends changed revisions to the server
 * and moves without waiting for an answer. ForeignMovement gets its target and direction from
 * server events, and CalcMotion carries that target forward between them. LateUpdate tilts the aim
 * bones once the animator has posed them.
 */
#include "gameplay/avatars/Movement.h"

#include "gameplay/Layers.h"
#include "gameplay/avatars/TankView.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

/// Smaller changes of a request are not worth a message.
constexpr float kLeastChange = 0.01f;
// The share of the remaining turn made up per second: a frame of 0.02 s closes 0.2 of it, so a
// remote avatar eases into its heading.
constexpr float kRemoteTurnRate = 10;
constexpr float kStairPush = 0.15f;
constexpr float kParachuteGravity = 0.45f;
constexpr float kParachuteSpeed = 2;
constexpr float kLandingTime = 0.5f;
constexpr float kLandingHeight = 50;

constexpr float kMovingSendPeriod = 1;
constexpr float kAirborneSendPeriod = 0.1f;
constexpr float kLookSendPeriod = 0.2f;

// The first limit is for the whole miss, the second for its vertical part, which is tested just
// while grounded.
struct SnapLimits {
    float distance;
    float height;
};
constexpr SnapLimits kSnapOnParachute{20, 10};
constexpr SnapLimits kSnapOnGround{4, 3};
constexpr SnapLimits kSnapInAir{10, 8};

} // namespace

void BaseVehicleMovement::Init(LevelObjects::ItemView& itemView, CharacterController* controller) {
    m_itemView = itemView;
    m_characterController = controller;
}

void BaseVehicleMovement::Request(float& request, float value) {
    // Compared with the last value accepted, not the last one given, so slow drift still gets
    // through: from 0.500, 0.506 is dropped but 0.512 is taken.
    if (std::abs(request - value) > kLeastChange) {
        request = value;
        ++m_requestRevisionId;
    }
}

void BaseVehicleMovement::RequestLoock(vec3 point) {
    const vec3 direction = Normalized(point);
    if (glm::distance(direction, m_requestLook) > kLeastChange) {
        m_requestLook = direction;
        ++m_requestLoockRevisionId;
    }
}

bool BaseVehicleMovement::RequestJump() {
    // Asks the controller itself, not IsGrounded, so touching stairs is not enough for a jump.
    if (!m_characterController || (!TouchesGround() && !m_inParachuteMode))
        return false;
    m_jumpSpeed = JUMP_POWER;
    m_requestJump = true;
    return true;
}

void BaseVehicleMovement::SetServerRotateTarget(float yaw) {
    // Yaw 0 gives +z and a quarter turn gives +x, the inverse of atan2(x, z).
    m_serverMoveDir = {std::sin(yaw), 0, std::cos(yaw)};
}

void BaseVehicleMovement::OnControllerColliderHit(const ControllerHit& hit) {
    // One move can report several hits, so a floor hit must not wipe out an earlier stair hit.
    // Update clears the flag before each move.
    m_stayOnStair |= hit.collider->Object().Layer() == Layers::kStairs;
}

bool BaseVehicleMovement::TouchesGround() const {
    return m_characterController && m_characterController->IsGrounded();
}

void BaseVehicleMovement::Update() {
    const Net::Item& item = *m_itemView->Item();
    if (item.State() == EItemStates::Death) {
        // Or whoever falls while running would be heard running on.
        m_currSpeed = {};
        return;
    }

    SceneObject& object = m_itemView->Object();
    const quat heading = Facing({m_requestLook.x, 0, m_requestLook.z});
    object.SetRotation(item.IsMine() ? heading : Slerp(object.Rotation(), heading, Time::Delta() * kRemoteTurnRate));

    // Nobody sees a remote avatar off screen, so it is spared the collisions.
    if (item.IsMine() || (m_itemView->View() && m_itemView->View()->IsVisible())) {
        // Must come before the flag is cleared, since it reads the stair contact of the previous
        // move; the hits of the new move then set it afresh.
        const vec3 motion = CalcMotion();
        m_stayOnStair = false;
        m_characterController->Move(motion);
        m_currSpeed = m_characterController->Velocity();
    } else {
        object.SetPosition(m_serverPos);
        // The capsule still has the speed it was last seen at, and the footsteps would never stop.
        m_currSpeed = m_serverMoveDir * m_requestMove * m_itemView->MoveSpeed();
    }
}

vec3 BaseVehicleMovement::CalcMotion() {
    const float dt = Time::Delta();
    const float stride = dt * m_requestMove * m_itemView->MoveSpeed();
    // On stairs a climb as large as the stride replaces gravity: a stride of 0.06 lifts by 0.06
    // and pushes 0.009 forward, and a stride of 0 leaves the avatar where it stands. Elsewhere
    // gravity acts as a steady falling speed, not as an acceleration that builds up.
    const vec3 vertical = m_stayOnStair ? (kUp + m_serverMoveDir * kStairPush) * stride
                                        : Physics::Gravity() * dt * (m_inParachuteMode ? kParachuteGravity : 1);
    m_interpolateTargetPos += m_serverMoveDir * stride;
    // The miss is worked off gradually: being 2 behind adds 0.04 in a frame of 0.02 s.
    // PlayerMovement reports no miss.
    const vec3 horizontal = m_serverMoveDir * stride * (m_inParachuteMode ? kParachuteSpeed : 1) + CalcMissVec() * dt;

    if (m_jumpSpeed > 0 && !m_inParachuteMode) {
        const vec3 lift = kUp * m_jumpSpeed * dt;
        // The lift starts at 17 and runs out after about a second. Until then this branch returns
        // early and keeps the horizontal motion, even in mid-air.
        m_jumpSpeed -= JUMP_POWER * dt;
        return horizontal + vertical + lift;
    }

    // Counts unbroken contact; one frame off the ground starts it again, so a brief touch does not
    // fold the parachute.
    m_inGroundTime = TouchesGround() ? m_inGroundTime + dt : 0;
    if (m_inParachuteMode && m_inGroundTime > kLandingTime && m_itemView->Object().Position().y < kLandingHeight)
        m_itemView->SetParachuteMode(false);

    // While falling or standing still the correction is dropped along with the stride, so a
    // remaining miss waits for the next move or for the snap in OnItemMoved.
    const bool steers = (IsGrounded() || m_inParachuteMode) && std::abs(m_requestMove) >= kLeastChange;
    return steers ? horizontal + vertical : vertical;
}

vec3 BaseVehicleMovement::CalcMissVec() const {
    return m_interpolateTargetPos - m_itemView->Object().Position();
}

void BaseVehicleMovement::LateUpdate() {
    const TankView* model = m_itemView ? m_itemView->View() : nullptr;
    // The animator sets the bones afresh each frame; while it is off, the turns would add up.
    if (!model || !model->Object().IsActiveInScene())
        return;
    const quat pitch = AroundAxis(-glm::degrees(m_requestLook.y), kUp);
    for (const Handle<SceneObject>& bone : model->m_aimBones)
        bone->SetLocalRotation(bone->LocalRotation() * pitch);
}

void PlayerMovement::Update() {
    SendRequests();
    m_serverPos = m_itemView->Object().Position();
    SetServerRotateTarget(m_requestRotate);
    BaseVehicleMovement::Update();
}

void PlayerMovement::SendRequests() {
    Net::Item& item = *m_itemView->Item();
    const float now = Time::Now();

    const float sinceMove = now - m_oldRequestTime;
    // A changed request goes out in the same frame, and the first call sends too, as the sent
    // revision starts at -1. The other two cases repeat the position: every second or so while
    // moving, about ten times a second in the air.
    if (m_requestRevisionId != m_oldSendingRevisionId || (sinceMove > kMovingSendPeriod && m_requestMove > 0.1f) ||
        (sinceMove > kAirborneSendPeriod && !IsGrounded())) {
        item.RequestMove(m_requestMove, m_requestRotate, m_itemView->Object().Position());
        m_oldSendingRevisionId = m_requestRevisionId;
        m_oldRequestTime = now;
    }
    // A look that changes too soon is not lost: its revision stays unsent, and the latest
    // direction goes out when the period is over.
    if (m_requestLoockRevisionId != m_oldSendingLookRevisionId && now - m_oldLookRequest > kLookSendPeriod) {
        item.RequestLookToPoint(m_requestLook);
        m_oldSendingLookRevisionId = m_requestLoockRevisionId;
        m_oldLookRequest = now;
    }
    if (std::exchange(m_requestJump, false))
        item.RequestJump();
}

void ForeignMovement::OnItemMoved(const Events::ItemMoved& moved) {
    if (!m_itemView || m_itemView->Item()->State() != EItemStates::Idle)
        return;
    OnPlaced({moved.m_position->x, moved.m_position->y, moved.m_position->z});
    m_requestMove = MMO::Common::Mathv::Flt::UnPackSByte(moved.m_requestVel);
    SetServerRotateTarget(moved.m_rotation);

    // Stairs get the wider air limits although they count as grounded. On plain ground a purely
    // vertical miss of 3.5 is within the distance of 4 but over the height of 3, so it snaps.
    const SnapLimits limits = InParachuteMode()                ? kSnapOnParachute
                              : IsGrounded() && !m_stayOnStair ? kSnapOnGround
                                                               : kSnapInAir;
    const vec3 miss = m_serverPos - m_itemView->Object().Position();
    if (glm::length(miss) > limits.distance || (std::abs(miss.y) > limits.height && IsGrounded()))
        m_itemView->Object().SetPosition(m_serverPos);
}

void ForeignMovement::OnPlaced(vec3 position) {
    m_serverPos = position;
    m_serverPosTime = Time::Now();
    m_interpolateTargetPos = position;
}

} // namespace qv

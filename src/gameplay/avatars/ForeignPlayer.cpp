/*
 * Shows an avatar that someone else controls, as the server reports it. OnAttachItem subscribes to
 * the item's events; the handlers leave targets and requests with m_movement, the weapons and the
 * label, and EachFrame turns them into motion, animation and sound. Events can come before the
 * model does, so handlers that need it test m_view or m_bInited, and Item_SetProperty replays the
 * current state once a model is built. For a bot, an AiControll inside the view sends attack
 * requests, using the view's item and weapon slots.
 */
#include "gameplay/avatars/ForeignPlayer.h"

#include "gameplay/Layers.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace qv {

namespace {

namespace Props = MMO::Common::AvatarPropertiesName;

constexpr float kBotCheckPeriod = 0.4f;
constexpr float kBotRange = 30;
constexpr float kTeleportLift = 0.25f;

} // namespace

void AiControll::CheckAttack() {
    if (Time::Now() - m_fOldAttackTime < kBotCheckPeriod)
        return;
    // Stamped before the search, so a check that finds nobody also uses up the period. With the
    // last stamp at 10.0 s, a call at 10.3 returns early and one at 10.5 searches.
    m_fOldAttackTime = Time::Now();
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (!player || player->State() != EItemStates::Idle)
        return;

    const vec3 weapon = WeaponPosition();
    for (const Collider* collider : Physics::OverlapSphere(m_owner.Object().Position(), kBotRange)) {
        const LevelObjects::ItemView* candidate = LevelObjects::ItemView::OnBodyOf(*collider);
        // The overlap can return any collider in range, the bot's own among them. Teams are not
        // compared here, and the order is that of the query, not nearest first.
        if (!candidate || !candidate->Item() || candidate->Item() == m_owner.Item())
            continue;
        const vec3 target = candidate->Object().Position();
        // The ray ends at the target, so a wall behind it does not count as cover. The mask holds
        // map cells alone, so other avatars do not block the view.
        if (!Physics::CastRay(weapon, target - weapon, glm::distance(weapon, target), LayerBit(Layers::kMapCell))) {
            Attack(target);
            return;
        }
    }
}

void AiControll::Attack(vec3 point) const {
    if (Net::NetGame* session = Game::Instance().NetGame())
        Net::Cl2Sv_AiRequest::SendRequest(*session, m_owner.Item()->Id(), Net::Cl2Sv_AiRequest::EAiReqType::eATTACK,
                                          WeaponPosition(), point);
}

// Needs a model with at least one weapon slot. EachFrame returns while there is no view, so its
// call to OnUpdate does not get here without one.
vec3 AiControll::WeaponPosition() const {
    return m_owner.View()->m_weaponSlots.at(0)->Object().Position();
}

void ForeignPlayer::OnAttachItem() {
    Net::Items::AvatarItem& avatar = Avatar();
    Listen(avatar.Moved, &ForeignPlayer::Item_Moved);
    Listen(avatar.LookingTo, &ForeignPlayer::Item_LookingTo);
    Listen(avatar.StateChanged, &ForeignPlayer::Item_StateChanged);
    Listen(avatar.Teleported, &ForeignPlayer::Item_Teleported);
    Listen(avatar.SetProperty, &ForeignPlayer::Item_SetProperty);
    Listen(avatar.VisibilityChanged, &ForeignPlayer::Item_VisibilityChanged);
    Listen(avatar.PropertyChanged, &ForeignPlayer::Item_PropertyChanged);
    Listen(avatar.OnShowEmoji, &ForeignPlayer::Item_OnShowEmoji);
    Listen(avatar.onJump, &ForeignPlayer::Item_OnJump);
    Listen(avatar.onChangeWeapon, &ForeignPlayer::Item_ChangeWepon);
    Listen(avatar.onChangeActiveWeapon, &ForeignPlayer::Item_ChangeActiveWeapon);

    // Until its first move, an avatar that is out of sight would otherwise be put at the world's origin.
    m_movement.OnPlaced(Object().Position());
    // A state set before the listeners above were attached raises no event here, so the replicated
    // one is applied by hand. Hide takes effect even without a model; Death and Idle need one and
    // are replayed by Item_SetProperty.
    if (const auto* foreign = dynamic_cast<Net::Items::ForeignItem*>(&avatar); foreign && foreign->Replication())
        Item_StateChanged(EItemStates(foreign->Replication()->m_state), avatar.State());
}

// A label that is switched off, as over a dead avatar, would never notice that its anchor has gone.
void ForeignPlayer::OnEnd() {
    if (m_lable)
        m_lable->Object().Destroy();
}

void ForeignPlayer::EachFrame() {
    if (!m_view || State() == EItemStates::Hide)
        return;
    // Goes before the animation and the footsteps, which read the speed and ground contact that
    // this move leaves.
    m_movement.Update();
    if (m_activeWeapon) {
        m_animController.SetItemId(m_activeWeapon->AnimationItemId());
        AnimateWeapon(*m_activeWeapon);
    }
    UpdateMoveSound();
    const bool gliding = m_movement.InParachuteMode();
    // The opposite of the local player's rule, on purpose: a remote avatar under its canopy is airborne.
    m_animController.SetGrounded(m_movement.IsGrounded() && !gliding);
    m_animController.UpdateSpeed(gliding ? 0 : glm::length(m_movement.CurrSpeed()));

    if (m_aiControll && State() == EItemStates::Idle)
        m_aiControll->OnUpdate(Time::Delta());
    UpdateLabel();
}

void ForeignPlayer::PlaceAt(vec3 position) {
    Object().SetPosition(position);
    // The movement's target has to move along with the object, or the next Update would draw the
    // avatar back towards the old one.
    m_movement.OnPlaced(position);
}

// Without a model EachFrame does not run the movement, so until then a move has to place the
// object directly.
void ForeignPlayer::Item_Moved(Net::Item& item, const Events::ItemMoved& move) {
    if (m_view)
        m_movement.OnItemMoved(move);
    else
        PlaceAt(item.Position());
}

void ForeignPlayer::Item_LookingTo(Net::Item&, vec3 direction) {
    if (!m_bInited)
        return;
    if (m_activeWeapon)
        m_activeWeapon->SetRayTargetPoint(direction * m_activeWeapon->Range());
    m_movement.RequestLoock(direction);
}

void ForeignPlayer::Item_Teleported(Net::Item& item) {
    PlaceAt(item.Position() + kUp * (FlyHeigth() + kTeleportLift));
    Object().SetEuler({0, item.Rotation(), 0});
}

void ForeignPlayer::Item_VisibilityChanged(Net::Item&, bool visible) {
    Object().SetActive(visible);
}

void ForeignPlayer::Item_SetProperty(Net::Item& item) {
    // Built before anything that can return early, so that an avatar whose model fails still has
    // its label, and so that the state replay below has a label to show or hide.
    BuildLabel();
    if (item.IsAiUser())
        m_aiControll.emplace(*this);
    if (!BuildModel(IntProperty(Props::VehicleId).value_or(0)))
        return;
    m_bInited = true;
    // The hat goes on first, since it decides whether a helmet shows.
    PutOnHat();
    // The new model knows nothing of earlier events, so the current state is played to it as both
    // new and old state.
    Item_StateChanged(State(), State());
    // The Idle branch of Item_StateChanged has already rebuilt the weapons; in other states it has
    // not.
    if (State() != EItemStates::Idle)
        Item_ChangeWepon();

    ApplyProperties();
    if (auto* body = Object().Get<RigidBody>(); body && item.IsStaticPos())
        body->Destroy();
    UpdateHpView();
}

void ForeignPlayer::Item_PropertyChanged(Net::Item&, const std::string& name, const PropertyValue&) {
    OnPropertyChanged(name);
}

void ForeignPlayer::Item_StateChanged(EItemStates state, EItemStates oldState) {
    if (state == EItemStates::Hide) {
        ShowLabel(false);
        Hide(oldState);
    } else if (state == EItemStates::Death && m_view) {
        ShowLabel(false);
        m_animController.SetDead(true);
        EndFireOnDeath();
    } else if (state == EItemStates::Idle && m_view) {
        ShowLabel(true);
        m_animController.SetDead(false);
        m_view->Object().SetActive(true);
        UpdateHpView();
        Item_ChangeWepon();
        EnableOwnColliders(true);
    }
}

void ForeignPlayer::Item_ChangeWepon() {
    RebuildWeapons([this](WeaponController& weapon, int) {
        if (weapon.Id() == Avatar().ActiveWeaponId())
            SetActiveWeapon(weapon);
    });
}

// Slots can be empty, hence the test of the handle before its id. An id that no slot carries
// leaves the weapon in hand as it is.
void ForeignPlayer::Item_ChangeActiveWeapon(int weaponId) {
    const auto found = std::ranges::find_if(m_weaponControllers, [weaponId](const Handle<WeaponController>& weapon) {
        return weapon && weapon->Id() == weaponId;
    });
    if (found != m_weaponControllers.end())
        SetActiveWeapon(**found);
}

void ForeignPlayer::SetActiveWeapon(WeaponController& weapon) {
    TakeInHand(weapon);
}

void ForeignPlayer::Item_OnShowEmoji(const std::string& tag) {
    const Net::NetGame* session = Game::Instance().NetGame();
    if (m_lable && session && session->Avatar() && session->Avatar()->Team() == Item()->Team())
        m_lable->OnShowEmoji(tag);
}

// Safe to repeat: the label is made once and later calls just set the name again. Without a
// template or a root it stays null, which the other label methods allow for.
void ForeignPlayer::BuildLabel() {
    const GameRules* rules = Game::Instance().Rules();
    if (!m_lable && m_lablePref && rules && rules->m_lablesRoot) {
        m_lable = m_lablePref.Instantiate(rules->m_lablesRoot.Get());
        m_lable->SetAnchore(m_lableAnchore);
    }
    if (m_lable)
        m_lable->SetName(Item()->IsServerAiUser() ? "" : Game::LocalizeString(Item()->Name()));
}

void ForeignPlayer::ShowLabel(bool shown) const {
    if (m_lable)
        m_lable->Object().SetActive(shown);
}

void ForeignPlayer::UpdateLabel() {
    if (!m_lable)
        return;
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (player && player->Item() && player->Item()->Team() != Item()->Team()) {
        // At once: an enemy's label must not give it away even for a frame.
        ShowLabel(false);
        // The handle is cleared before the object is destroyed, so later calls find no label.
        // Should a new Item_SetProperty build another for an enemy, the next frame removes it the
        // same way.
        std::exchange(m_lable, nullptr)->Object().Destroy();
    } else {
        m_lable->SetIsEnemy(false);
    }
}

void ForeignPlayer::UpdateHpView() {
    if (const std::optional<float> fraction = HpFraction(); fraction && m_bInited && m_lable)
        m_lable->SetHpProgress(*fraction);
}

} // namespace qv

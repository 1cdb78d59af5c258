/*
 * Plays a game server from a small model of avatars, lying weapons and timed steps. Client
 * requests and test calls go through the same methods, which first change the model and then tell
 * the client of it. Tell drops events until the player has entered, so a test can arrange the
 * battle beforehand; Enter then announces the avatars and weapons held. Properties follow when the
 * client asks for them, and the first such answer for the player completes its entry. Reloads and
 * bullet lifetimes wait in the step queue that Tick works off.
 */
#include "support/ScriptedGameServer.h"

#include "netclient/game/NetGame.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "protocol/world/SceneVocabulary.h"
#include "staticdb/StaticDb.h"

namespace qv::test {

using namespace MMO::Common::Events;
using MMO::Client::ToVec3;
using MMO::Client::ToVector;
using MMO::Client::Items::AvatarItem;
using MMO::Common::EItemType;
using MMO::Common::Hashtable;
using MMO::Common::ItemCustomProperties;
using Rules = MMO::Common::World::Rules::CTF;
namespace Op = MMO::Common::Operations;

namespace {

constexpr auto kAvatar = uint8_t(EItemType::Avatar);
constexpr int kRayBullet = 3;

// Numbers are stored as int because Avatar::Int reads them as exactly that type.
Hashtable StandardProperties(const std::string& name, int team) {
    constexpr int kHp = ScriptedGameServer::kFullHp;
    return {{"name", name},     {"team", team},       {"xp", 0},          {"kills", 0},  {"deads", 0},
            {"hp", kHp},        {"hp.max", kHp},      {"vehicleId", 0},   {"parId", -1}, {"hatId", -1},
            {"move_speed", 10}, {"damage_mult", 100}, {"attack_cd", 1000}};
}

const StaticData::weapon& WeaponRow(int weaponId) {
    return *StaticDb::Instance().weapon[weaponId];
}

// Bullets are found through the weapon that fires them, so callers pass a weapon id, not a bullet
// id.
const StaticData::bullet& BulletRow(int weaponId) {
    return *StaticDb::Instance().bullet[WeaponRow(weaponId).bullet_id->Value()];
}

ItemSubscribed Announcement(int id, EItemType type, vec3 at, int owner, const ItemReplicationSnapshot& snapshot) {
    return {id, uint8_t(type), {at.x, at.y, at.z}, 0, -1, owner, snapshot};
}

} // namespace

// Throws when the property is missing or is not an int.
int ScriptedGameServer::Avatar::Int(const std::string& name) const {
    return std::get<int>(properties.at(name));
}

ScriptedGameServer::ScriptedGameServer(std::string address)
    : ScriptedServer(std::move(address), MMO::Client::NetGame::kPort) {
    // The player's avatar exists from the start, so a test can move or arm it before a client
    // connects.
    m_avatars[kPlayer].properties = StandardProperties("Player", 1);
    ScriptWorld();
    ScriptWeapons();
}

void ScriptedGameServer::ScriptWorld() {
    Accept<Op::LookToPoint, Op::Cl2Sv_Jump, Op::Cl2Sv_AiRequest>();
    On<Op::EnterToWorld>([this](const auto& request, auto& response) {
        const vec3 at = AvatarOf(kPlayer).position;
        response.m_itemId = kPlayer;
        response.m_fPositionX = at.x;
        response.m_fPositionY = at.y;
        response.m_fPositionZ = at.z;
        response.m_strWorldName = "scripted";
        response.m_fBottomRightX = response.m_fBottomRightY = response.m_fBottomRightZ = 1000;
        response.m_fTopLeftX = response.m_fTopLeftY = response.m_fTopLeftZ = -1000;
        response.m_fTileDimensionsX = response.m_fTileDimensionsY = response.m_fTileDimensionsZ = 20;
        Enter(request);
    });
    On<Op::GetProperties>([this](const auto& request, auto& response) {
        // Only avatars have properties here; asking for a weapon or a bullet is answered with
        // failure.
        response.m_bSuccess = m_avatars.contains(request.m_itemId);
        if (response.m_bSuccess)
            SendProperties(request.m_itemId);
    });
    // Only stored: the client made the move itself and gets no event for it.
    On<Op::Move>([this](const auto& request, auto&) { m_avatars[kPlayer].position = ToVector(request.m_pos.value()); });
    On<Op::Cl2Sv_TryChangeVehicle>([this](const auto& request, auto& response) {
        SetProperties(kPlayer, {{"vehicleId", request.m_vehicleId}});
        response.m_success = true;
    });
    On<Op::Cl2Sv_TrySpawn>([this](const auto&, auto&) { Spawn(kPlayer); });
    On<Op::Cl2Sv_SendEmojiMessage>([this](const auto& request, auto&) { ShowEmoji(kPlayer, request.m_emoji.value()); });
    On<Op::Cl2Sv_SendGameRulesEvent>([this](const auto& request, auto& response) {
        // Any other rules event is refused. A jump by a player who is not hidden succeeds but
        // changes nothing.
        response.m_success = request.m_eventId == int(Rules::EClientEvents::ON_JUMP_FROM_AIRPLANE);
        if (response.m_success && AvatarOf(kPlayer).state == EItemStates::Hide)
            SetState(kPlayer, EItemStates::Idle);
    });
}

void ScriptedGameServer::ScriptWeapons() {
    On<Op::Cl2Sv_EquipWeapon>(
        [this](const auto& request, auto&) { GiveWeapon(kPlayer, request.m_slotId, request.m_weaponId); });
    On<Op::Cl2Sv_ChangeActiveWeapon>(
        [this](const auto& request, auto&) { SetActiveWeapon(kPlayer, request.m_weaponId); });
    On<Op::Cl2Sv_ChangeWeaponState>([this](const auto& request, auto&) {
        const Slot& slot = AvatarOf(kPlayer).slots.at(request.m_slotId);
        // Ignored while a reload runs, so the client can neither cut it short nor start a second
        // timer.
        if (slot.weaponId >= 0 && !slot.reloading)
            SetWeaponState(kPlayer, request.m_slotId, EWeaponState(request.m_state));
    });
    On<Op::TryPickUp>([this](const auto& request, auto& response) {
        const LyingWeapon* weapon = ValueAt(m_weapons, request.m_weaponItemId);
        response.m_bSuccess = weapon != nullptr;
        if (weapon) {
            // Must come before Remove, which erases the entry that `weapon` points to.
            GiveWeapon(kPlayer, request.m_weaponSlotId, weapon->weaponId);
            Remove(request.m_weaponItemId);
        }
    });
    On<Op::Cl2Sv_DropWeapon>([this](const auto& request, auto&) {
        GiveWeapon(kPlayer, request.m_slotId, -1);
        // A lying weapon keeps no bullet counts, so picking it up again gives a full magazine.
        AddWeapon(request.m_weaponId, AvatarOf(kPlayer).position);
    });
    On<Op::TryAttack>([this](const auto& request, auto& response) {
        // Runs before the counts are read, so the answer shows what is left after the shot. A
        // refused shot reports the unchanged counts.
        response.m_bSuccess = Attack(request);
        const Slot& slot = AvatarOf(kPlayer).slots.at(request.m_iSlotId);
        response.m_bulletsCount = int16_t(slot.armed);
        response.m_storateBulletsCount = int16_t(slot.spare);
    });
    On<Op::CreateExplosion>([this](const auto& request, auto&) {
        // The bullet goes first, then its damage. With no body part named, the hit counts as one
        // to the body.
        Remove(request.m_bulletItemId);
        Strike(request.m_targetItemId, request.m_weaponDbId, 0, {request.m_fPosX, request.m_fPosY, request.m_fPosZ});
    });
}

void ScriptedGameServer::Enter(const Op::EnterToWorld::Request& request) {
    // Set while nobody is told: the player's first properties carry them.
    m_entered = m_playerKnowsItself = false;
    // Each entry is a new avatar. One left dead by the session before would reach the client as a death, for which
    // it spends the account's consumables.
    m_avatars[kPlayer].state = EItemStates::Idle;
    // Scores and weapon slots are not touched, so they carry over from the session before.
    SetProperties(
        kPlayer,
        {{"parId", request.m_parachuteId}, {"hatId", request.m_hatId}, {"hp", AvatarOf(kPlayer).Int("hp.max")}});
    // Still before m_entered is set: what handlers add or change is only stored, and the loops
    // below announce it once. Set earlier, the flag would have new items announced twice.
    onEntering.Raise();
    m_entered = true;
    for (const auto& [id, avatar] : m_avatars)
        AnnounceAvatar(id);
    for (const auto& [id, weapon] : m_weapons)
        AnnounceWeapon(id);
}

// Answers a request for an avatar's properties with the full set and its current revision. A state
// is sent only if it differs from Idle. The player's first request also brings its weapon slots
// and raises onEntered; later ones stop before that.
void ScriptedGameServer::SendProperties(int id) {
    const Avatar& avatar = AvatarOf(id);
    Tell(ItemProperties(id, kAvatar, avatar.revision, ItemCustomProperties(avatar.properties)));
    if (avatar.state != EItemStates::Idle)
        Tell(ItemChangeState(id, kAvatar, int(avatar.state), int(EItemStates::Idle)));
    // The flag is set before onEntered is raised, so a weapon given by a handler is announced by
    // GiveWeapon itself. Requests for other avatars leave the flag alone.
    if (id != kPlayer || std::exchange(m_playerKnowsItself, true))
        return;
    for (int slot = 0; slot < AvatarItem::kSlotCount; ++slot)
        if (avatar.slots[slot].weaponId >= 0)
            AnnounceSlot(id, slot);
    onEntered.Raise();
}

// Decides whether the player's shot counts, takes its bullets and carries it out. It fails,
// changing nothing, when the slot holds another weapon, is reloading or has too few bullets.
bool ScriptedGameServer::Attack(const Op::TryAttack::Request& request) {
    Slot& slot = m_avatars[kPlayer].slots.at(request.m_iSlotId);
    if (slot.weaponId != request.m_iWeaponId || slot.reloading)
        return false;

    // A weapon whose table row has no magazine fires without using bullets.
    if (WeaponRow(slot.weaponId).bullets_count->Value() > 0) {
        const int cost = WeaponRow(slot.weaponId).bullets_per_attack->Value();
        if (slot.armed < cost)
            return false;
        slot.armed -= cost;
        // Reloads as soon as the next shot could not be paid for: at 3 bullets a shot, 5 loaded
        // ones leave 2, so a reload starts if there are spare ones.
        if (slot.armed < cost && slot.spare > 0)
            SetWeaponState(kPlayer, request.m_iSlotId, EWeaponState::RELOAD);
    }

    // A ray reports where it ended, any other shot the way it goes.
    const vec3 aim(request.m_fSpawnDirX, request.m_fSpawnDirY, request.m_fSpawnDirZ);
    if (BulletRow(slot.weaponId).bullet_type_id->Value() == kRayBullet)
        Strike(request.m_itemTargetId, slot.weaponId, request.m_chunkId, aim);
    else
        AddBullet(kPlayer, slot.weaponId, {request.m_fSpawnPosX, request.m_fSpawnPosY, request.m_fSpawnPosZ}, aim,
                  request.m_iSlotId, request.m_itemTargetId);
    return true;
}

// Shared by rays and explosions, and credits the player with the hit. A target that is no avatar
// takes no damage, yet the impact is still raised. It comes after the damage, so for a deadly shot
// onKilled precedes onImpact.
void ScriptedGameServer::Strike(int target, int weaponId, int chunk, vec3 point) {
    const auto power = int(BulletRow(weaponId).power->Value());
    if (m_avatars.contains(target))
        Hurt(target, power, kPlayer, chunk ? EChunks(chunk) : EChunks::BODY);
    onImpact.Raise(point, power);
}

int ScriptedGameServer::AddAvatar(const std::string& name, vec3 position, const Hashtable& properties) {
    const int id = m_nextItemId++;
    Avatar& avatar = m_avatars[id];
    avatar.position = position;
    avatar.properties = StandardProperties(name, 2);
    // Given properties replace the standard ones key by key. The announcement carries none of
    // them; the client gets them by asking.
    for (const auto& [key, value] : properties)
        avatar.properties[key] = value;
    AnnounceAvatar(id);
    return id;
}

void ScriptedGameServer::MoveAvatar(int id, vec3 position, float power) {
    // The exchange stores the new position and yields the old one. From {0, 0, 20} to {5, 0, 20}
    // the way is {5, 0, 0}, and atan2(5, 0) gives a quarter turn, in radians, from +z towards +x.
    const vec3 way = position - std::exchange(m_avatars.at(id).position, position);
    Tell(ItemMoved(id, kAvatar, power, std::atan2(way.x, way.z), ToVec3(position)));
}

void ScriptedGameServer::Teleport(int id, vec3 position, float rotation) {
    m_avatars.at(id).position = position;
    Tell(ItemTeleport(id, kAvatar, position.x, position.y, position.z, rotation));
}

void ScriptedGameServer::LookAt(int id, vec3 point) {
    Tell(ItemLookToPoint(id, kAvatar, point.x, point.y, point.z));
}

void ScriptedGameServer::Jump(int id) {
    Tell(ItemJump(id, kAvatar));
}

void ScriptedGameServer::ShowEmoji(int id, const std::string& emoji) {
    Tell(Sv2Cl_ShowEmoji(id, emoji));
}

// Sends only the changes, under a new revision. The revision also rises while nobody is told, and
// the full set sent later carries it. An unknown id throws before anything changes.
void ScriptedGameServer::SetProperties(int id, const Hashtable& changes) {
    Avatar& avatar = m_avatars.at(id);
    for (const auto& [key, value] : changes)
        avatar.properties[key] = value;
    Tell(ItemPropertiesChanged(id, kAvatar, ++avatar.revision, ItemCustomProperties(changes)));
}

void ScriptedGameServer::SetState(int id, EItemStates state) {
    // The event carries the new state and then the one it replaces, which the exchange returns.
    Tell(ItemChangeState(id, kAvatar, int(state), int(std::exchange(m_avatars.at(id).state, state))));
}

void ScriptedGameServer::Spawn(int id) {
    SetProperties(id, {{"hp", AvatarOf(id).Int("hp.max")}});
    SetState(id, EItemStates::Idle);
}

// A dead avatar takes no more damage, so one death is not scored twice. Health stops at 0 but the
// damage is reported in full: 80 against 50 hit points leaves 0 and tells the player 80.
void ScriptedGameServer::Hurt(int id, int damage, int attacker, EChunks chunk) {
    if (AvatarOf(id).state == EItemStates::Death)
        return;
    const int hp = std::max(0, AvatarOf(id).Int("hp") - damage);
    SetProperties(id, {{"hp", hp}});
    if (id == kPlayer || attacker == kPlayer)
        Tell(Sv2Cl_DamageInfo(attacker, uint8_t(chunk), damage));
    if (hp == 0)
        Kill(id, attacker);
}

// Can be called directly, hence the health set to 0 here as well. The killer must be a known
// avatar or kNobody. onKilled comes last, when scores and state are up to date.
void ScriptedGameServer::Kill(int id, int killer) {
    SetProperties(id, {{"hp", 0}, {"deads", AvatarOf(id).Int("deads") + 1}});
    SetState(id, EItemStates::Death);
    if (killer != kNobody)
        SetProperties(killer, {{"kills", AvatarOf(killer).Int("kills") + 1}});
    SendKillNotice(NameOf(killer), NameOf(id));
    onKilled.Raise(id, killer);
}

void ScriptedGameServer::Remove(int id) {
    // Avatars and weapons share one id counter, so an id is in at most one of the maps. Bullets
    // are not stored, so an id found in neither is reported as a bullet.
    const auto type = m_avatars.erase(id)   ? EItemType::Avatar
                      : m_weapons.erase(id) ? EItemType::Weapon
                                            : EItemType::Bullet;
    Tell(ItemDestroyed(id, uint8_t(type)));
}

void ScriptedGameServer::GiveWeapon(int id, int slot, int weaponId, int spareBullets) {
    // Replacing the whole slot also clears `reloading`, so a reload pending for the old weapon
    // finds nothing to finish.
    m_avatars.at(id).slots.at(slot) =
        weaponId < 0 ? Slot() : Slot{weaponId, WeaponRow(weaponId).bullets_count->Value(), spareBullets};
    SetProperties(id, {{AvatarItem::SlotKey(slot), weaponId}});
    // Before the player has its properties the slot is not announced, as SendProperties will do
    // that.
    if (id == kPlayer && m_playerKnowsItself)
        AnnounceSlot(id, slot);
}

void ScriptedGameServer::SetActiveWeapon(int id, int weaponId) {
    SetProperties(id, {{AvatarItem::kActiveWeaponKey, weaponId}});
}

// RELOAD needs a weapon in the slot, whose table row gives the time, and schedules EndReload. Any
// other state clears the flag, which makes a pending EndReload do nothing.
void ScriptedGameServer::SetWeaponState(int id, int slot, EWeaponState state) {
    Slot& held = m_avatars.at(id).slots.at(slot);
    held.reloading = state == EWeaponState::RELOAD;
    if (held.reloading)
        After(WeaponRow(held.weaponId).reload_time->Value(), [this, id, slot] { EndReload(id, slot); });
    Tell(ItemWeaponChangeState(id, uint8_t(slot), uint8_t(state)));
}

void ScriptedGameServer::EndReload(int id, int slot) {
    // The avatar may have been removed, or the reload given up, since the timer was set.
    if (!m_avatars.contains(id) || !AvatarOf(id).slots[slot].reloading)
        return;
    Slot& held = m_avatars[id].slots[slot];
    // Limited by the spare bullets and by the room in the magazine: with 5 of 30 loaded, 90 spare
    // ones give 25 and 10 give 10.
    const int loaded = std::min(held.spare, WeaponRow(held.weaponId).bullets_count->Value() - held.armed);
    held.armed += loaded;
    held.spare -= loaded;
    SetWeaponState(id, slot, EWeaponState::IDLE);
}

int ScriptedGameServer::AddWeapon(int weaponId, vec3 position) {
    const int id = m_nextItemId++;
    m_weapons[id] = {weaponId, position};
    AnnounceWeapon(id);
    return id;
}

// The bullet lives only as events and a timer, not in the model, so a player who enters later is
// not told of it.
int ScriptedGameServer::AddBullet(int caster, int weaponId, vec3 position, vec3 direction, int slot, int target) {
    const int id = m_nextItemId++;
    const StaticData::bullet& row = BulletRow(weaponId);
    Tell(Announcement(id, EItemType::Bullet, position, caster,
                      {.m_id = row.id->Value(),
                       .m_casterId = caster,
                       .m_weaponId = weaponId,
                       .m_slotId = slot,
                       .m_targetId = target,
                       .m_forward = ToVec3(Normalized(direction))}));
    After(row.life_time->Value(), [this, id] { Remove(id); });
    return id;
}

void ScriptedGameServer::SetSceneProperties(int objectId, const Hashtable& changes) {
    Tell(SceneObjectReplication(objectId, ItemCustomProperties(changes), ItemCustomProperties()));
}

void ScriptedGameServer::SendSceneEvent(int objectId, int eventId, const Hashtable& parameters) {
    Tell(SceneObjectEvent(objectId, eventId, ItemCustomProperties(parameters)));
}

void ScriptedGameServer::SendRuleEvent(int eventId, const Hashtable& parameters) {
    SendSceneEvent(rulesId, eventId, parameters);
}

void ScriptedGameServer::SendKillNotice(const std::string& killer, const std::string& target) {
    SendRuleEvent(int(Rules::EEvents::ON_KILL), {{"killer", killer}, {"target", target}});
}

void ScriptedGameServer::SendTimer(int seconds) {
    SendRuleEvent(int(Rules::EEvents::ON_SYNCH_TIMER), {{"timer", seconds}});
}

void ScriptedGameServer::SendAliveCount(int alive) {
    SendRuleEvent(int(Rules::EEvents::ON_SYNCH_ALIVE), {{"alive", alive}});
}

void ScriptedGameServer::StartFlight(vec3 from, vec3 to) {
    // The hidden state is what the jump request looks for before it sets the player to Idle.
    SetState(kPlayer, EItemStates::Hide);
    SendRuleEvent(int(Rules::EEvents::ON_START_GAME), {{"startpos", ToVec3(from)}, {"targetpos", ToVec3(to)}});
}

void ScriptedGameServer::SendResult(const Result& result) {
    Tell(PlayerGameResult(result.kills, result.golds, result.money, result.xp, result.place));
    // m_entered stays true after a client has gone, until the next entry, so the connection is
    // checked too.
    if (m_entered && HasClient())
        onEarned.Raise(result.golds, result.money, result.xp);
}

void ScriptedGameServer::EndMatch(int winnerTeam, int golds, int xp) {
    Dictionary<int, int> allGolds, kills, deaths, allXp;
    // The tables are keyed by avatar id. Kills and deaths come from the scores that Kill keeps.
    for (const auto& [id, avatar] : m_avatars) {
        allGolds[id] = golds;
        kills[id] = avatar.Int("kills");
        deaths[id] = avatar.Int("deads");
        allXp[id] = xp;
    }
    Tell(GameEnd(winnerTeam, allGolds, kills, deaths, allXp, Dictionary<int, int>()));
    if (m_entered && HasClient())
        onEarned.Raise(golds, 0, xp);
}

// Steps are sorted by due time; those due at the same moment keep the order in which they were
// added.
void ScriptedGameServer::After(float seconds, std::function<void()> step) {
    m_steps.emplace(Time::Precise() + seconds, std::move(step));
}

void ScriptedGameServer::Tick() {
    while (!m_steps.empty() && m_steps.begin()->first < Time::Precise())
        m_steps.extract(m_steps.begin()).mapped()();
}

void ScriptedGameServer::AnnounceAvatar(int id) {
    // An avatar is its own owner; a bullet belongs to its caster and a lying weapon to nobody.
    Tell(Announcement(id, EItemType::Avatar, AvatarOf(id).position, id, {}));
}

void ScriptedGameServer::AnnounceWeapon(int id) {
    ItemReplicationSnapshot snapshot;
    snapshot.m_weaponId = m_weapons.at(id).weaponId;
    Tell(Announcement(id, EItemType::Weapon, m_weapons.at(id).position, kNobody, snapshot));
}

void ScriptedGameServer::AnnounceSlot(int id, int slot) {
    const Slot& held = AvatarOf(id).slots.at(slot);
    Tell(ItemChangeWeaponInSlot(id, uint8_t(slot), held.weaponId, int16_t(held.armed), int16_t(held.spare)));
}

std::string ScriptedGameServer::NameOf(int id) const {
    // A death without a killer gives an empty name in the kill notice. Any other id must be a
    // known avatar.
    return id == kNobody ? "" : MMO::Client::TextProperty(AvatarOf(id).properties, "name");
}

void ScriptedGameServer::Tell(const Data& event) {
    if (m_entered)
        Send(event);
}

} // namespace qv::test

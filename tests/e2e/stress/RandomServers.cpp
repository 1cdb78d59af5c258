/*
 * Rolls dice to have a scripted lobby and a scripted game server send the client news, plausible
 * or absurd, and separately damages, delays and repeats the datagrams a server sends. The news
 * methods draw a number and switch on it; the upper bound of an integer range is never drawn, and
 * the default case takes the numbers left over. Battle news works on a shared list of avatar ids
 * in which the player stays first. Row ids come from StaticDb as it stands at that moment, so a
 * table is tested for rows before a row is picked. The datagram part hooks into its server on
 * construction and unhooks on destruction, and draws from its own generator.
 */
#include "RandomServers.h"

#include "RandomPlayer.h"
#include "content/models/Emoji.h"
#include "protocol/world/SceneVocabulary.h"
#include "staticdb/StaticDb.h"
#include "support/BattleTest.h"

namespace qv::test {
namespace {

namespace Events = MMO::Common::Events;
using RuleEvent = MMO::Common::World::Rules::CTF::EEvents;

constexpr int kPlayer = ScriptedGameServer::kPlayer;

/// Damage to these could send the client somewhere other than loopback.
bool NamesAnAddress(const Bytes& datagram) {
    // Looks for the address as plain text at any position. A search that finds nothing gives an
    // empty range.
    return !std::ranges::search(datagram, std::string_view("127.")).empty();
}

/// Whether there is a row to pick. The lobby's tables arrive damaged too and may have none, and news that would name
/// one is then left untold.
template <class Row>
bool HasRows(const StaticData::Table<Row>& table) {
    return table.Count() > 0;
}

} // namespace

void RandomNews::FromLobby() {
    // Pick returns by value, so id and player are copies and stay good whatever the call below
    // does to the lobby's list. That list must not be empty.
    const auto [id, player] = Pick(m_random, m_lobby.players);
    const auto& vehicles = StaticDb::Instance().vehicle;
    // Drawn whichever case follows. The -1 stands for an empty table and is never sent, since the
    // sale below tests the table again.
    const int vehicle = HasRows(vehicles) ? int(Pick(m_random, vehicles).first) : -1;
    const int channels[] = {m_lobby.kGlobalChannel, m_lobby.kGroupChannel, m_lobby.ClanChannel()};
    // Draws 0 to 12, so the default gets 11 and 12 and chat is twice as likely as any other kind.
    switch (m_random.Range(0, 13)) {
    case 0: return m_lobby.Whisper(id, RandomText(m_random));
    case 1: return m_lobby.Send(Events::Rc2Cl_AddFriendRequest(id, player.name));
    case 2: return m_lobby.Send(Events::Rc2Cl_GroupRequest(id, player.name));
    case 3:
        return m_lobby.Send(
            Events::Rc2Cl_ChangeFriendState(id, m_random.Chance(0.5f), m_random.Chance(0.8f), player.name));
    case 4: return m_lobby.FormGroup({m_lobby.kAccountId, id});
    case 5:
        return m_lobby.Send(
            Events::Rc2Cl_ChangeGroupState(id, uint8_t(MMO::Common::EGroupStateCommand::eDELETE_GROUP), ""));
    case 6: return m_lobby.OfferReward({std::to_string(m_random.Next()), 300, 2, 40, m_random.Range(0, 2)});
    case 7: return m_lobby.Send(Events::Rc2Cl_QuestionTask("question", RandomText(m_random)));
    case 8:
        if (HasRows(vehicles))
            m_lobby.Send(Events::Rc2Cl_StartSale("sale", vehicle));
        return;
    case 9: return m_lobby.Send(Events::Rc2Cl_UpdateClanInfo(m_lobby.account.clanId));
    case 10: return m_lobby.Send(Events::Rc2Cl_UpdateStaticDb("new", StaticDb::Instance().GetReplicationTables()));
    default: return m_lobby.Say(id, RandomText(m_random), Pick(m_random, channels));
    }
}

void RandomNews::FromBattle() {
    // The list can't be empty, because ChangeCrowd never removes its first entry, the player. The
    // id may therefore be the player's own.
    const int id = Pick(m_random, m_avatars);
    // Repeated cases are weights: crowd, level and arming another look at two in sixteen each,
    // while the default gets 12 to 15, a quarter of all news.
    switch (m_random.Range(0, 16)) {
    case 0:
    case 1: return ChangeCrowd();
    case 2:
    case 3: return ChangeLevel();
    case 4:
    case 5: return ArmAvatar(id);
    case 6: return ArmAvatar(kPlayer);
    // The two ids are drawn independently, so both can be the same avatar.
    case 7: return m_server.Hurt(id, m_random.Range(1, 300), Pick(m_random, m_avatars));
    case 8: return m_server.Spawn(id);
    case 9: return m_server.Spawn(kPlayer);
    case 10:
        if (HasRows(StaticDb::Instance().weapon))
            m_server.AddWeapon(AnyWeapon(), m_server.AvatarOf(kPlayer).position + m_random.InSphere());
        return;
    case 11: return m_server.ShowEmoji(id, std::string(Pick(m_random, content::EmojiTags())));
    default: return MoveAvatar(id);
    }
}

void RandomNews::NonsenseFromLobby() {
    // The cast keeps the low eight bits, so -1 becomes 255 and 100'000 becomes 160.
    const auto byte = [this] { return uint8_t(OddInt()); };
    // Half the ids belong to players in the lobby's list, so that odd values also arrive for
    // someone known and not just for unknown ids.
    const int id = m_random.Chance(0.5f) ? Pick(m_random, m_lobby.players).first : OddInt();
    const std::string text = RandomText(m_random);
    switch (m_random.Range(0, 7)) {
    case 0:
        return m_lobby.Send(Events::Rc2Cl_ChatMessage(byte(), m_lobby.kGlobalChannel, text, text, OddInt(), OddInt(),
                                                      OddInt(), id, byte()));
    case 1: return m_lobby.Send(Events::Rc2Cl_ChangeGroupState(id, uint8_t(m_random.Range(0, 10)), text));
    case 2:
        return m_lobby.Send(
            Events::Rc2Cl_ChangeItemUpgrade(m_random.Range(0, 2), byte(), byte(), byte(), byte(), byte()));
    case 3: return m_lobby.Send(Events::Rc2Cl_HaveReward(text, OddInt(), OddInt(), OddInt(), m_random.Range(0, 3)));
    case 4: return m_lobby.Send(Events::Rc2Cl_StartSale(text, OddInt()));
    case 5: return m_lobby.Send(Events::Rc2Cl_ChangeFriendState(id, true, true, text));
    default: return m_lobby.Send(Events::Rc2Cl_UpdateClanInfo(OddInt()));
    }
}

void RandomNews::NonsenseFromBattle() {
    constexpr const char* kOfAvatars[] = {"hp",          "hp.max",    "team",      "kills",     "deads",
                                          "xp",          "vehicleId", "parId",     "hatId",     "move_speed",
                                          "damage_mult", "attack_cd", "$weapon_0", "$weapon_3", "$wpn_atv"};
    constexpr const char* kLevelInts[] = {"hp",         "teamId",     "bonusId", "captureTeam",
                                          "scoreTeam1", "scoreTeam2", "maxScore"};
    constexpr const char* kLevelFloats[] = {"radius",     "centerX",      "captureProgress",
                                            "spawnDelay", "targetRadius", "targetCenterY"};
    constexpr auto kAvatar = uint8_t(MMO::Common::EItemType::Avatar);
    const int id = Pick(m_random, m_avatars);
    // Favours the low ids: seven times in ten the object is 1 to 4, otherwise 1 to 33.
    const int object = m_random.Range(1, m_random.Chance(0.7f) ? 5 : 34);
    const vec3 at = OddPoint();
    switch (m_random.Range(0, 16)) {
    case 0: return m_server.SetSceneProperties(object, {{Pick(m_random, kLevelInts), OddInt()}});
    case 1: return m_server.SetSceneProperties(object, {{Pick(m_random, kLevelFloats), OddFloat()}});
    case 2: return m_server.Send(Events::ItemTeleport(id, kAvatar, at.x, at.y, at.z, OddFloat()));
    case 3: return m_server.Send(Events::ItemMoved(id, kAvatar, 1, 0, MMO::Client::ToVec3(at)));
    case 4: return m_server.LookAt(id, at);
    case 5: return m_server.Send(Events::ItemChangeState(id, kAvatar, m_random.Range(-1, 4), m_random.Range(-1, 4)));
    case 6:
        // AnyWeapon needs a row. The 16-bit casts below wrap as well: 100'000 arrives as -31'072.
        if (HasRows(StaticDb::Instance().weapon))
            m_server.Send(Events::ItemChangeWeaponInSlot(id, uint8_t(m_random.Range(0, 9)), AnyWeapon(),
                                                         int16_t(OddInt()), int16_t(OddInt())));
        return;
    case 7:
        if (HasRows(StaticDb::Instance().weapon))
            m_server.AddBullet(id, AnyWeapon(), at, OddPoint(), OddInt(), OddInt());
        return;
    case 8:
        // The table is tested before AnyWeapon is called, and an empty one falls back to an odd
        // number. The cast to void drops AddWeapon's result, so that it can stand in a return of
        // this void method.
        return void(m_server.AddWeapon(
            m_random.Chance(0.5f) && HasRows(StaticDb::Instance().weapon) ? AnyWeapon() : OddInt(), at));
    // Three times in ten both points are the same, which makes a flight of no length and no
    // direction.
    case 9: return m_server.StartFlight(at, m_random.Chance(0.3f) ? at : OddPoint());
    case 10: return m_server.Send(Events::Sv2Cl_DamageInfo(id, uint8_t(OddInt()), OddInt()));
    case 11: return m_server.SendTimer(OddInt());
    case 12: return m_server.Send(Events::ItemSynchPos(at.x, at.y, at.z, OddFloat()));
    default: return m_server.SetProperties(id, {{Pick(m_random, kOfAvatars), OddInt()}});
    }
}

// The result is sent every time. The end of the match may come before it, and the finishing event
// may follow up to six seconds later; that callback holds the server and not this object, so it
// doesn't depend on the news still being alive.
void RandomNews::EndBattle() {
    if (m_random.Chance(0.3f))
        m_server.EndMatch(m_random.Range(0, 3), 100, 50);
    m_server.SendResult({.kills = 2, .golds = 100, .money = 1, .xp = 50, .place = m_random.Range(1, 9)});
    if (m_random.Chance(0.5f))
        m_server.After(m_random.Range(0.0f, 6.0f),
                       [&server = m_server] { server.SendRuleEvent(int(RuleEvent::ON_FINISH_GAME)); });
}

// One time in ten any avatar, the player included, is teleported. The ordinary moves after that
// are for the others only.
void RandomNews::MoveAvatar(int id) {
    if (m_random.Chance(0.1f))
        return m_server.Teleport(id, NearPlayer(), m_random.Range(0.0f, 6.0f));
    if (id == kPlayer)
        return;
    m_server.MoveAvatar(id, NearPlayer(), m_random.Value());
    m_server.LookAt(id, NearPlayer());
    if (m_random.Chance(0.2f))
        m_server.Jump(id);
}

void RandomNews::ArmAvatar(int id) {
    if (!HasRows(StaticDb::Instance().weapon))
        return;
    const int weapon = AnyWeapon();
    const int slot = int(BattleTest::SlotFor(weapon));
    m_server.GiveWeapon(id, slot, m_random.Chance(0.1f) ? -1 : weapon, m_random.Range(0, 60));
    // Reads back what GiveWeapon has just done, so it must come after it. The player gets no more
    // than the weapon, and an avatar whose slot was given -1 has nothing to activate or fire.
    if (id == kPlayer || m_server.AvatarOf(id).slots[slot].weaponId < 0)
        return;
    m_server.SetActiveWeapon(id, weapon);
    m_server.SetWeaponState(id, slot, ScriptedGameServer::EWeaponState(m_random.Range(0, 3)));
    m_server.AddBullet(id, weapon, NearPlayer() + kUp, m_random.OnSphere(), slot, Pick(m_random, m_avatars));
}

void RandomNews::ChangeCrowd() {
    constexpr int kLargestCrowd = 8;
    // Draws 1 to 7, and the place decides between leaving and joining. With the player alone
    // someone always joins; with four in the list, 1 to 3 remove and 4 to 7 add; with eight, every
    // draw removes. The list thus never exceeds eight, and index 0, the player, is never drawn.
    const int place = m_random.Range(1, kLargestCrowd);
    if (place < int(m_avatars.size())) {
        // The server must be told first, since after the erase this index names another avatar or
        // none.
        m_server.Remove(m_avatars[place]);
        m_avatars.erase(m_avatars.begin() + place);
        return;
    }
    if (!HasRows(StaticDb::Instance().vehicle))
        return;
    const int vehicle = int(Pick(m_random, StaticDb::Instance().vehicle).first);
    // The friend's name can be given to several avatars at once.
    const std::string name = m_random.Chance(0.5f) ? m_lobby.NameOf(m_lobby.kOnlineFriend) : RandomText(m_random);
    m_avatars.push_back(
        m_server.AddAvatar(name, NearPlayer(), {{"team", m_random.Range(1, 3)}, {"vehicleId", vehicle}}));
}

// No level has all of these properties; an object is also told of those of other kinds.
void RandomNews::ChangeLevel() {
    const int object = m_random.Range(1, m_random.Chance(0.5f) ? 6 : 34);
    const int instance = m_random.Range(0, 6);
    const vec3 at = NearPlayer();
    switch (m_random.Range(0, 12)) {
    case 0: return m_server.SendTimer(m_random.Range(0, 4000));
    case 1: return m_server.SendAliveCount(m_random.Range(0, 50));
    case 2: return m_server.SendSceneEvent(std::max(object, 2), m_random.Range(0, 2));
    case 3: return m_server.SetSceneProperties(object, {{"hp", m_random.Range(0, 6)}});
    case 4:
        return m_server.SetSceneProperties(object, {{"teamId", instance % 3}, {"captureProgress", m_random.Value()}});
    case 5:
        // The two values are drawn apart, so an object can be said to have a bonus while its id is
        // -1.
        return m_server.SetSceneProperties(object, {{"bonusId", m_random.Range(-1, 20)}, {"haveBonus", instance > 1}});
    case 6:
        // The centre is a point on the ground, so centerY takes the world's z. Instance 0 gives a
        // radius of 0.
        return m_server.SetSceneProperties(object,
                                           {{"radius", float(instance * 30)}, {"centerX", at.x}, {"centerY", at.z}});
    case 7:
        // The score may pass the maximum: instance 5 with object 1 gives 250 out of 10.
        return m_server.SetSceneProperties(
            m_server.rulesId,
            {{"scoreTeam1", instance * 50}, {"maxScore", object * 10}, {"spawnDelay", float(instance)}});
    // Creating and destroying draw from the same ids, 0 to 5, so an interactor can be created
    // twice or destroyed without ever having existed.
    case 8: return m_server.Send(Events::CreateInteractor(m_random.Range(1, 6), instance, m_avatars));
    case 9: return m_server.Send(Events::DestroyInteractor(instance));
    case 10: return m_server.SetSceneProperties(object, {{"$enabled", instance > 2}});
    default:
        if (m_random.Chance(0.3f))
            m_server.StartFlight({at.x - 30, 90, at.z}, {at.x + 30, 90, at.z});
    }
}

vec3 RandomNews::NearPlayer() {
    // Scatters on the ground plane only: the circle's y goes to z, and the height stays the
    // player's.
    const vec2 offset = m_random.InCircle() * 15.0f;
    return m_server.AvatarOf(kPlayer).position + vec3(offset.x, 0, offset.y);
}

int RandomNews::AnyWeapon() {
    return int(Pick(m_random, StaticDb::Instance().weapon).first);
}

// Short of the very ends, which the scripted servers' own sums would overflow.
int RandomNews::OddInt() {
    // The large values leave some 83'600 before an int overflows. Zero stands twice and so comes
    // up two times in ten.
    constexpr int kOdd[] = {0, 0, 1, -1, -2, 7, 255, 100'000, 2'147'400'000, -2'147'400'000};
    return Pick(m_random, kOdd);
}

float RandomNews::OddFloat() {
    // From a value too small for a normal float, through ones past which a float can't tell
    // neighbouring whole numbers apart, to ones that overflow when squared. Infinity and NaN are
    // not in this list.
    constexpr float kOdd[] = {0, 0, 1e-40f, -1, 5000, -1e5f, 9e7f, -9e7f, 1e25f, 3e38f, -3e38f};
    return Pick(m_random, kOdd);
}

vec3 RandomNews::OddPoint() {
    // Usually a believable place with one coordinate replaced, so that it isn't wrong on every
    // axis. Otherwise all three start from the same odd number.
    vec3 point = m_random.Chance(0.7f) ? NearPlayer() : vec3(OddFloat());
    point[m_random.Range(0, 3)] = OddFloat();
    return point;
}

Mangler::Mangler(ScriptedServer& server, std::uint64_t seed) : m_server(server), m_random(seed) {
    // The hook holds this object's address, so the Mangler must stay where it is and the server
    // must outlive it. It replaces any hook already set, so a server can have one Mangler at a
    // time.
    server.tamper = [this](const Bytes& datagram) { return Mangle(datagram); };
}

Mangler::~Mangler() {
    // Unhooked first, so that nothing can be added to m_heldBack while the loop walks it. What was
    // still held back then goes out undamaged.
    m_server.tamper = nullptr;
    for (Bytes& datagram : m_heldBack)
        m_server.SendRaw(std::move(datagram));
}

// The list returned is what goes out in place of the datagram, in that order; an empty one sends
// nothing for now.
std::vector<Bytes> Mangler::Mangle(const Bytes& datagram) {
    // Returns before the history is touched, so such a datagram is never repeated or damaged later
    // either. Those held back go on waiting.
    if (NamesAnAddress(datagram))
        return {datagram};
    // Stored before any pick from the history, which therefore always has an entry. The pick may
    // be this very datagram.
    m_history.push_back(datagram);
    if (m_random.Chance(0.1f)) {
        m_heldBack.push_back(datagram);
        return {};
    }
    // Takes the waiting datagrams and empties the list in one step, so each is released once. The
    // new one goes in front of them: with A and B held back, C leaves as C, A, B.
    std::vector<Bytes> sent = std::exchange(m_heldBack, {});
    sent.insert(sent.begin(), datagram);
    // An answer counts only once, so its damaged copy has to be able to come first.
    if (m_random.Chance(0.5f))
        sent.insert(m_random.Chance(0.5f) ? sent.begin() : sent.end(), Damage(datagram));
    if (m_random.Chance(0.2f))
        sent.push_back(Pick(m_random, m_history));
    if (m_random.Chance(0.2f))
        sent.push_back(Damage(Pick(m_random, m_history)));
    return sent;
}

// Works on its own copy, so the datagram in the history stays intact for later repeats.
Bytes Mangler::Damage(Bytes datagram) {
    // The ends of the ranges of integers and floats, of fixed and of variable length.
    static const Bytes kExtremes[] = {{0x00},
                                      {0x01},
                                      {0x7F},
                                      {0xFF},
                                      {0, 0, 0, 0},
                                      {0, 0, 0, 0x80},
                                      {0xFF, 0xFF, 0xFF, 0x7F},
                                      {0xFF, 0xFF, 0xFF, 0xFF},
                                      {0, 0, 0x80, 0x7F},
                                      {0xFF, 0xFF, 0x7F, 0x7F},
                                      {0xFF, 0xFF, 0x7F, 0xFF},
                                      {0xCA, 0xF2, 0x49, 0x71},
                                      {0xFF, 0xFF, 0xFF, 0xFF, 0x07},
                                      {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                                      {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}};
    // Starts at 1, so the first byte is never altered.
    const auto at = datagram.begin() + m_random.Range(1, int(datagram.size()));
    // A single byte leaves no position after the first, and the cases below must not write at the
    // end.
    if (at == datagram.end())
        return datagram;
    const Bytes extreme = Pick(m_random, kExtremes);
    // Draws 0 to 7, so overwriting in place, the default, gets three in eight.
    switch (m_random.Range(0, 8)) {
    // At least the first byte remains.
    case 0: datagram.erase(at, datagram.end()); break;
    case 1: *at ^= uint8_t(1 << m_random.Range(0, 8)); break;
    case 2: *at = uint8_t(m_random.Next()); break;
    // Adds -3 to 3, wrapping around: 2 less 3 becomes 255. A draw of 0 changes nothing.
    case 3: *at += uint8_t(m_random.Range(-3, 4)); break;
    // Puts the whole sequence in place of one byte, so four bytes make the datagram three longer
    // and shift all that follows.
    case 4: datagram.insert(datagram.erase(at), extreme.begin(), extreme.end()); break;
    // Keeps the length: a sequence of five bytes placed two before the end writes only its first
    // two. The explicit type is needed because size() is unsigned and the distance signed.
    default: std::copy_n(extreme.begin(), std::min<std::ptrdiff_t>(extreme.size(), datagram.end() - at), at);
    }
    return datagram;
}

} // namespace qv::test

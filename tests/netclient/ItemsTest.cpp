/*
 * Feeds replication events to a game that is already in the world and checks what becomes of its
 * items. Avatars, bullets and lying weapons are created by announcements, changed by moves and
 * property sets, and removed again, with the listener's lines and the stored requests as evidence.
 * The weapon tests go on to the avatar's slots, where events, properties and answers to attacks
 * set the ammunition. Several checks run for the player and for an enemy side by side, because the
 * local avatar follows different rules.
 */
#include "NetGameTest.h"
#include "staticdb/StaticDb.h"

namespace qv::MMO::Client {
namespace {

using namespace Events;
using Common::ItemCustomProperties;
using Common::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

using ReplicatedItems = InWorldTest;
using Weapons = InWorldTest;

constexpr int kEnemy = 2;
constexpr uint8_t kBullet = 1;
constexpr uint8_t kLyingWeapon = 2;

// Builds the announcement of a rifle bullet flying along z. The snapshot takes the bullet's row id
// from the rifle's own row, so the two belong together; a target of -1 means none.
ItemSubscribed Shot(int id, int caster, int target = -1) {
    const ItemReplicationSnapshot snapshot{.m_id = StaticDb::Instance().weapon[kRifle]->bullet_id->Value(),
                                           .m_casterId = caster,
                                           .m_weaponId = kRifle,
                                           .m_targetId = target,
                                           .m_forward = Vec3(0, 0, 1)};
    return {id, kBullet, {}, 0, -1, -1, snapshot};
}

TEST_F(ReplicatedItems, AnAnnouncementAsksForPropertiesOnlyWhenTheyAreNewToAnAvatar) {
    AddAvatar(kEnemy);
    // -1 says that no revision is held yet. From here to the count of one, nothing more may be
    // sent: the enemy's revision 4 is already held, the player's own announcement is ignored even
    // with revision 9 and a new position, and bullets and lying weapons do not ask.
    EXPECT_EQ(LastSent<GetProperties>().m_revision, -1);
    SetProperties(kEnemy, 4, {});
    AddAvatar(kEnemy, 4, {1, 2, 3});
    EXPECT_EQ(AvatarOf(kEnemy).Position(), vec3(1, 2, 3));
    AddAvatar(kPlayer, 9, {1, 2, 3});
    EXPECT_EQ(AvatarOf(kPlayer).Position(), vec3());
    Receive(Shot(10, kEnemy));
    Receive(ItemSubscribed(11, kLyingWeapon, {}, 0, -1, -1, ItemReplicationSnapshot{.m_weaponId = kRifle}));
    EXPECT_EQ(sent.size(), 1u);

    // Revision 5 is newer than the held 4, so a request goes out, and it names the revision held,
    // not the one announced. Repeated announcements of a known avatar add no further line.
    AddAvatar(kEnemy, 5);
    EXPECT_EQ(LastSent<GetProperties>().m_revision, 4);
    EXPECT_THAT(heard.lines, ElementsAre("add 2", "add 10", "add 11"));
}

TEST_F(ReplicatedItems, FollowTheServerUntilTheyGo) {
    for (const int id : {9, kEnemy, 5})
        AddAvatar(id, -1, {1, 0, 0});
    const ItemPtr enemy = game->TryGetItem(EItemType::Avatar, kEnemy);
    std::vector<std::string> seen;
    enemy->Moved.Add([&](Item&, const ItemMoved& move) { seen.push_back(fmt::format("move {}", move.m_rotation)); });
    enemy->LookingTo.Add([&](Item&, vec3 point) { seen.push_back(fmt::format("look {}", point.z)); });
    enemy->StateChanged.Add([&](auto now, auto old) { seen.push_back(fmt::format("{}<{}", int(now), int(old))); });
    enemy->OnShowEmoji.Add([&](const std::string& emoji) { seen.push_back(emoji); });
    enemy->onJump.Add([&] { seen.push_back("jump"); });
    enemy->OnDestroy.Add([&](Item&) { seen.push_back("gone"); });

    // A teleport raises no Moved. It puts x at 2 and the heading at 90; the move then shifts 2 to
    // the previous position and 4 to the current one, while its own heading 3 reaches the handler
    // but not Rotation().
    Receive(ItemTeleport(kEnemy, 0, 2, 0, 0, 90));
    Receive(ItemMoved(kEnemy, 0, 1, 3, Vec3(4, 0, 0)));
    EXPECT_EQ(std::tuple(enemy->PreviousPosition().x, enemy->Position().x, enemy->Rotation()), std::tuple(2, 4, 90));
    // Same id but the bullet type, so the avatar must not react. The jump below carries that type
    // too and is still heard.
    Receive(ItemMoved(kEnemy, kBullet, 1, 8, Vec3()));
    Receive(ItemLookToPoint(kEnemy, 0, 0, 0, 6));
    Receive(ItemChangeState(kEnemy, 0, 1, 0));
    Receive(Sv2Cl_ShowEmoji(kEnemy, "smile"));
    Receive(ItemJump(kEnemy, kBullet));
    // Either event can end an item; the second one finds it gone and must neither raise OnDestroy
    // again nor log an error.
    Receive(ItemUnsubscribed(0, kEnemy, 0));
    Receive(ItemDestroyed(kEnemy, 0));

    EXPECT_THAT(seen, ElementsAre("move 3", "look 6", "1<0", "smile", "jump", "gone"));
    EXPECT_TRUE(enemy->IsDestroyed());
    std::vector<int> order;
    for (const ItemPtr& avatar : game->Items().OfType(EItemType::Avatar))
        order.push_back(avatar->Id());
    EXPECT_THAT(order, ElementsAre(kPlayer, 9, 5));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ReplicatedItems, OnlyTheLocalAvatarDropsOldRevisions) {
    AddAvatar(kEnemy);
    for (const int id : {kPlayer, kEnemy}) {
        SetProperties(id, 4, {{"team", 1}, {"xp", 1}});
        // Changes do not move the revision: it stays at the 4 of the full set, so 5 is accepted
        // after 7 and kills ends at 2.
        ChangeProperties(id, 7, {{"kills", 1}});
        ChangeProperties(id, 5, {{"kills", 2}});
        EXPECT_EQ(std::pair(AvatarOf(id).PropertyRevision(), AvatarOf(id).KillsStats()), std::pair(4, 2));
        // A second message at revision 4 is stale for the player, who keeps team 1 and no deaths.
        // The enemy takes it, and a full set replaces the old one: xp, missing from the new table,
        // falls back to 0.
        SetProperties(id, 4, {{"team", 2}});
        ChangeProperties(id, 4, {{"deads", 3}});
    }
    const auto stats = [&](int id) {
        return std::tuple(AvatarOf(id).Team(), AvatarOf(id).Xp(), AvatarOf(id).DeathStats());
    };
    EXPECT_EQ(stats(kPlayer), std::tuple(1, 1, 0));
    EXPECT_EQ(stats(kEnemy), std::tuple(2, 0, 3));
}

TEST_F(ReplicatedItems, APropertyOfAnotherTypeReadsAsMissing) {
    // A getter falls back to its own default when the stored type is not the expected one: team
    // -1, an empty name, attack_cd 1000. The two flags differ: ai counts as set with the int 0,
    // svai does not with the bool true.
    SetProperties(kPlayer, 0, {{"team", 1.0f}, {"name", 5}, {"attack_cd", true}, {"ai", 0}, {"svai", true}});
    const Item& me = AvatarOf(kPlayer);
    EXPECT_EQ(std::tuple(me.Team(), me.Name(), me.AttackSpeed(), me.IsAiUser(), me.IsServerAiUser()),
              std::tuple(-1, "", 1000, true, false));
}

TEST_F(ReplicatedItems, ABulletAndADamageReportKnowTheirCaster) {
    AddAvatar(kEnemy);
    SetProperties(kPlayer, 0, {{"team", 3}});
    Receive(Shot(10, kPlayer, kEnemy));
    // Caster 77 is not in the world, so the bullet is not the player's and its team is -1; the
    // negative target -5 is read as no target, -1.
    Receive(Shot(11, 77, -5));
    const auto& mine = dynamic_cast<Items::Bullet&>(*game->TryGetItem(EItemType::Bullet, 10));
    const auto& stray = dynamic_cast<Items::Bullet&>(*game->TryGetItem(EItemType::Bullet, 11));
    EXPECT_EQ(std::tuple(mine.IsMine(), mine.Team(), mine.Target().get()), std::tuple(true, 3, &AvatarOf(kEnemy)));
    EXPECT_EQ(std::tuple(stray.IsMine(), stray.Team(), stray.TargetItemId()), std::tuple(false, -1, -1));

    heard.Take();
    Receive(Sv2Cl_DamageInfo(kEnemy, 1, 30));
    Receive(Sv2Cl_DamageInfo(-1, 2, 5));
    EXPECT_THAT(heard.lines, ElementsAre("damage 30 to 1 by 2", "damage 5 to 2 by -1"));
}

TEST_F(ReplicatedItems, BadEventsAreDroppedAndChangeNothing) {
    log.ExpectMatching("The record (has no|holds a) .*|Item 1 has .*");
    log.Expect("A scene event arrived while no level was registered");
    log.Expect("The match ended before the world was entered and its rules had registered");
    // Receives one bad event with a fresh log and checks that nothing was heard and that position,
    // heading and slots are untouched. Pass false for logged when the event is dropped without an
    // error.
    const auto expectDropped = [&](const char* what, const Data& event, bool logged = true) {
        SCOPED_TRACE(what);
        log.Clear();
        Receive(event);
        EXPECT_EQ(!log.Errors().empty(), logged);
        EXPECT_THAT(heard.Take(), IsEmpty());
        EXPECT_EQ(std::pair(AvatarOf(kPlayer).Position(), AvatarOf(kPlayer).Rotation()), std::pair(vec3(), 0.0f));
        EXPECT_THAT(AvatarOf(kPlayer).Weapons(), testing::Each(testing::IsNull()));
    };
    const auto change = [](const Hashtable& table) {
        return ItemPropertiesChanged(kPlayer, 0, 1, ItemCustomProperties(table));
    };
    auto unknownBullet = Shot(10, kPlayer);
    unknownBullet.m_replication->m_id = 9999;

    expectDropped("no position", ItemMoved(kPlayer, 0, 0, 0, std::nullopt));
    expectDropped("position not finite", ItemMoved(kPlayer, 0, 0, 0, Vec3(1, NAN, 1)));
    // Finite, yet outside the accepted range: a check for NAN and infinity alone would let it
    // through.
    expectDropped("position too far", ItemMoved(kPlayer, 0, 0, 0, Vec3(1, 1, -1e30f)));
    expectDropped("heading not finite", ItemMoved(kPlayer, 0, 0, INFINITY, Vec3(1, 1, 1)));
    expectDropped("teleport not finite", ItemTeleport(kPlayer, 0, 1, 1, 1, NAN));
    expectDropped("aim not finite", ItemLookToPoint(kPlayer, 0, NAN, 0, 0));
    expectDropped("announced not finite", ItemSubscribed(kEnemy, 0, {0, INFINITY, 0}, 0, 0, 0, std::nullopt));
    expectDropped("bullet without snapshot", ItemSubscribed(10, kBullet, {}, 0, 0, 0, std::nullopt));
    expectDropped("weapon without snapshot", ItemSubscribed(10, kLyingWeapon, {}, 0, 0, 0, std::nullopt));
    expectDropped("unknown type", ItemSubscribed(10, 3, {}, 0, 0, 0, std::nullopt), false);
    expectDropped("unknown type moved", ItemMoved(kPlayer, 200, 0, 0, Vec3(1, 1, 1)), false);
    expectDropped("no properties", ItemProperties(kPlayer, 0, 1, std::nullopt));
    expectDropped("slot 8", ItemChangeWeaponInSlot(kPlayer, 8, kRifle, 1, 1));
    expectDropped("state of slot 8", ItemWeaponChangeState(kPlayer, 8, 1));
    expectDropped("state of an empty slot", ItemWeaponChangeState(kPlayer, 0, 1), false);
    expectDropped("slot key -1", change({{"$weapon_-1", kRifle}}));
    expectDropped("slot key without a number", change({{"$weapon", kRifle}}));
    expectDropped("slot value not an int", change({{"$weapon_0", 1.5f}}));
    expectDropped("scene event before the level", SceneObjectEvent());
    expectDropped("end before the level", GameEnd());

    // A row that the tables lack is no fault of the event: the bullet is kept but has nothing to show, the slot holds
    // no weapon.
    log.Clear();
    Receive(unknownBullet);
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, 9999, 1, 1));
    EXPECT_EQ(log.Errors(), "");
    const ItemPtr bullet = game->TryGetItem(EItemType::Bullet, 10);
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(dynamic_cast<Items::Bullet&>(*bullet).Stats());
    EXPECT_THAT(AvatarOf(kPlayer).Weapons(), testing::Each(testing::IsNull()));
}

TEST_F(Weapons, SlotPropertiesNotifyRemoteAvatarsOnly) {
    AddAvatar(kEnemy);
    for (const int id : {kPlayer, kEnemy}) {
        auto& avatar = AvatarOf(id);
        int changes = 0;
        int active = 0;
        avatar.onChangeWeapon.Add([&] { ++changes; });
        avatar.onChangeActiveWeapon.Add([&](int weaponId) { active = weaponId; });

        // A weapon that comes by property has no counts with it, so it starts with a full magazine
        // and no spares.
        SetProperties(id, 0, {{"$weapon_2", kRifle}, {"$wpn_atv", kRifle}});
        const auto rifle = avatar.Weapons()[2];
        ASSERT_TRUE(rifle);
        EXPECT_EQ(std::tuple(rifle->CurrBulletsCount(), rifle->StorageBulletsCount(), rifle->IsCanAttack(), active),
                  std::tuple(rifle->MaxBulletsCount(), 0, true, kRifle));
        // The same id keeps the same weapon object, and with it its counts, though a remote avatar
        // is still notified. The three property messages thus give 3 changes for the enemy and 0
        // for the player; the slot event afterwards notifies both.
        ChangeProperties(id, 1, {{"$weapon_2", kRifle}});
        EXPECT_EQ(avatar.Weapons()[2], rifle);
        ChangeProperties(id, 2, {{"$weapon_2", -1}});
        EXPECT_FALSE(avatar.Weapons()[2]);
        EXPECT_EQ(std::exchange(changes, 0), id == kPlayer ? 0 : 3);

        Receive(ItemChangeWeaponInSlot(id, 2, -1, 0, 0));
        EXPECT_EQ(changes, 1);
    }
}

// Every weapon and bullet row of the game's own can be used in a battle.
TEST_F(Weapons, EveryBuiltInRowIsUsable) {
    for (const auto& [id, row] : StaticDb::Instance().weapon)
        EXPECT_TRUE(Items::WeaponStats::Of(id)) << "weapon " << id;
    for (const auto& [id, row] : StaticDb::Instance().bullet)
        EXPECT_TRUE(Items::BulletStats::Of(id)) << "bullet " << id;
}

// A weapon is its row's own id, as a slot compares them; a row that lacks the cell is the id it was found under.
TEST_F(Weapons, AWeaponIsItsRowsIdOrTheIdItWasFoundUnder) {
    auto& weapons = StaticDb::Instance().weapon;
    // A copy, shared with the table, so that the edit further down reaches the row under 700
    // without touching the rifle's own.
    auto moved = std::make_shared<StaticData::weapon>(*weapons[kRifle]);
    weapons.Add(700, moved);
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, 700, 5, 40));
    ASSERT_TRUE(game->Avatar()->Weapons()[0]);
    EXPECT_EQ(game->Avatar()->Weapons()[0]->Id(), kRifle);

    moved->id = std::nullopt;
    Receive(ItemChangeWeaponInSlot(kPlayer, 1, 700, 5, 40));
    ASSERT_TRUE(game->Avatar()->Weapons()[1]);
    EXPECT_EQ(game->Avatar()->Weapons()[1]->Id(), 700);
}

TEST_F(Weapons, BulletCountsFollowTheServersAnswers) {
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, kRifle, 5, 40));
    auto rifle = game->Avatar()->Weapons()[0];
    int confirmed = 0;
    rifle->onAttackSuccess.Add([&] { ++confirmed; });
    const auto fire = [&] { return game->Avatar()->TryAttack(0, {}, kForward); };
    const auto answer = [&](bool success, int16_t armed) {
        TryAttack::Response response;
        response.m_bSuccess = success;
        response.m_bulletsCount = armed;
        response.m_storateBulletsCount = 60;
        Respond(response);
        // Waits out the cooldown, so that a refusal of the next shot has another cause, here the
        // empty magazine.
        Advance(rifle->Cooldown() + 0.1);
    };

    EXPECT_TRUE(fire());
    EXPECT_FALSE(fire());
    // A refused attack ignores the counts in its answer: 5 stays, not 1. An accepted one takes
    // them over, 0 armed and 60 spare.
    answer(false, 1);
    EXPECT_EQ(rifle->CurrBulletsCount(), 5);
    EXPECT_TRUE(fire());
    answer(true, 0);
    EXPECT_EQ(std::tuple(rifle->CurrBulletsCount(), rifle->StorageBulletsCount(), confirmed), std::tuple(0, 60, 1));
    EXPECT_FALSE(fire());
    EXPECT_EQ(sent.size(), 2u);

    // The answer to a weapon that has been replaced must not reach its successor.
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, kRifle, 5, 0));
    EXPECT_TRUE(fire());
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, kRifle, 9, 0));
    answer(true, 4);
    EXPECT_EQ(game->Avatar()->Weapons()[0]->CurrBulletsCount(), 9);
}

TEST_F(Weapons, AReloadBlocksForItsScaledTimeAndRefillsFromTheSpares) {
    SetProperties(kPlayer, 0, {{"attack_cd", 500}});
    const auto row = StaticDb::Instance().weapon[kRifle];
    row->bullets_count = 30;
    row->reload_time = 4.0f;

    for (const auto& [spare, armedAfter, spareAfter] : {std::tuple(40, 30, 15), std::tuple(10, 15, 0)}) {
        // The magazine holds 30 and 5 are armed, so 25 are wanted: 40 spares give 30 and leave 15,
        // while 10 spares give 5 + 10 = 15 and leave none.
        Receive(ItemChangeWeaponInSlot(kPlayer, 0, kRifle, 5, int16_t(spare)));
        const auto rifle = game->Avatar()->Weapons()[0];
        std::vector<EWeaponState> oldStates;
        rifle->onChangeState.Add([&](EWeaponState old) { oldStates.push_back(old); });

        Receive(ItemWeaponChangeState(kPlayer, 0, uint8_t(EWeaponState::RELOAD)));
        // attack_cd 500 against the default 1000 halves the reload of 4 seconds to 2. So 1.9 still
        // blocks and 2.1 does not, even though the server has not yet sent the weapon back to
        // IDLE.
        Advance(1.9);
        EXPECT_FALSE(rifle->TryAttack({}, {}, 0, false, -1, 0));
        Advance(0.2);
        EXPECT_TRUE(rifle->TryAttack({}, {}, 0, false, -1, 0));
        Receive(ItemWeaponChangeState(kPlayer, 0, uint8_t(EWeaponState::IDLE)));
        EXPECT_EQ(std::pair(rifle->CurrBulletsCount(), rifle->StorageBulletsCount()),
                  std::pair(armedAfter, spareAfter));
        EXPECT_THAT(oldStates, ElementsAre(EWeaponState::IDLE, EWeaponState::RELOAD));
    }
    EXPECT_THAT(sent, IsEmpty());

    row->bullets_count = -1;
    Receive(ItemChangeWeaponInSlot(kPlayer, 0, kRifle, 0, 0));
    EXPECT_TRUE(game->Avatar()->Weapons()[0]->IsCanAttack()) << "a weapon without a magazine never runs dry";
}

} // namespace
} // namespace qv::MMO::Client

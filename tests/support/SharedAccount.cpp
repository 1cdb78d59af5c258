#include "support/SharedAccount.h"

#include "gameplay/weapons/WeaponSlot.h"
#include "staticdb/StaticDb.h"

namespace qv::test {

namespace {

constexpr int kPlayer = ScriptedGameServer::kPlayer;
constexpr int kSlotCount = MMO::Common::Constants::MAX_WEAPONS_COUNT;

bool IsConsumable(int weaponId) {
    const auto row = StaticDb::Instance().weapon.Find(weaponId);
    return row && row->price->Value() > 0;
}

/// The first of the avatar's slots that takes that weapon.
int SlotOf(int weaponId) {
    const auto kind = StaticData::EWeaponSlotType(StaticDb::Instance().weapon[weaponId]->weapon_slot_type_id->Value());
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (WeaponSlot::GetWeaponSlotType(ESlotType(slot)) == kind)
            return slot;
    throw std::out_of_range(fmt::format("No slot takes weapon {}.", weaponId));
}

/// Puts `count` pieces of a weapon into its slot, a full magazine first; none empties the slot.
void Carry(ScriptedGameServer& game, int weaponId, int count) {
    const int magazine = StaticDb::Instance().weapon[weaponId]->bullets_count->Value();
    game.GiveWeapon(kPlayer, SlotOf(weaponId), count > 0 ? weaponId : -1, std::max(0, count - magazine));
}

void Arm(ScriptedGameServer& game, const ScriptedLobby::Account& account) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (game.AvatarOf(kPlayer).slots[slot].weaponId >= 0)
            game.GiveWeapon(kPlayer, slot, -1);
    for (const auto& [id, item] : account.items)
        if (IsConsumable(item.m_weaponId) && item.m_count > 0)
            Carry(game, item.m_weaponId, item.m_count);
}

/// The client spends one of each consumable that it has left at every death.
void SpendOnDeath(ScriptedGameServer& game) {
    for (const ScriptedGameServer::Slot& slot : game.AvatarOf(kPlayer).slots)
        if (IsConsumable(slot.weaponId) && slot.armed + slot.spare > 0)
            Carry(game, slot.weaponId, slot.armed + slot.spare - 1);
}

/// Like a real lobby, announces the reward once the player has left the game server, so that the main screen shows
/// its reward panel on the way back.
void OfferRewardOnLeaving(ScriptedGameServer& game, ScriptedLobby& lobby, int battle) {
    game.After(1, [&game, &lobby, battle] {
        if (game.HasClient())
            return OfferRewardOnLeaving(game, lobby, battle);
        lobby.OfferReward({"battle-" + std::to_string(battle), 300, 2, 40, 0});
    });
}

} // namespace

void ShareAccount(ScriptedLobby& lobby, ScriptedGameServer& game) {
    struct Battles {
        int count = 0;
        bool ended = false;
    };
    const auto battles = std::make_shared<Battles>();

    game.onEntering.Add([&lobby, &game, battles] {
        ++battles->count;
        battles->ended = false;
        game.SetProperties(kPlayer, {{"name", lobby.account.name}, {"vehicleId", lobby.account.selectedVehicle}});
        Arm(game, lobby.account);
    });
    game.onKilled.Add([&game](int victim, int) {
        if (victim == kPlayer)
            SpendOnDeath(game);
    });
    game.onEarned.Add([&lobby, &game, battles](int golds, int money, int xp) {
        lobby.account.golds += golds;
        lobby.account.money += money;
        lobby.account.xp += xp;
        if (!std::exchange(battles->ended, true))
            OfferRewardOnLeaving(game, lobby, battles->count);
    });
}

} // namespace qv::test

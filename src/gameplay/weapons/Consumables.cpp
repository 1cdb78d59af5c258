#include "gameplay/weapons/Consumables.h"

#include "gameplay/app/RcClient.h"
#include "staticdb/StaticDb.h"

namespace qv::Consumables {

namespace {

/// Asks the lobby to count down each owned weapon of which some are left and that `chosen(weaponId, count)` names.
template <class Chosen>
void Spend(Chosen chosen) {
    Reseption::Rc& lobby = RcClient::Instance().Rc();
    for (const Reseption::OwnedItem& owned : lobby.Items()) {
        const int weaponId = owned->weapon_id->Value();
        const int count = owned->count->Value();
        if (!owned->weapon_id->IsNull() && count > 0 && chosen(weaponId, count))
            MMO::Client::Cl2Rc_ConsumeWeapon::SendRequest(lobby, weaponId);
    }
}

} // namespace

void SpendAll() {
    Spend([](int weaponId, int) {
        const auto weapon = StaticDb::Instance().weapon.Find(weaponId);
        return weapon && weapon->price.ReadOr(0) > 0;
    });
}

void SpendOne(int weaponId, int carried) {
    Spend([=](int ownedId, int count) { return ownedId == weaponId && count >= carried; });
}

} // namespace qv::Consumables

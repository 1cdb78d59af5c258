/*
 * Shows for four consumables either a price or the number held, and sells them through Goods.
 * ShowStock hides a price once the account holds the item, and that hidden price is then the
 * record that the message and Buy go by.
 */
#include "ui/lobby/shop/EquipToBattle.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/battle/Game.h"
#include "platform/services/RemoteSettings.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {
namespace {

// With nothing held it returns early and leaves the price as it was. If several rows match, the
// last one with a positive count is shown.
void ShowStock(const EquipToBattle::Consumable& consumable) {
    int held = 0;
    for (const Reseption::OwnedItem& row : LobbyClient().Items())
        if (Reseption::Holds(*row, &StaticData::item::weapon_id, consumable.weaponId) && row->count->Value() > 0)
            held = row->count->Value();
    ShowPart(consumable.count, held > 0);
    if (held == 0)
        return;
    if (consumable.count)
        consumable.count->SetText(std::to_string(held));
    consumable.price->SetActive(false);
    consumable.icon->SetSprite(IconOfWeapon(consumable.weaponId));
}

} // namespace

void EquipToBattle::WhenStarted() {
    if (Game::IsAppleReviw() || !RemoteSettings::Instance().GetBool("EquipEnable", true))
        Object().SetActive(false);
    UpdateMessage();
}

void EquipToBattle::UpdateItems() {
    for (const Consumable* consumable : {&m_helmet, &m_armor, &m_heal, &m_mine})
        ShowStock(*consumable);
}

void EquipToBattle::UpdateMessage() {
    constexpr std::string_view kMessages[] = {"Equip for next battle", "Better than nothing", "One piece to go!",
                                              "<color=#60F81C>You’re all set!</color>"};
    UpdateItems();
    // Needs UpdateItems first, as it counts hidden prices. The mine is left out, so the sum stays
    // within the four messages: helmet and heal held give 2, "One piece to go!".
    const int held = !m_helmet.price->IsActive() + !m_armor.price->IsActive() + !m_heal.price->IsActive();
    m_message->SetMarkup(kMessages[held]);
}

void EquipToBattle::Buy(Consumable& consumable) {
    if (consumable.locked || !consumable.price->IsActiveInScene())
        return;
    const Goods goods = Goods::Weapon(consumable.weaponId);
    const auto onAnswer = [this, &consumable, goods](std::optional<int> boughtId) {
        consumable.locked = false;
        UpdateMessage();
        if (boughtId)
            AnalyticsManager::Instance().OnBuyWeapon(goods.Name());
    };
    // Locks only when an order was sent; otherwise no answer would come to unlock it. The answer
    // refers to the consumable by reference, which works because it is a member of this panel.
    consumable.locked = goods.TryBuy(*m_root, {this, onAnswer});
}

} // namespace qv

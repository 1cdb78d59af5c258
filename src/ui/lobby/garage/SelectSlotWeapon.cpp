/*
 * Fills a scrolling list with the weapons that a slot takes and derives the selected one from the
 * scroll position. A click only moves the list; EachFrame then finds a new item nearest to the
 * middle and calls Select, which passes the weapon on to the slot. BeginChangeSlot has to come
 * first, because both listing and selecting work on m_currSlot.
 */
#include "ui/lobby/garage/SelectSlotWeapon.h"

#include "platform/input/Input.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/garage/SetupWeapons.h"
#include "ui/lobby/shop/Goods.h"
#include "ui/lobby/shop/WeaponInfo.h"

#include <map>

namespace qv {

void WeaponsListItem::Init(SelectSlotWeapon& owner, int id, int index, SpritePtr icon, std::string_view name) {
    m_owner = owner;
    m_id = id;
    m_index = index;
    m_icon->SetSprite(std::move(icon));
    m_name->SetText(name);
}

void WeaponsListItem::OnPressToItem() {
    m_owner->OnClickVehicleList(m_index);
}

void SelectSlotWeapon::BeginChangeSlot(MechSetup::WeaponSlot& slot) {
    m_currSlot = slot;
    ClearItems();
    const std::vector<int> ids = ListedWeapons();
    for (const int id : ids)
        AddItem(id);
    if (ids.empty())
        return;
    // Opens on the slot's present weapon, or on the first item when that weapon is not listed.
    const auto current = std::ranges::find(ids, slot.WeaponDbId());
    OnClickVehicleList(current != ids.end() ? int(current - ids.begin()) : 0);
}

std::vector<int> SelectSlotWeapon::ListedWeapons() const {
    // Iterating by key gives ascending prices, and a multimap keeps weapons that cost the same.
    std::multimap<int, int> byPrice;
    // A row received from the lobby may lack a cell, or hold one that its column does not take; one that cannot be
    // filtered or sorted is not listed.
    for (const auto& [key, row] : StaticDb::Instance().weapon) {
        const std::optional<int> id = row->id.Read();
        const std::optional<int> price = row->price.Read();
        if (id && price && row->show_in_game.ReadOr(0) != 0 && m_currSlot->Takes(*id))
            byPrice.emplace(*price, *id);
    }
    std::vector<int> ids;
    for (const auto& [price, id] : byPrice)
        ids.push_back(id);
    return ids;
}

void SelectSlotWeapon::AddItem(int weaponId) {
    WeaponsListItem& item = m_itemPref.Instantiate(&m_content->Object());
    // The size before the item is appended is the index that it will have in m_arItems.
    item.Init(*this, weaponId, int(m_arItems.size()), IconOfWeapon(weaponId), Goods::Weapon(weaponId).Name());
    MarkOwnership(item);
    m_content->SetWidth(m_content->Width() + Widget::Of(item.Object()).Width());
    m_arItems.emplace_back(item);
}

void SelectSlotWeapon::MarkOwnership(const WeaponsListItem& item) const {
    item.m_icon->SetColor(m_shopMode || Goods::Weapon(item.WeaponDbId()).IsOwned() ? kWhite : kBlack);
}

void SelectSlotWeapon::ClearItems() {
    for (const auto& item : std::exchange(m_arItems, {}))
        Discard(item->Object());
    m_content->SetWidth(0);
}

float SelectSlotWeapon::PositionOf(int index) const {
    // With five items, index 2 gives 2 / 4 = 0.5. A lone item gives 0 instead of a division by
    // zero.
    return m_arItems.size() > 1 ? float(index) / float(m_arItems.size() - 1) : 0;
}

void SelectSlotWeapon::OnClickVehicleList(int index) {
    m_list->SetNormalizedPosition(PositionOf(index));
}

void SelectSlotWeapon::OnPressClose() {
    Object().SetActive(false);
}

void SelectSlotWeapon::EachFrame() {
    constexpr float kSnapShare = 0.1f;
    if (m_arItems.empty())
        return;
    const float position = m_list->NormalizedPosition();
    const int last = int(m_arItems.size()) - 1;
    // Reverses PositionOf, rounding to the nearest item: with five items, 0.6 gives 2.4 and so
    // index 2. The clamp keeps the index valid for a position outside 0 to 1.
    const int index = std::clamp(int(std::lround(position * float(last))), 0, last);
    WeaponsListItem& item = *m_arItems[std::size_t(index)];
    // Ownership is compared too, so a weapon bought while it is in the middle is selected again
    // and thereby stored.
    if (m_currentSelected != &item || m_selectedIsOwned != Goods::Weapon(item.WeaponDbId()).IsOwned())
        Select(item);
    // Once the pointer is released, each frame covers a tenth of the remaining way to the item.
    if (!Input::IsPointerHeld())
        m_list->SetNormalizedPosition(Lerp(position, PositionOf(index), kSnapShare));
}

void SelectSlotWeapon::Select(WeaponsListItem& item) {
    const int id = item.WeaponDbId();
    m_currentSelected = item;
    m_selectedIsOwned = Goods::Weapon(id).IsOwned();
    MarkOwnership(item);
    if (!m_shopMode) {
        ShowPart(m_selectBtn, m_selectedIsOwned);
        m_info->SetActive(!m_selectedIsOwned);
    }
    m_currSlot->SetWeapon(id, m_selectedIsOwned);
    m_infoView->UpdateData(id);
}

} // namespace qv

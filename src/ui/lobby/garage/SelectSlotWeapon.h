#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

#include <vector>

namespace qv {

class SelectSlotWeapon;
class WeaponInfo;
namespace MechSetup {
class WeaponSlot;
}

/// One weapon in the carousel.
class WeaponsListItem final : public Component {
public:
    void Init(SelectSlotWeapon& owner, int id, int index, SpritePtr icon, std::string_view name);
    int WeaponDbId() const { return m_id; }
    void OnPressToItem();

    Handle<Image> m_icon;
    Handle<Label> m_name;
    QV_REQUIRED(m_icon, m_name)

private:
    Handle<SelectSlotWeapon> m_owner;
    int m_id = 0;
    int m_index = 0;
};

/// The carousel of the weapons that fit a slot. The one in the middle is tried on at once, and stored if it is owned.
class SelectSlotWeapon final : public Component {
public:
    void BeginChangeSlot(MechSetup::WeaponSlot& slot);
    void ClearItems();
    void OnClickVehicleList(int index);
    void OnPressClose();

    /// As wide as one item, so that its ends bring the first and the last to the middle.
    Handle<ScrollView> m_list;
    Handle<Widget> m_content;
    Template<WeaponsListItem> m_itemPref;
    Handle<WeaponInfo> m_infoView;
    /// A plain catalogue, which does not mark what is owned.
    bool m_shopMode = false;
    /// Shown for an owned weapon, and `m_info` for any other.
    Handle<Button> m_selectBtn;
    Handle<SceneObject> m_info;
    QV_REQUIRED(m_list, m_content, m_itemPref, m_infoView, m_selectBtn, m_info)

private:
    void EachFrame() override;
    std::vector<int> ListedWeapons() const;
    void AddItem(int weaponId);
    void MarkOwnership(const WeaponsListItem& item) const;
    void Select(WeaponsListItem& item);
    float PositionOf(int index) const;

    Handle<MechSetup::WeaponSlot> m_currSlot;
    std::vector<Handle<WeaponsListItem>> m_arItems;
    Handle<WeaponsListItem> m_currentSelected;
    /// As it was at the selection; a purchase changes it.
    bool m_selectedIsOwned = false;
};

} // namespace qv

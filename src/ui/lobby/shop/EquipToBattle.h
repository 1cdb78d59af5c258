#pragma once

#include "platform/widgets/Label.h"

namespace qv {

class SelectCharacterScreen;

/// The main screen's panel that sells a helmet, armour, a heal and a mine for the next battle.
class EquipToBattle final : public Component {
public:
    struct Consumable {
        int weaponId;
        Handle<Image> icon{};
        /// Shown by the scene, and hidden for good once the account holds some.
        Handle<SceneObject> price{};
        /// The mine has none.
        Handle<Label> count{};
        /// A purchase is under way.
        bool locked = false;
    };

    void OnBuyHelmet() { Buy(m_helmet); }
    void OnBuyArmor() { Buy(m_armor); }
    void OnBuyHeal() { Buy(m_heal); }
    void OnBuyMine() { Buy(m_mine); }
    void UpdateItems();
    /// Also updates the items.
    void UpdateMessage();

    Handle<SelectCharacterScreen> m_root;
    Consumable m_helmet{34};
    Consumable m_armor{33};
    Consumable m_heal{32};
    Consumable m_mine{52};
    Handle<Label> m_message;
    QV_REQUIRED(m_root, m_helmet.icon, m_helmet.price, m_armor.icon, m_armor.price, m_heal.icon, m_heal.price,
                m_mine.icon, m_mine.price, m_message)

private:
    void WhenStarted() override;
    /// The weapon setup sells the same things, so the message is kept current too.
    void EachFrame() override { UpdateMessage(); }
    void Buy(Consumable& consumable);
};

} // namespace qv

#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "staticdb/Records.h"

#include <vector>

namespace qv {

class SelectCharacterScreen;

/// One line of a weapon's stats.
struct ParamInfo {
    enum class EParamType { DAMAGE, RANGE, RELOAD_TIME, BULLETS_COUNT, ATTACK_SPEED, AOE };

    EParamType m_type = EParamType::DAMAGE;
    Handle<SceneObject> m_obj;
    Handle<Label> m_value;
};

/// Shows one weapon with its stats, and sells it.
class WeaponInfo final : public Component {
public:
    void UpdateData(int weaponDbId);
    /// Null when the view has no such line.
    const ParamInfo* GetParamInfo(ParamInfo::EParamType tp) const;
    void OnPressTryBuy();

    // Each fills its line, or hides it when the weapon has no such stat.
    static void UpdateDamage(const StaticData::weapon& row, const ParamInfo& line);
    static void UpdateAttackSpeed(const StaticData::weapon& row, const ParamInfo& line);
    static void UpdateRange(const StaticData::weapon& row, const ParamInfo& line);
    static void UpdateBulletsCount(const StaticData::weapon& row, const ParamInfo& line);
    static void UpdateReloadTime(const StaticData::weapon& row, const ParamInfo& line);
    static void UpdateAOE(const StaticData::weapon& row, const ParamInfo& line);

    Handle<Label> m_name;
    Handle<Label> m_infoText;
    Handle<Image> m_icon;
    std::vector<ParamInfo> m_params;
    /// Optional, together with the price and its two icons.
    Handle<Button> m_buyBtn;
    Handle<Label> m_price;
    Handle<Image> m_iconSoftPrice;
    Handle<Image> m_iconHardPrice;
    Handle<SelectCharacterScreen> m_root;
    QV_REQUIRED(m_name, m_infoText, m_icon, m_root)

private:
    void ShowStats(const StaticData::weapon& row) const;
    /// Whether the shown weapon may be bought: what the Buy button stands for.
    bool IsOnOffer() const;
    void ShowOffer() const;
    void Responce_TryBuyWeapon(std::optional<int> boughtId);

    int m_currWeaponId = 0;
};

} // namespace qv

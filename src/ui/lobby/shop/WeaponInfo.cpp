#include "ui/lobby/shop/WeaponInfo.h"

#include "platform/core/Saturated.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/ShopViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using StaticData::weapon;

// The lobby replaces these tables one by one, so a weapon row may name a bullet or an effect that the tables lack, and
// any row may lack a cell or hold one that its column does not take. A stat that cannot be worked out is not shown.

/// Null when the bullet table lacks the weapon's bullet.
std::shared_ptr<const StaticData::bullet> BulletOf(const weapon& row) {
    const std::optional<int> id = row.bullet_id.Read();
    return id ? StaticDb::Instance().bullet.Find(*id) : nullptr;
}

/// False for an effect that the table lacks.
template <class Id>
bool IsDamagingEffect(const Id& interactorId) {
    const std::optional<int> id = interactorId.Read();
    const auto effect = id ? StaticDb::Instance().interactor.Find(*id) : nullptr;
    return effect && effect->is_damage.ReadOr(0) == 1;
}

/// The second effect's damage and its seconds, or nothing.
std::string SecondDamageOf(const StaticData::bullet& bullet) {
    const std::optional<float> power = bullet.power2.Read();
    const std::optional<float> seconds = bullet.interactor2_time.Read();
    if (!IsDamagingEffect(bullet.interactor2_id) || !power || !seconds || *power <= 0)
        return {};
    return fmt::format("+<color=#ff0000>{}({}s)</color>", *power, *seconds);
}

void FillStatLine(const ParamInfo& line, bool shown, std::string_view markup) {
    line.m_obj->SetActive(shown);
    line.m_value->SetMarkup(markup);
}

void FillStatLine(const ParamInfo& line, int value) {
    FillStatLine(line, value != 0, std::to_string(value));
}

void HideStatLine(const ParamInfo& line) {
    FillStatLine(line, false, {});
}

} // namespace

void WeaponInfo::UpdateData(int weaponDbId) {
    m_currWeaponId = weaponDbId;
    m_icon->SetSprite(IconOfWeapon(weaponDbId));
    // The carousel was filled from the weapon table that the lobby may have replaced since.
    const auto row = StaticDb::Instance().weapon.Find(weaponDbId);
    m_name->SetText(row ? row->name.ReadOr({}) : std::string());
    m_infoText->SetText(row ? row->description.ReadOr({}) : std::string());
    if (row)
        ShowStats(*row);
    else
        std::ranges::for_each(m_params, HideStatLine);
    ShowOffer();
}

const ParamInfo* WeaponInfo::GetParamInfo(ParamInfo::EParamType tp) const {
    const auto found = std::ranges::find(m_params, tp, &ParamInfo::m_type);
    return found != m_params.end() ? &*found : nullptr;
}

void WeaponInfo::ShowStats(const weapon& row) const {
    using enum ParamInfo::EParamType;
    // A weapon of no known type has no stats that can be told.
    const std::optional<int> type = row.weapon_type_id.Read();
    if (!type || *type == int(StaticData::EWeaponType::PASSIVE)) {
        std::ranges::for_each(m_params, HideStatLine);
        return;
    }
    constexpr std::pair<ParamInfo::EParamType, void (*)(const weapon&, const ParamInfo&)> kFillers[] = {
        {DAMAGE, UpdateDamage},
        {ATTACK_SPEED, UpdateAttackSpeed},
        {RANGE, UpdateRange},
        {BULLETS_COUNT, UpdateBulletsCount},
        {RELOAD_TIME, UpdateReloadTime},
        {AOE, UpdateAOE}};
    for (const auto& [type, fill] : kFillers)
        if (const ParamInfo* line = GetParamInfo(type))
            fill(row, *line);
}

void WeaponInfo::UpdateDamage(const weapon& row, const ParamInfo& line) {
    const auto bullet = BulletOf(row);
    const std::optional<float> power = bullet ? bullet->power.Read() : std::nullopt;
    const std::optional<int> perAttack = row.bullets_per_attack.Read();
    if (!power || !perAttack)
        return HideStatLine(line);
    const float base = IsDamagingEffect(bullet->interactor_id) ? *power : 0;
    const float damage = base * float(*perAttack);
    FillStatLine(line, damage != 0 && std::isfinite(damage), fmt::to_string(damage) + SecondDamageOf(*bullet));
}

void WeaponInfo::UpdateAttackSpeed(const weapon& row, const ParamInfo& line) {
    const float cooldown = row.cooldown.ReadOr(0);
    FillStatLine(line, cooldown > 0 ? Saturated(60 / cooldown) : 0);
}

void WeaponInfo::UpdateRange(const weapon& row, const ParamInfo& line) {
    const auto bullet = BulletOf(row);
    const std::optional<float> lifeTime = bullet ? bullet->life_time.Read() : std::nullopt;
    const std::optional<float> speed = bullet ? bullet->speed.Read() : std::nullopt;
    if (!lifeTime || !speed)
        return HideStatLine(line);
    FillStatLine(line, Saturated(*lifeTime * *speed));
}

void WeaponInfo::UpdateBulletsCount(const weapon& row, const ParamInfo& line) {
    const int perAttack = row.bullets_per_attack.ReadOr(0);
    const std::optional<int> count = row.bullets_count.Read();
    FillStatLine(line, perAttack > 0 && count ? *count / perAttack : 0);
}

void WeaponInfo::UpdateReloadTime(const weapon& row, const ParamInfo& line) {
    const float seconds = row.reload_time.ReadOr(0);
    FillStatLine(line, seconds > 0, fmt::format("{}s", seconds));
}

void WeaponInfo::UpdateAOE(const weapon& row, const ParamInfo& line) {
    const auto bullet = BulletOf(row);
    const std::optional<float> radius = bullet ? bullet->explosion_radius.Read() : std::nullopt;
    if (!radius)
        return HideStatLine(line);
    FillStatLine(line, std::max(Saturated(*radius), 0));
}

bool WeaponInfo::IsOnOffer() const {
    const Goods goods = Goods::Weapon(m_currWeaponId);
    return goods.IsForSale() && !goods.IsOwned();
}

void WeaponInfo::ShowOffer() const {
    if (!m_buyBtn)
        return;
    if (const std::optional<Price> cost = Goods::Weapon(m_currWeaponId).Cost())
        ShowPrice(*cost, *m_price, m_iconSoftPrice->Object(), m_iconHardPrice->Object());
    ShowPart(m_buyBtn, IsOnOffer());
}

void WeaponInfo::OnPressTryBuy() {
    // The button keeps the state it was built with until a weapon is shown, as on a carousel that lists none.
    if (!IsOnOffer())
        return;
    if (Goods::Weapon(m_currWeaponId).TryBuy(*m_root, {this, &WeaponInfo::Responce_TryBuyWeapon}))
        m_buyBtn->SetInteractable(false);
}

void WeaponInfo::Responce_TryBuyWeapon(std::optional<int> boughtId) {
    m_buyBtn->SetInteractable(true);
    if (!boughtId)
        return;
    ShowOffer();
    // The id is the lobby's, and its weapon table may lack it.
    if (const Goods bought = Goods::Weapon(*boughtId); bought.Exists())
        bought.ReportPurchase("BuyWeapon");
}

} // namespace qv

#include "ui/lobby/shop/WeaponInfo.h"

#include "platform/core/Saturated.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/ShopViews.h"

#include <fmt/format.h>

namespace qv {
namespace {

using StaticData::weapon;

std::shared_ptr<const StaticData::bullet> BulletOf(const weapon& row) {
    return StaticDb::Instance().bullet[row.bullet_id->Value()];
}

bool IsDamagingEffect(const StaticData::IntCell& interactorId) {
    return interactorId && StaticDb::Instance().interactor[interactorId->Value()]->is_damage->Value() == 1;
}

void FillStatLine(const ParamInfo& line, bool shown, std::string_view markup) {
    line.m_obj->SetActive(shown);
    line.m_value->SetMarkup(markup);
}

void FillStatLine(const ParamInfo& line, int value) {
    FillStatLine(line, value != 0, std::to_string(value));
}

} // namespace

void WeaponInfo::UpdateData(int weaponDbId) {
    m_currWeaponId = weaponDbId;
    const auto row = StaticDb::Instance().weapon[weaponDbId];
    m_icon->SetSprite(IconOfWeapon(weaponDbId));
    m_name->SetText(row->name->Value());
    m_infoText->SetText(row->description->Value());
    ShowStats(*row);
    ShowOffer();
}

const ParamInfo* WeaponInfo::GetParamInfo(ParamInfo::EParamType tp) const {
    const auto found = std::ranges::find(m_params, tp, &ParamInfo::m_type);
    return found != m_params.end() ? &*found : nullptr;
}

void WeaponInfo::ShowStats(const weapon& row) const {
    using enum ParamInfo::EParamType;
    if (row.weapon_type_id->Value() == int(StaticData::EWeaponType::PASSIVE)) {
        for (const ParamInfo& line : m_params)
            line.m_obj->SetActive(false);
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
    const float base = IsDamagingEffect(bullet->interactor_id) ? bullet->power->Value() : 0;
    const float damage = base * float(row.bullets_per_attack->Value());
    std::string text = fmt::to_string(damage);
    if (IsDamagingEffect(bullet->interactor2_id) && bullet->power2->Value() > 0)
        text +=
            fmt::format("+<color=#ff0000>{}({}s)</color>", bullet->power2->Value(), bullet->interactor2_time->Value());
    FillStatLine(line, damage != 0, text);
}

void WeaponInfo::UpdateAttackSpeed(const weapon& row, const ParamInfo& line) {
    const float cooldown = row.cooldown->Value();
    FillStatLine(line, cooldown > 0 ? Saturated(60 / cooldown) : 0);
}

void WeaponInfo::UpdateRange(const weapon& row, const ParamInfo& line) {
    const auto bullet = BulletOf(row);
    FillStatLine(line, Saturated(bullet->life_time->Value() * bullet->speed->Value()));
}

void WeaponInfo::UpdateBulletsCount(const weapon& row, const ParamInfo& line) {
    const int perAttack = row.bullets_per_attack->Value();
    FillStatLine(line, perAttack > 0 ? row.bullets_count->Value() / perAttack : 0);
}

void WeaponInfo::UpdateReloadTime(const weapon& row, const ParamInfo& line) {
    const float seconds = row.reload_time->Value();
    FillStatLine(line, seconds > 0, fmt::format("{}s", seconds));
}

void WeaponInfo::UpdateAOE(const weapon& row, const ParamInfo& line) {
    FillStatLine(line, std::max(Saturated(BulletOf(row)->explosion_radius->Value()), 0));
}

bool WeaponInfo::IsOnOffer() const {
    const Goods goods = Goods::Weapon(m_currWeaponId);
    return goods.Exists() && goods.IsForSale() && !goods.IsOwned();
}

void WeaponInfo::ShowOffer() const {
    if (!m_buyBtn)
        return;
    ShowPrice(Goods::Weapon(m_currWeaponId).Cost(), *m_price, m_iconSoftPrice->Object(), m_iconHardPrice->Object());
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
    Goods::Weapon(*boughtId).ReportPurchase("BuyWeapon");
}

} // namespace qv

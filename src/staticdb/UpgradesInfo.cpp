#include "staticdb/UpgradesInfo.h"

#include "platform/core/Saturated.h"
#include "staticdb/StaticDb.h"

#include <algorithm>
#include <cmath>

namespace qv::StaticData::Upgrades {
namespace {

using platform::Saturated;

constexpr float kLevelsMax = 5.0f;

void Raise(IntCell& stat, int level, float factor) {
    const float share = static_cast<float>(level) / kLevelsMax;
    const float fullRaise = static_cast<float>(stat->Value()) * factor;
    stat->SetValue(Saturated(static_cast<double>(stat->Value()) + Saturated(share * fullRaise)));
}

int PercentOfPrice(const vehicle& row, float percent, int level, float multiplier) {
    const auto levelFactor = static_cast<float>(level);
    return Saturated(static_cast<float>(row.price->Value()) / 100.0f * percent * levelFactor * levelFactor *
                     multiplier);
}

} // namespace

void UpgradesInfo::ApplyUpgradeTower(vehicle& record, int iLevel) {
    Raise(record.damage, iLevel, 0.2f);
}

void UpgradesInfo::ApplyUpgradeGun(vehicle& record, int iLevel) {
    Raise(record.attackspeed, iLevel, 0.1f);
}

void UpgradesInfo::ApplyUpgradeArmor(vehicle& record, int iLevel) {
    Raise(record.hardness, iLevel, 0.2f);
}

void UpgradesInfo::ApplyUpgradeTrack(vehicle& record, int iLevel) {
    Raise(record.hardness, iLevel, 0.1f);
    Raise(record.speed, iLevel, 0.05f);
}

void UpgradesInfo::ApplyUpgradeEngine(vehicle& record, int iLevel) {
    Raise(record.speed, iLevel, 0.1f);
}

int UpgradesInfo::CalcStartPrice(int iLevel, int iVehicleId) {
    const auto row = StaticDb::Instance().vehicle[iVehicleId];
    return PercentOfPrice(*row, 10.0f, iLevel, row->upgrade_price_mult->Value());
}

int UpgradesInfo::CalcTimeSeconds(int iLevel, int iVehicleId) {
    const auto row = StaticDb::Instance().vehicle[iVehicleId];
    return PercentOfPrice(*row, 20.0f, iLevel, row->upgrade_time_mult->Value());
}

int UpgradesInfo::CalcEndPrice(int iLevel, int iVehicleId) {
    return std::max(1, Saturated(std::sqrt(static_cast<double>(CalcTimeSeconds(iLevel, iVehicleId)))));
}

int UpgradesInfo::AddPersentLerp(int iVal, int iPersentMax, int iLevelsMax, int iLevel) {
    const float full = static_cast<float>(iPersentMax) / 100.0f * static_cast<float>(iVal);
    return Saturated(full * (static_cast<float>(iLevel) / static_cast<float>(iLevelsMax)));
}

} // namespace qv::StaticData::Upgrades

#include "staticdb/UpgradesInfo.h"

#include "staticdb/StaticDb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::StaticData::Upgrades {
namespace {

constexpr float kLevelsMax = 5.0f;

/// Rows come from the lobby, and casting a value that no int can hold is undefined.
int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

void Raise(IntCell& stat, int level, float factor) {
    const float share = static_cast<float>(level) / kLevelsMax;
    const float fullRaise = static_cast<float>(stat->Value()) * factor;
    stat->SetValue(Truncate(static_cast<double>(stat->Value()) + Truncate(share * fullRaise)));
}

int PercentOfPrice(const vehicle& row, float percent, int level, float multiplier) {
    const auto levelFactor = static_cast<float>(level);
    return Truncate(static_cast<float>(row.price->Value()) / 100.0f * percent * levelFactor * levelFactor * multiplier);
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
    return std::max(1, Truncate(std::sqrt(static_cast<double>(CalcTimeSeconds(iLevel, iVehicleId)))));
}

int UpgradesInfo::AddPersentLerp(int iVal, int iPersentMax, int iLevelsMax, int iLevel) {
    const float full = static_cast<float>(iPersentMax) / 100.0f * static_cast<float>(iVal);
    return Truncate(full * (static_cast<float>(iLevel) / static_cast<float>(iLevelsMax)));
}

} // namespace qv::StaticData::Upgrades

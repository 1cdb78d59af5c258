/*
 * Creates the table container, whose constructor adds the built-in rows so that no caller sees it
 * empty, and makes vehicle records that belong to no table.
 */
#include "staticdb/StaticDb.h"

#include "platform/core/RunLocal.h"

namespace qv {
namespace {

struct FilledData : StaticData::Data {
    FilledData() { Init(); }
};

} // namespace

StaticData::Data& StaticDb::Instance() {
    static platform::RunLocal<FilledData> data;
    return *data;
}

std::shared_ptr<StaticData::vehicle> StaticDb::InstantiateVehicleRecord() {
    auto record = std::make_shared<StaticData::vehicle>();
    record->speed = record->hardness = record->attackspeed = record->damage = 0;
    return record;
}

} // namespace qv

#pragma once

#include "staticdb/Data.h"
#include "staticdb/Enums.h"

namespace qv {

/// The access point of the design tables: `StaticDb::Instance().weapon[id]->cooldown->Value()`. Indexing throws
/// for an unknown id, so ids from storage or the network go through `Find`. Main thread only.
class StaticDb {
public:
    /// The container, filled with the built-in rows at the first use.
    static StaticData::Data& Instance();

    /// A scratch record for upgrade previews: the four ratings hold 0 and every other cell is absent.
    static std::shared_ptr<StaticData::vehicle> InstantiateVehicleRecord();
};

} // namespace qv

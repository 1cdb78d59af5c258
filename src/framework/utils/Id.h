#pragma once

#include "staticdb/Variant.h"

#include <cstdint>

namespace qv::SqlTables {

/// A cell that holds a row's identifier.
class Id : public Variant<std::int64_t> {
public:
    explicit Id(std::int64_t val) : Variant(val) {}
};

} // namespace qv::SqlTables

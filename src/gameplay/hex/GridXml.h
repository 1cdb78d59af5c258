#pragma once

#include "protocol/world/HexLayout.h"

#include <filesystem>
#include <vector>

namespace qv::Hex {

/// `t` is the EType, `h` the height above the grid.
using CellXml = HexLayout::CellRecord;

/// A grid as its description file has it. Whatever fails throws Failure.
struct GridXml {
    static GridXml Load(const std::filesystem::path& file);
    /// Creates the folder when it is missing.
    void Save(const std::filesystem::path& file) const;
    /// Refuses a size that is negative or absurd, and returns the number of cells.
    std::size_t CheckedCellCount() const;

    bool operator==(const GridXml&) const = default;

    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fRadius = 0;
    /// Row by row.
    std::vector<CellXml> m_arCells;
};

} // namespace qv::Hex

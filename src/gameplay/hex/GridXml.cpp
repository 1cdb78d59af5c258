/*
 * Reads and writes a grid's size, cell radius and cells through HexLayout, using one form for both
 * directions so that the names agree. Neither direction calls CheckedCellCount, so code that
 * relies on the size has to call it.
 */
#include "gameplay/hex/GridXml.h"

#include "platform/core/Failure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv::Hex {
namespace {

constexpr HexLayout::FileForm kFileForm{"GridXml", "m_iWidth", "m_iHeight", "m_fRadius", "m_arCells", "CellXml"};
constexpr int kLongestSide = 4096;

} // namespace

GridXml GridXml::Load(const std::filesystem::path& file) {
    HexLayout::GridRecord grid = HexLayout::Read(file, kFileForm);
    return {grid.width, grid.height, grid.radius, std::move(grid.cells)};
}

void GridXml::Save(const std::filesystem::path& file) const {
    // Writing the file reports the failure.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    HexLayout::Write(file, {m_iWidth, m_iHeight, m_fRadius, m_arCells}, kFileForm);
}

std::size_t GridXml::CheckedCellCount() const {
    // The bounds are tested before the casts below, where a negative side would wrap to a huge
    // number. The largest grid accepted has 4096 * 4096 = 16777216 cells.
    if (std::min(m_iWidth, m_iHeight) < 0 || std::max(m_iWidth, m_iHeight) > kLongestSide)
        throw Failure(fmt::format("A grid cannot have {} by {} cells", m_iWidth, m_iHeight));
    const std::size_t count = std::size_t(m_iWidth) * std::size_t(m_iHeight);
    // A grid without cells passes with any radius, so a default GridXml gives 0. NaN fails the
    // comparison, infinity the second test.
    if (count > 0 && !(m_fRadius > 0 && std::isfinite(m_fRadius)))
        throw Failure(fmt::format("A grid cannot have cells of radius {}", m_fRadius));
    return count;
}

} // namespace qv::Hex

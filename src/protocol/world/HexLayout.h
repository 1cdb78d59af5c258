#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// What the servers' hex grid and the battle's navigation grid have in common: flat-topped hexagons of circumradius R,
/// columns along x 1.5 R apart, rows along z √3 R apart, every odd column half a row further towards +z, and a
/// description file that lists the cells row by row. Each grid keeps its own classes, names and limits.
namespace qv::HexLayout {

inline constexpr float kColumnSpacing = 1.5f;
/// Farther than any neighbour can be.
inline constexpr float kFarthestNeighbour = 9999999;

/// A grid's proportions. The two grids round √3/2 to different floats and each keeps its own, so each passes its
/// value in.
struct Layout {
    float halfSqrt3;

    /// The horizontal of the two extents that containment measures against.
    float HorizontalOf(float radius) const { return radius * halfSqrt3; }

    /// The cell to test first for a point at `offset` (x, z) from the grid's origin, the quotients truncated toward
    /// zero; none outside a grid of `width` by `height`. The answer may still be one of its neighbours.
    std::optional<ivec2> GuessCell(vec2 offset, float radius, int width, int height) const;
};

/// The vertical of the two extents that containment measures against.
inline float VerticalOf(float radius) {
    return radius / 2;
}

/// Whether a point lies in a cell, from its distances to the cell's centre along x and z. Generous along x, where it
/// reaches into the next columns.
inline bool Contains(float dx, float dz, float horizontal, float vertical) {
    return dz <= 2 * vertical && 2 * vertical * horizontal - dx * vertical - dz * horizontal >= 0;
}

/// The neighbours of column x, row y that lie in the grid, in the order that the nearest-neighbour search relies on.
std::vector<ivec2> NeighboursOf(int x, int y, int width, int height);

/// The first of `cells` that is nearest by `distance`, or an empty one when none is nearer than kFarthestNeighbour.
template <class Cells, class Distance>
auto NearestOf(const Cells& cells, Distance distance) {
    typename Cells::value_type best{};
    float bestDistance = kFarthestNeighbour;
    for (const auto& cell : cells) {
        if (const float d = distance(cell); d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

/// One cell as the description file has it.
struct CellRecord {
    int32_t t = 0; ///< The type; 1 cannot be walked on.
    float h = 0;   ///< The height above the grid.

    bool operator==(const CellRecord&) const = default;
};

/// A grid as the description file has it.
struct GridRecord {
    int32_t width = 0;
    int32_t height = 0;
    float radius = 0;
    /// Row by row, columns fastest.
    std::vector<CellRecord> cells;
};

/// The element and attribute names of one form of the description file; the two forms are not interchangeable.
struct FileForm {
    const char* root;
    const char* width;
    const char* height;
    const char* radius;
    const char* list;
    const char* cell;
};

/// Throws Failure for a file that cannot be read or that is not of this form. Elements of the list that are not cells
/// are passed over; the caller checks the count.
GridRecord Read(const std::filesystem::path& file, const FileForm& form);
/// Throws Failure when the file cannot be written.
void Write(const std::filesystem::path& file, const GridRecord& grid, const FileForm& form);

/// The record of each cell of a [column][row] table, row by row.
template <class Table, class Record>
std::vector<CellRecord> RowByRow(const Table& columns, int height, Record record) {
    std::vector<CellRecord> cells;
    for (int row = 0; row < height; ++row) {
        for (const auto& column : columns)
            cells.push_back(record(*column[row]));
    }
    return cells;
}

/// Where the record of column i, row j lies in a list of `width` columns.
inline std::size_t RecordIndex(int i, int j, int width) {
    return std::size_t(i) + std::size_t(j) * std::size_t(width);
}

} // namespace qv::HexLayout

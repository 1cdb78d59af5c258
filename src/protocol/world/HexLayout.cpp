/*
 * Finds the cell to try for a point, lists a cell's neighbours, and converts a grid description to
 * and from XML. Read and Write take every name but "t" and "h" from the FileForm, so a file must
 * be read with the form it was written with. Read passes width, height and cells on as found,
 * without comparing them.
 */
#include "protocol/world/HexLayout.h"

#include "platform/core/Failure.h"
#include "platform/services/Xml.h"

#include <algorithm>

namespace qv::HexLayout {
namespace {

/// The quotient truncated toward zero, or -1 when that is no index below `count`.
int IndexOf(float quotient, int count) {
    // Tested as a float before the cast, since converting a value that int cannot hold is
    // undefined; a NaN fails too and gives -1.
    return quotient > -1 && quotient < static_cast<float>(count) && count > 0 ? static_cast<int>(quotient) : -1;
}

} // namespace

std::optional<ivec2> Layout::GuessCell(vec2 offset, float radius, int width, int height) const {
    const int column = IndexOf(offset.x / (radius * kColumnSpacing), width);
    // Leaves out the half-row shift of odd columns, one reason why the guess may be a neighbour.
    const int row = IndexOf(offset.y / (2 * radius * halfSqrt3), height);
    if (column < 0 || row < 0)
        return std::nullopt;
    return ivec2(column, row);
}

std::vector<ivec2> NeighboursOf(int x, int y, int width, int height) {
    // An odd column touches rows y and y + 1 of the next columns, an even one y - 1 and y: (1, 2)
    // borders (0, 2) and (0, 3), but (2, 2) borders (1, 1) and (1, 2).
    const int low = x % 2 == 1 ? y : y - 1;
    std::vector<ivec2> indices{{x - 1, low}, {x - 1, low + 1}, {x, y - 1}, {x, y + 1}, {x + 1, low}, {x + 1, low + 1}};
    std::erase_if(indices,
                  [&](ivec2 index) { return index.x < 0 || index.x >= width || index.y < 0 || index.y >= height; });
    return indices;
}

GridRecord Read(const std::filesystem::path& file, const FileForm& form) {
    const XmlElement root = XmlElement::Load(file);
    if (root.name != form.root)
        throw Failure(file.string() + " is not a grid description");
    GridRecord grid{root.Int(form.width), root.Int(form.height), root.Float(form.radius), {}};
    for (const XmlElement& cell : root.Child(form.list).children) {
        if (cell.name == form.cell)
            grid.cells.push_back({cell.Int("t"), cell.Float("h")});
    }
    return grid;
}

void Write(const std::filesystem::path& file, const GridRecord& grid, const FileForm& form) {
    XmlElement root{form.root};
    root.SetInt(form.width, grid.width).SetInt(form.height, grid.height).SetFloat(form.radius, grid.radius);
    XmlElement& list = root.Add(form.list);
    for (const CellRecord& cell : grid.cells)
        list.Add(form.cell).SetInt("t", cell.t).SetFloat("h", cell.h);
    root.Save(file);
}

} // namespace qv::HexLayout

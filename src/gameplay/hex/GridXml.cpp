#include "gameplay/hex/GridXml.h"

#include "platform/core/Failure.h"
#include "platform/services/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv::Hex {
namespace {

constexpr const char* kRootElement = "GridXml";
constexpr const char* kListElement = "m_arCells";
constexpr const char* kCellElement = "CellXml";
constexpr int kLongestSide = 4096;

} // namespace

GridXml GridXml::Load(const std::filesystem::path& file) {
    const XmlElement root = XmlElement::Load(file);
    if (root.name != kRootElement)
        throw Failure(fmt::format("{} is not a grid description", file.string()));
    GridXml grid{root.Int("m_iWidth"), root.Int("m_iHeight"), root.Float("m_fRadius"), {}};
    for (const XmlElement& cell : root.Child(kListElement).children) {
        if (cell.name == kCellElement)
            grid.m_arCells.push_back({cell.Int("t"), cell.Float("h")});
    }
    return grid;
}

void GridXml::Save(const std::filesystem::path& file) const {
    XmlElement root{kRootElement};
    root.SetInt("m_iWidth", m_iWidth).SetInt("m_iHeight", m_iHeight).SetFloat("m_fRadius", m_fRadius);
    XmlElement& list = root.Add(kListElement);
    for (const CellXml& cell : m_arCells)
        list.Add(kCellElement).SetInt("t", cell.t).SetFloat("h", cell.h);
    // Writing the file reports the failure.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    root.Save(file);
}

std::size_t GridXml::CheckedCellCount() const {
    if (std::min(m_iWidth, m_iHeight) < 0 || std::max(m_iWidth, m_iHeight) > kLongestSide)
        throw Failure(fmt::format("A grid cannot have {} by {} cells", m_iWidth, m_iHeight));
    const std::size_t count = std::size_t(m_iWidth) * std::size_t(m_iHeight);
    if (count > 0 && !(m_fRadius > 0 && std::isfinite(m_fRadius)))
        throw Failure(fmt::format("A grid cannot have cells of radius {}", m_fRadius));
    return count;
}

} // namespace qv::Hex

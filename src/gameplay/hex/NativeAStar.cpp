/*
 * Binds the path-finding library's functions by name and wraps its maps and searches. The entry
 * points are loaded once into run-wide state, and a GridMap takes a shared reference to them, so
 * they outlive the map that must still call DeleteGridMap. When loading fails the reference is
 * null, and the calls on a map do nothing or report a blocked cell or no path.
 */
#include "gameplay/hex/NativeAStar.h"

#include "platform/core/Failure.h"
#include "platform/core/RunLocal.h"
#include "platform/services/SharedLibrary.h"

namespace qv::QMXAstar {

struct EntryPoints {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // entry points below are looked up in it.
    SharedLibrary library{NativeAStar::LibraryName()};

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is pasted into names, not evaluated
#define QV_ENTRY_POINT(name) decltype(&QMXAstar##name) name = library.Find<decltype(QMXAstar##name)>("QMXAstar" #name)
    QV_ENTRY_POINT(CreateGridMap);
    QV_ENTRY_POINT(DeleteGridMap);
    QV_ENTRY_POINT(SetCellState);
    QV_ENTRY_POINT(GetCellState);
    QV_ENTRY_POINT(FindPath);
    QV_ENTRY_POINT(GetPath);
    QV_ENTRY_POINT(ClearPath);
#undef QV_ENTRY_POINT
};

namespace {

struct LoadedLibrary {
    LoadedLibrary() {
        // If loading throws, entryPoints stays null, which is the state that GridMap tests for.
        Guarded([this] { entryPoints = std::make_shared<const EntryPoints>(); });
    }

    std::shared_ptr<const EntryPoints> entryPoints;
};

RunLocal<LoadedLibrary> s_loadedLibrary;

} // namespace

GridMap::GridMap(int iWidth, int iHeight) : m_library(s_loadedLibrary->entryPoints) {
    if (m_library)
        m_iId = m_library->CreateGridMap(iWidth, iHeight);
}

GridMap::~GridMap() {
    if (m_library)
        m_library->DeleteGridMap(m_iId);
}

void GridMap::SetState(int x, int y, bool bFree) {
    const qmx::NodeIndex node{x, y};
    if (m_library)
        m_library->SetCellState(m_iId, &node, bFree ? qmx::kFree : qmx::kBlocked);
}

bool GridMap::IsFree(int x, int y) const {
    const qmx::NodeIndex node{x, y};
    return m_library && m_library->GetCellState(m_iId, &node) == qmx::kFree;
}

std::optional<std::vector<NativeAStar::SNodeIndex>> NativeAStar::FindPath(SNodeIndex startIndex, SNodeIndex endIndex,
                                                                          const GridMap& grid) {
    const EntryPoints* library = grid.m_library.get();
    std::int32_t count = 0;
    void* found = nullptr;
    // The null test has to come first, since the call goes through the same pointer.
    if (!library ||
        library->FindPath(&count, &found, &startIndex, &endIndex, grid.Id(), int(EMethods::MANHATTAN)) != qmx::kOk)
        return std::nullopt;

    // Takes ownership before the vector is allocated, so ClearPath gives the path back even if
    // that allocation throws.
    const std::unique_ptr<void, decltype(library->ClearPath)> path(found, library->ClearPath);
    std::vector<SNodeIndex> nodes(count);
    // GetPath wants the address of a pointer, so it gets a local copy of the one to the vector's
    // storage, which already has room for `count` nodes.
    SNodeIndex* buffer = nodes.data();
    library->GetPath(path.get(), &buffer);
    return nodes;
}

std::string& NativeAStar::LibraryName() {
    static RunLocal<std::string> s_name;
    return s_name.GetOr([] { return std::make_unique<std::string>("qmxastar"); });
}

} // namespace qv::QMXAstar

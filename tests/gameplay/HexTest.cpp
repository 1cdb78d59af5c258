/*
 * Checks a grid of hexagonal cells from its geometry and its file up to path searches and an actor
 * that walks. The fixture builds a grid in a temporary folder, and tests then change cells through
 * At. Searches run on worker threads: a Seeker hands back a Path at once, and Finished waits until
 * it is complete, so its result must not be read earlier. A search is compared with a plain
 * breadth-first search written here.
 */
#include "gameplay/hex/Actor.h"
#include "gameplay/hex/DebugLines.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/Eventually.h"
#include "support/PhysicsScene.h"
#include "support/UiDriver.h"

#include <deque>
#include <fstream>
#include <future>

namespace qv::Hex {
namespace {

using QMXAstar::NativeAStar;
using testing::ElementsAre;

struct HexTest : EngineTest {
    HexTest() { grid.m_dataFolder = dataFolder.Path() / "grids"; }

    // Every cell starts with default values. Saving matters because a later Step may load the grid
    // from its file again, which would bring back whatever was saved last.
    void Build(int width, int height) {
        grid.FromGridXml({width, height, 1, std::vector<CellXml>(width * height)});
        grid.Save();
    }
    const CellPtr& At(int i, int j) { return grid.Cells().at(i).at(j); }
    static PathPtr Finished(PathPtr path) {
        EXPECT_TRUE(Eventually([&] { return path->Complite(); }));
        return path;
    }

    /// The number of cells on a shortest way; 0 when there is none.
    std::size_t BreadthFirst(const CellPtr& from, const CellPtr& to) {
        // Lengths count cells, so the start is 1 and a path from a cell to itself has length 1. A
        // cell keeps the first length it gets, which is the shortest because the queue runs in
        // order of distance.
        std::map<CellPtr, std::size_t> lengths{{from, 1}};
        for (std::deque queue{from}; !queue.empty(); queue.pop_front()) {
            for (const CellPtr& next : grid.GetNeighboringCells(queue[0]->X(), queue[0]->Y(), &Cell::IsFree))
                if (lengths.emplace(next, lengths[queue[0]] + 1).second)
                    queue.push_back(next);
        }
        // The start never passes the IsFree filter, so it is checked here. For a target that was
        // not reached, the lookup inserts 0, which is the answer wanted.
        return from->IsFree() && to->IsFree() ? lengths[to] : 0;
    }
    // The path must have at least one cell, since front and back are read without a check. It
    // looks at the ends and the steps between cells, not at whether the cells are free.
    bool IsWalkable(const Path& path) {
        const auto isGap = [&](const CellPtr& a, const CellPtr& b) { return !grid.IsNeighboring(*a, *b); };
        return path.Cells().front() == path.From() && path.Cells().back() == path.To() &&
               std::ranges::adjacent_find(path.Cells(), isGap) == path.Cells().end();
    }

    Grid& grid = ObjectAt({100, 0, 50}).Add<Grid>();
};

TEST_F(HexTest, CellsAreFoundByPointAndByNeighbourhood) {
    EXPECT_FALSE(grid.GetCell({100, 0, 50}));
    Build(8, 8);
    // Columns lie 1.5 R apart and rows √3 R apart, with odd columns moved up by half a row. Cell
    // (2, 3) is thus at x 3 and z 3 * 1.732 = 5.196 from the grid's own position.
    EXPECT_THAT(At(1, 0)->Center(), IsAt({1.5f, 0, 0.866f}));
    EXPECT_THAT(At(2, 3)->WorldPos(), IsAt({103, 0, 55.196f}));
    // An odd column touches rows j and j + 1 of the columns beside it; an even one touches j - 1
    // and j, which leaves the corner cell below with two neighbours.
    EXPECT_EQ(Grid::GetNeighboringCellsIndex(3, 5, 8, 8),
              (std::vector<CellId>{{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}));
    EXPECT_THAT(grid.GetNeighboringCells(0, 0), ElementsAre(At(0, 1), At(1, 0)));
    EXPECT_EQ(grid.GetDirectedNeighboringCell(*At(3, 5), {1, 0, 0.5f}), At(4, 6));

    const vec3 centre = At(2, 3)->WorldPos();
    // Height is ignored, and the test is wider than the hexagon: 0.9 lies past the flat side at
    // 0.866, and 1.6 past the corner at 1. Neighbours therefore overlap, and GetCell has to settle
    // on one of them.
    EXPECT_TRUE(At(2, 3)->IsInside(centre + vec3(0, 9, 0.9f)));
    EXPECT_TRUE(At(2, 3)->IsInside(centre + vec3(1.6f, 0, 0)));
    EXPECT_FALSE(At(2, 3)->IsInside(centre + vec3(1.8f, 0, 0)));
    EXPECT_EQ(grid.GetCell(centre + vec3(0.1f, 0, -0.1f)), At(2, 3));
    EXPECT_EQ(grid.GetCell({99, 0, 50}), At(0, 0));
    // Huge and NaN coordinates must give no cell, just like points slightly off the edge.
    for (const vec3& outside : {vec3(98, 0, 50), vec3(112.1f, 0, 50), vec3(1e30f), vec3(NAN)})
        EXPECT_FALSE(grid.GetCell(outside));
}

// The servers' grid rounds √3/2 one float step lower; the navigation grid must not take its value.
TEST_F(HexTest, CentresContainmentAndOutlineTakeHalfRootThreeAs0_8660254) {
    // The comparisons below are exact, and an offset such as 100 would round away the last bits of
    // world coordinates.
    grid.Object().SetPosition({});
    Build(3, 4);
    EXPECT_EQ(At(1, 0)->Center(), vec3(1.5f, 0, 0.8660254f));
    EXPECT_EQ(At(2, 3)->Center(), vec3(3, 0, 5.1961524f));
    EXPECT_TRUE(At(0, 0)->IsInside({2 * 0.8660254f, 0, 0}));

    grid.m_bDebugDraw = true;
    Step();
    // The outline is drawn at 0.95 of the radius, so its lowest x is a corner and its lowest z a
    // flat side of cell (0, 0).
    EXPECT_EQ(grid.Object().Get<DebugLines>()->WorldBounds().min, vec3(-0.95f, 0, -0.95f * 0.8660254f));
}

// An odd column's centre is √3 R j and then half a row, √3/2 R, added in that order. R √3/2 (2j + 1) comes out one
// float step higher here, and so does every other order of the same sum.
TEST_F(HexTest, AnOddColumnsCentreIsItsRowPlusHalfARow) {
    grid.FromGridXml({2, 8, 1.25f, std::vector<CellXml>(16)});
    EXPECT_EQ(At(1, 7)->Center(), vec3(1.875f, 0, 16.237974f));
}

TEST_F(HexTest, ALockOpensABlockedCellInTheDynamicMapOnly) {
    Build(1, 3);
    // The grid is one cell wide, so the only way from end to end leads through this cell.
    At(0, 1)->SetType(EType::NOT_PASS);
    At(0, 1)->Lock();
    Seeker seeker(grid);
    EXPECT_TRUE(Finished(seeker.FindPath(At(0, 0), At(0, 2), false))->Error());
    EXPECT_EQ(Finished(seeker.FindPath(At(0, 0), At(0, 2), true))->Cells().size(), 3U);
    // Setting the type again closes the cell in the dynamic map too, so a Lock holds only until
    // the next SetType.
    At(0, 1)->SetType(EType::NOT_PASS);
    EXPECT_FALSE(grid.DynamicNavMap()->IsFree(0, 1));
}

TEST_F(HexTest, AGeneratedGridComesBackFromItsFile) {
    AddBlock({100, 1, 50}, {50, 2, 50});
    // The roof hangs over cell (1, 0), whose centre is at x 101.5 and z 50.866.
    AddBlock({101.5f, 30, 50.9f}, {0.5f, 1, 0.5f})
        .Object()
        .SetParent(&grid.Object().AddChild("Roofs"), SceneObject::Keep::World);
    grid.m_iWidth = grid.m_iHeight = 2;
    grid.Generate();
    grid.RecalcHeight();
    grid.Save();
    // Cells are listed row by row, so the second entry is column 1, row 0. It is blocked under the
    // roof, yet its height is 2 like the others, the top of the ground block.
    const GridXml expected{2, 2, 1, {{0, 2}, {1, 2}, {0, 2}, {0, 2}}};
    EXPECT_EQ(GridXml::Load(grid.File()), expected);

    // The grid is emptied so that the cells seen after the Step can only have come from the file.
    grid.FromGridXml({});
    grid.m_bDebugDraw = true;
    Step();
    EXPECT_EQ(grid.ToGridXml(), expected);
    EXPECT_FALSE(grid.StaticNavMap()->IsFree(1, 0));
    // Three free cells are drawn with six sides each; the blocked one adds no lines.
    EXPECT_EQ(grid.Object().Get<DebugLines>()->Count(), 3U * 6);
}

TEST_F(HexTest, AFaultyFileLeavesTheGridWithoutCells) {
    log.ExpectMatching("Cannot load the grid .*");
    const auto file = [](const char* root, const char* attributes) {
        return fmt::format(R"(<{0} {1}><m_arCells><CellXml t="0" h="0"/></m_arCells></{0}>)", root, attributes);
    };
    // Sizes of -1 by -1 multiply to 1 and so match the single cell in the file, which means a
    // check of the count alone would let them through.
    for (const std::string& document :
         {std::string("not xml"), std::string(R"(<GridXml m_iWidth="1" m_iHeight="1" m_fRadius="1"/>)"),
          file("Other", R"(m_iWidth="1" m_iHeight="1" m_fRadius="1")"),
          file("GridXml", R"(m_iWidth="2" m_iHeight="1" m_fRadius="1")"),
          file("GridXml", R"(m_iWidth="-1" m_iHeight="-1" m_fRadius="1")"),
          file("GridXml", R"(m_iWidth="2000000000" m_iHeight="0" m_fRadius="1")"),
          file("GridXml", R"(m_iWidth="1" m_iHeight="1" m_fRadius="0")")}) {
        SCOPED_TRACE(document);
        // Each round starts with a filled grid, so the empty one afterwards shows that a failed
        // Load drops the old cells. The log is cleared so that the message must come from this
        // round.
        Build(2, 2);
        log.Clear();
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(grid.File()) << document;
        EXPECT_FALSE(grid.Load());
        EXPECT_TRUE(grid.Cells().empty());
        EXPECT_TRUE(log.Contains("Cannot load the grid"));
    }
}

TEST_F(HexTest, PathsAreAsShortAsABreadthFirstSearchFinds) {
    Random random(9);
    Seeker seeker(grid);
    int found = 0;
    for (int round = 0; round < 150; ++round) {
        const ivec2 size(random.Range(1, 25), random.Range(1, 25));
        const auto anyCell = [&] { return At(random.Range(0, size.x), random.Range(0, size.y)); };
        Build(size.x, size.y);
        // The same cell may be picked twice, so this number is an upper limit. The ends of a path
        // may be walls as well, and then both searches must find nothing.
        for (int walls = random.Range(0, size.x * size.y * 2 / 3); walls > 0; --walls)
            anyCell()->SetType(EType::NOT_PASS);

        const PathPtr path = Finished(seeker.FindPath(anyCell(), anyCell(), false));
        ASSERT_EQ(path->Cells().size(), BreadthFirst(path->From(), path->To())) << "round " << round;
        ASSERT_EQ(path->Error(), path->Cells().empty());
        if (!path->Error()) {
            ASSERT_TRUE(IsWalkable(*path) && std::ranges::all_of(path->Cells(), &Cell::IsFree));
            ++found;
        }
    }
    // Guards against a run in which nearly every pair is cut off and the comparison proves little.
    EXPECT_GT(found, 50);
}

TEST_F(HexTest, SearchesSurviveChangingCellsAndTheEndOfTheGrid) {
    Build(60, 60);
    std::vector<Seeker> seekers(40, Seeker(grid));
    std::vector<PathPtr> paths;
    Random random(4);
    // Each seeker makes one request, as a second would cancel the first. Row 0 is never changed,
    // so a way to the target remains whatever the workers see.
    for (Seeker& seeker : seekers) {
        paths.push_back(seeker.FindPath(At(0, 0), At(59, 0), true));
        for (int change = 0; change < 50; ++change)
            At(random.Range(1, 59), random.Range(1, 60))->SetType(EType(random.Range(0, 2)));
    }
    for (const PathPtr& path : paths)
        EXPECT_TRUE(IsWalkable(*Finished(path)));

    // The grid is destroyed right after the request, and the search must still end with a path.
    const PathPtr last = seekers[0].FindPath(At(59, 0), At(0, 0), false);
    grid.Object().Destroy();
    Step();
    EXPECT_FALSE(Finished(last)->Error());
}

TEST_F(HexTest, ANewRequestCancelsOneThatHasNotStarted) {
    Build(4, 4);
    Seeker seeker(grid);
    std::promise<void> gate;
    const auto hold = std::make_shared<Task>();
    hold->m_iNeedProcess = 1;
    hold->m_proc = [opened = gate.get_future().share()] { opened.wait(); };
    // Keeps the first worker busy until the gate opens, so that a search queued behind it cannot
    // start.
    Seeker::Workers()[0].PushTask(hold);

    const PathPtr first = seeker.FindPath(At(0, 0), At(3, 3), false);
    // Asking again for the same ends returns the waiting path instead of a new one.
    EXPECT_EQ(seeker.FindPath(At(0, 0), At(3, 3), false), first);
    // These finish while the gate is shut, so they ran on other workers. The test counts on
    // requests taking turns, which brings the fifth back to the blocked worker, behind the first.
    for (int row = 0; row < 3; ++row)
        Finished(seeker.FindPath(At(0, 0), At(1, row), false));
    const PathPtr fifth = seeker.FindPath(At(0, 0), At(2, 2), false);
    EXPECT_FALSE(fifth->Complite());
    gate.set_value();
    Finished(fifth);
    // The fifth was queued after the first on the same worker, so once it is finished the first
    // has been passed over and no wait is needed.
    EXPECT_FALSE(first->Complite());
}

TEST_F(HexTest, WithoutTheLibraryEverySearchEndsInAnError) {
    log.ExpectMatching("Cannot load a library: .*libabsent.so: .*");
    NativeAStar::LibraryName() = "absent";
    Build(3, 3);
    Seeker seeker(grid);
    // Each request must still complete, so that callers do not wait forever, while the failed load
    // is logged once for all five.
    for (int request = 0; request < 5; ++request)
        EXPECT_TRUE(Finished(seeker.FindPath(At(0, 0), At(2, 2), false))->Error());
    EXPECT_EQ(log.Count("libabsent.so"), 1);
}

TEST_F(HexTest, PathsMergeAndSmooth) {
    Build(2, 5);
    Path path({}, {}, {});
    Path detour({}, {}, {});
    path.SetCells(grid.Cells()[0]);
    detour.SetCells({At(1, 0), At(1, 1)});
    // Cells 0 to 2 give way to the detour, and 3 and 4 follow it. Cells (1, 1) and (0, 3) do not
    // touch, so Merge joins them without asking for neighbours.
    EXPECT_EQ(path.Merge(detour, 2), 1);
    EXPECT_THAT(path.Cells(), ElementsAre(At(1, 0), At(1, 1), At(0, 3), At(0, 4)));
    EXPECT_EQ(path.Way().at(2), At(0, 3)->WorldPos());

    const std::vector<vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    // A smoothness below 1 counts as 1, giving as many points as went in. The middle one is at t =
    // 0.5: x = 0.5 * 4 + 0.25 * 4 = 3 and z = 0.25 * 4 = 1.
    EXPECT_THAT(Path::MakeSmoothCurve(points, 0.4f), ElementsAre(points[0], IsAt({3, 0, 1}), points[2]));
    // The fraction is dropped: 3 points times 2 make 6.
    EXPECT_EQ(Path::MakeSmoothCurve(points, 2.5f).size(), 6U);
    EXPECT_TRUE(Path::MakeSmoothCurve({}, 3).empty());
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3 + 3 = 6 and z = 3 + 1 = 4.
    EXPECT_THAT(Path::CalculateBezierPoint(0.5f, {}, {8, 0, 0}, {8, 0, 8}, {0, 0, 8}), IsAt({6, 0, 4}));
}

TEST_F(HexTest, TheWalkerGoesRoundAWallToTheClickedCell) {
    Build(7, 7);
    // The wall closes rows 0 to 4 of column 3, so the way from column 1 to column 5 leads through
    // row 5 or 6.
    for (int row = 0; row < 5; ++row)
        At(3, row)->SetType(EType::NOT_PASS);
    // Saved again because the Step below may reload the grid, and the file from Build has no wall.
    grid.Save();
    AddGround();
    SceneObject& eye = ObjectAt({105, 30, 55});
    eye.SetEuler({90, 0, 0});
    eye.SetTag(std::string(kMainCameraTag));
    const auto& camera = eye.Add<Camera>();
    SceneObject& walker = ObjectAt(At(1, 1)->WorldPos());
    auto& actor = walker.Add<Actor>();
    actor.m_greed = grid;
    actor.m_fSpeed = 5;
    Step();

    UiDriver(*this).PressAt(camera.WorldToScreenPoint(At(5, 1)->WorldPos() + vec3(0.1f, 0, 0.1f)));
    float farthest = 0;
    EXPECT_TRUE(WaitUntil([&] {
        farthest = std::max(farthest, walker.Position().z);
        return grid.GetCell(walker.Position()) == At(5, 1);
    }));
    // Passing the z of the wall's last cell shows that the walker went round the end and not
    // straight through.
    EXPECT_GT(farthest, At(3, 4)->WorldPos().z);
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv::Hex

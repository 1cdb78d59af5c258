/*
 * Exercises a 3 × 3 tile map together with its brushes, environment objects and palette. The
 * fixture fills the nine cells with plain grass before a test body runs, and the tests then
 * replace cells or place objects and look at the resulting scene. Templates name the pieces after
 * their role, so an object's name tells which piece a brush chose. A brush's look depends on its
 * neighbours, hence whole pictures are laid before the middle cell is examined.
 */
#include "gameplay/map/Map.h"

#include "gameplay/map/TileBrush.h"
#include "platform/graphics/Renderer.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

#include <set>

namespace qv {
namespace {

Template<> Piece(std::string name) {
    return {std::move(name), [](SceneObject& root) { root.Add<MeshRenderer>(); }};
}

// The pieces are set first and adjust runs last, so a caller can override whichever field it
// needs. The lambda holds copies, since the template may be instantiated after this call returns.
template <class Brush = TileBrush>
Template<> BrushTemplate(std::string name, std::function<void(Brush&)> adjust = [](Brush&) {}) {
    return {name, [=](SceneObject& root) {
                auto& brush = root.Add<Brush>();
                brush.m_name = name;
                brush.m_hole = Piece("hole");
                brush.m_end = Piece("end");
                brush.m_straight = Piece("straight");
                brush.m_turn = Piece("turn");
                brush.m_crossT = Piece("tee");
                brush.m_cross = Piece("cross");
                brush.m_fill = Piece("fill");
                adjust(brush);
            }};
}

struct MapTest : EngineTest {
    MapTest() {
        map.width = map.height = 3;
        for (int cell = 0; cell < 9; ++cell)
            map.ReplaceCell(cell % 3, cell / 3, grass);
    }

    /// Three rows from the top; '#' is road.
    void Lay(std::string_view picture) {
        // A picture puts a space after each row, which cell / 3 skips: cell 4 reads character 5.
        // Rows run downwards in the text but y grows upwards, so cell 4 goes to (1, 1) and cell 0
        // to (0, 2).
        for (int cell = 0; cell < 9; ++cell)
            map.ReplaceCell(cell % 3, 2 - cell / 3, picture[cell + cell / 3] == '#' ? road : grass);
    }
    TileBrush& BrushAt(int x, int y) { return *map.CellAt(x, y)->Get<TileBrush>(); }

    Map& map = ObjectAt({500, 7, 500}).Add<Map>();
    Template<> grass = Piece("Grass");
    Template<> road = BrushTemplate("Road");
};

TEST_F(MapTest, ABrushShowsThePieceThatJoinsItsNeighbours) {
    using enum ETileState;
    const std::tuple<const char*, ETileState, const char*, float> cases[] = {
        {"#.# .#. #.#", HOLE, "hole", 0},
        {".#. .#. ...", END_UP, "end", 90},
        {"... .#. .#.", END_DOWN, "end", -90},
        {"... .## ...", END_RIGHT, "end", 180},
        {"... ##. ...", END_LEFT, "end", 0},
        {".#. .#. .#.", STRAIGHT_UP, "straight", 90},
        {"... ### ...", STRAIGHT_LEFT, "straight", 0},
        {".#. ### ...", CROSS_T_UP, "tee", 180},
        {"... ### .#.", CROSS_T_DOWN, "tee", 0},
        {".#. ##. .#.", CROSS_T_LEFT, "tee", 90},
        {".#. .## .#.", CROSS_T_RIGHT, "tee", -90},
        {"... .## .##", TURN_RIGHT, "turn", -90},
        {"... ##. .#.", TURN_LEFT, "turn", 0},
        {".#. .## ...", TURN_UP, "turn", 180},
        {".#. ##. ...", TURN_DOWN, "turn", 90},
        {".#. ### ##.", FILL, "fill", 0},
        {".#. ### .#.", CROSS, "cross", 0},
    };
    for (const auto& [picture, state, piece, turn] : cases) {
        SCOPED_TRACE(picture);
        Lay(picture);
        TileBrush& brush = BrushAt(1, 1);
        EXPECT_EQ(brush.State, state);
        EXPECT_EQ(brush.m_currView->Name(), piece);
        EXPECT_THAT(brush.m_currView->Forward(), IsAt(FromEuler(0, turn, 0) * kForward));
        EXPECT_THAT(brush.m_currView->Position(), IsAt({15, 0, 15}));
        // One child means the earlier view is gone, and a false from UpdateTile means the brush
        // had already settled when its last neighbour was laid.
        EXPECT_EQ(brush.Object().Children().size(), 1U);
        EXPECT_FALSE(brush.UpdateTile(1, 1, map));
    }
    EXPECT_EQ(map.Object().Children().size(), 9U);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(MapTest, ANeighbourJoinsTheFamiliesThatItLists) {
    log.Expect("Found NULL cell (2,1) - index:5");
    map.ReplaceCell(0, 0, road);
    // The listing works one way: Bridge names Road, so the road below turns its end up to it,
    // while Road does not name Bridge and the bridge sees no neighbour.
    map.ReplaceCell(0, 1, BrushTemplate<TileBrush>("Bridge", [](TileBrush& brush) { brush.Neighbors = {"Road"}; }));
    EXPECT_EQ(BrushAt(0, 0).State, ETileState::END_UP);
    EXPECT_EQ(BrushAt(0, 1).State, ETileState::HOLE);

    map.m_arCells[5] = nullptr;
    EXPECT_FALSE(map.GetTileBrush(2, 1, "Road"));
    EXPECT_TRUE(log.Contains("Found NULL cell (2,1) - index:5"));
}

TEST_F(MapTest, PlainTilesKeepTheirTurnAndBrushesDoNot) {
    // With cells ten units wide, x = -9 still counts as column 0 and z = 12 as row 1, whereas -10
    // and 30 below fall outside.
    map.RotateCell(vec3(-9, 0, 12));
    map.ReplaceCell(vec3(-9, 0, 12), Piece("Sand"));
    EXPECT_EQ(map.CellAt(0, 1)->Name(), "Sand");
    EXPECT_THAT(map.CellAt(0, 1)->Forward(), IsAt(kRight));
    map.ReplaceCell(0, 1, road);
    EXPECT_THAT(map.CellAt(0, 1)->Forward(), IsAt(kForward));

    // Neither 1e30 nor NaN fits an int, so the range has to be checked before a conversion, which
    // would otherwise be undefined.
    for (const vec3& outside : {vec3(-10, 0, 0), vec3(0, 0, 30), vec3(1e30f), vec3(NAN)})
        map.ReplaceCell(outside, Piece("Stray"));
    EXPECT_FALSE(SceneObject::Find("Stray"));
}

TEST_F(MapTest, VariantsAreDrawnUnlessTheyAreFixed) {
    const auto wall = [](int variant) {
        return BrushTemplate<TileBrushEx>("Wall", [=](TileBrushEx& brush) {
            brush.m_arVariants = {{ETileVariantType::END, Piece("stub")}, {ETileVariantType::HOLE, Piece("pillar")}};
            brush.m_iVariantId = variant;
        });
    };
    const auto looksOf = [&](int variant) {
        std::set<std::string> looks;
        // Forty rebuilds give the draw ample chance to show both looks; the stub belongs to
        // another state and must not turn up.
        for (int i = 0; i < 40; ++i) {
            map.ReplaceCell(1, 1, wall(variant));
            looks.insert(BrushAt(1, 1).m_currView->Name());
        }
        return looks;
    };
    EXPECT_THAT(looksOf(1), testing::ElementsAre("hole", "pillar"));
    TileBrushEx::s_bNoRandomTile() = true;
    EXPECT_THAT(looksOf(1), testing::ElementsAre("pillar"));
    EXPECT_THAT(looksOf(3), testing::ElementsAre("hole"));
    EXPECT_TRUE(log.Contains("Varian random ID=3, out of bound"));
}

TEST_F(MapTest, EnvironmentObjectsAreEditedByDistance) {
    const Template<> tree = Piece("Tree");
    const Handle<SceneObject> first = map.AddEnvObj({5, 0, 5}, tree, kNoRotation, false);
    // Half a unit from the first tree, so it takes that one's place; the rock, added with true,
    // stands beside it.
    SceneObject& second = map.AddEnvObj({5.5f, 0, 5}, tree, kNoRotation, false);
    SceneObject& far = map.AddEnvObj({9, 0, 5}, tree, kNoRotation, false);
    SceneObject& rock = map.AddEnvObj({5, 0, 5}, Piece("Rock"), kNoRotation, true);
    Step();
    EXPECT_FALSE(first);
    // The far tree is exactly 4 away, so the radius itself is excluded.
    EXPECT_THAT(map.GetEnvObjects({5, 0, 5}, 4), testing::ElementsAre(&second, &rock));

    map.RotateEnvObj({5, 0, 5}, tree);
    EXPECT_THAT(rock.Forward(), IsAt(kRight));
    EXPECT_THAT(far.Forward(), IsAt(kForward));
    map.FillEnv(0);
    EXPECT_FALSE(far.IsActive());
    map.EnableEnv(true);
    EXPECT_TRUE(far.IsActive());
    // The rock goes as well, so the template passed here does not limit what is removed.
    map.RemoveEnvObj({5, 0, 5}, tree, 2);
    EXPECT_THAT(map.GetEnvObjects({}, 100), testing::ElementsAre(&far));
}

TEST_F(MapTest, CellsWithNothingToShowOrHitGoAtTheStart) {
    map.CellAt(0, 0)->Get<MeshRenderer>()->SetEnabled(false);
    // A collider on a child is enough to keep a cell that draws nothing.
    map.ReplaceCell(1, 0, Template<>("Fence", [](SceneObject& root) { root.AddChild("Post").Add<BoxCollider>(); }));
    Step();
    EXPECT_FALSE(map.CellAt(0, 0));
    EXPECT_TRUE(map.CellAt(1, 0) && map.CellAt(2, 0));
}

TEST_F(MapTest, ThePaletteSearchesItsGroupsInOrder) {
    log.Expect("Cant find prefab by name <Lava>");
    auto& palette = map.Object().Add<MapAsset>();
    // Both groups hold an entry called Road; getting the wall's one back shows that walls are
    // searched before the environment.
    palette.m_env = {Piece("Road")};
    palette.m_wall = {road};
    EXPECT_EQ(palette.GetByName("Road"), road);
    EXPECT_FALSE(palette.GetByName("Lava"));
    EXPECT_TRUE(log.Contains("Cant find prefab by name <Lava>"));
}

} // namespace
} // namespace qv

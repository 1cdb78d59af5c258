/*
 * Checks how the game world creates its objects by name, reports changed values, describes a scene
 * as XML and lays out its hexagonal grid. The grid tests share a fixture that writes a small file
 * into a temporary folder and loads it, so parsing, cell order and geometry are tested together.
 * Cell centres are relative to the grid, whereas lookups take world positions, from which the
 * grid's own position has to be taken off first.
 */
#include "protocol/world/HexGrid.h"
#include "protocol/world/IScene.h"
#include "protocol/world/ObjectsFactory.h"
#include "protocol/world/Property.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qv::MMO::Common {
namespace {

// The virtual function makes the type polymorphic, which dynamic_cast needs, and lets a Circle be
// destroyed through a pointer to Shape.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};

} // namespace

// The unnamed namespace is closed around this because a specialization has to stand in a namespace
// that encloses its template. It also has to come before the first use of the factory for Shape.
template <>
inline constexpr std::array Utils::kRegisteredClasses<Shape> = {RegInFactoryAttribute<Shape>::Of<Circle>("Circle")};

namespace {

using namespace World;
using testing::ElementsAre;

TEST(ObjectsFactory, MakesOnlyRegisteredClasses) {
    const auto shape = Utils::ObjectsFactory<Shape>::Produce("Circle");
    EXPECT_TRUE(dynamic_cast<Circle*>(shape.get()));
    EXPECT_FALSE(Utils::ObjectsFactory<Shape>::Produce("Square"));
    // Each base class has its own list, so a name registered for Shape is unknown here and gives
    // null, as an unregistered one does.
    EXPECT_FALSE(Utils::ObjectsFactory<ISceneObject>::Produce("Circle"));
}

TEST(ObservedValues, APropertyReportsChangesAndAValueEveryAssignment) {
    std::vector<int> heard;
    SceneObjectTypes::Property<int> hp("hp", 1);
    // The last argument has the listener called at once with the current value, which is the first
    // 1 in the result. Setting 1 again changes nothing and is not reported.
    const ListenerId id = hp.AddListener([&](const std::string&, int value) { heard.push_back(value); }, true);
    hp.SetValue(1);
    hp.SetValue(std::any(2));
    // The any has to hold exactly an int. A double is not converted, and the listener hears
    // nothing of the attempt.
    EXPECT_THROW(hp.SetValue(std::any(2.5)), std::bad_any_cast);
    hp.RemoveListener(id);
    hp.SetValue(3);

    Utils::PropValue<int> value;
    // Without the flag, adding a listener reports nothing; the 0 in the result comes from the
    // assignment below.
    value.AddListener([&](int newValue) { heard.push_back(newValue); });
    value.SetValue(0);
    EXPECT_THAT(heard, ElementsAre(1, 2, 0));
}

TEST(SceneDescription, NamesTheTypeOfEveryProperty) {
    const SceneObjectSerializeWrapper trigger{
        4,
        "Trigger",
        {1, 2.5F, 3},
        {},
        -1,
        true,
        false,
        {{"hp", 5}, {"on", true}, {"bound", Vec3::ONE}, {"objects", std::vector{7}}, {"target", {}}},
        {9}};
    std::string xml = SceneSerializeWrapper{"A&B", 4, {trigger}}.ToXml();
    // Taking out blanks and line breaks makes the test independent of the indentation. It is also
    // why the expected parts have no space between a tag and its attributes.
    std::erase_if(xml, [](char c) { return c == ' ' || c == '\n'; });
    for (const char* part : {
             R"(<name>A&amp;B</name><rulesObjectId>4</rulesObjectId><objects><SceneObjectSerializeWrapper)",
             R"(id="4"type="Trigger"parentId="-1"updatable="true"enabled="false"><posx="1"y="2.5"z="3"/><rot)",
             R"(<properties><SOPropertyWrapper><name>hp</name><valuexsi:type="xsd:int">5</value>)",
             R"(<valuexsi:type="xsd:boolean">true</value>)",
             R"(<valuexsi:type="Vec3"x="1"y="1"z="1"/>)",
             R"(<valuexsi:type="ArrayOfInt"><int>7</int></value>)",
             R"(<valuexsi:type="SceneObjectId"id="-1"/>)",
             R"(</properties><brothers><int>9</int></brothers>)",
         })
        EXPECT_THAT(xml, testing::HasSubstr(part));
    EXPECT_THROW(SceneSerializeWrapper().Save("/no/such/folder/scene.xml"), Failure);
}

class SharedHexGrid : public testing::Test {
protected:
    // Writes four cells whatever size the attributes state, so a test can make the two disagree.
    // The stream is a temporary that closes at the end of its statement, before the grid reads the
    // file.
    void Load(const std::string& attributes, const std::string& root = "GridSerializeWrapper") {
        std::ofstream(file) << "<" << root << " " << attributes << R"(><cells>
            <CellSerializeWrapper t="0" h="0"/><CellSerializeWrapper t="1" h="0.1"/>
            <CellSerializeWrapper t="0" h="2"/><CellSerializeWrapper t="0" h="3"/></cells></)"
                            << root << ">";
        grid.Load(file);
    }
    // Column first, then row, while the file runs along a row: its second cell, with height 0.1,
    // is At(1, 0), and the third, with height 2, is At(0, 1).
    const ICell* At(int column, int row) const { return grid.Cells().at(column).at(row).get(); }

    static constexpr const char* kTwoByTwo = R"(width="2" height="2" radius="1")";
    TemporaryFolder folder;
    std::string file = folder.Path() / "grid.xml";
    Hex::Grid grid{{10, 0, 20}};
};

TEST_F(SharedHexGrid, NeighboursDependOnTheColumnsParity) {
    // Lists the neighbours as pairs of column and row, in the order in which the grid returns
    // them.
    const auto neighbours = [](int x, int y) {
        std::string text;
        for (const Vector& index : Hex::Grid::GetNeighboringCellsIndex(x, y, 3, 3))
            text += fmt::format("{}{} ", index.X, index.Z);
        return text;
    };
    EXPECT_EQ(neighbours(0, 0), "01 10 ");
    // Odd columns sit half a cell further along z, so (1, 1) touches rows 1 and 2 of the columns
    // beside it, whereas (2, 1) touches rows 0 and 1. Indices outside the 3 by 3 grid are left
    // out.
    EXPECT_EQ(neighbours(1, 1), "01 02 10 12 21 22 ");
    EXPECT_EQ(neighbours(2, 1), "10 11 20 22 ");
    EXPECT_EQ(neighbours(1, 2), "02 11 22 ");
}

TEST_F(SharedHexGrid, SavesWhatItLoaded) {
    Load(kTwoByTwo);
    grid.Save(file);
    // Starts from an empty grid, so that what is checked below can come from the saved file alone.
    grid = Hex::Grid();
    grid.Load(file);
    EXPECT_EQ(At(1, 0)->Type(), ECellType::NOT_PASS);
    EXPECT_EQ(At(1, 0)->Center(), Vec3(1.5F, 0.1F, 0.8660253F));
    EXPECT_LT(Vec3::Distance(At(0, 1)->Center(), {0, 2, 1.7320506F}), 1e-5);
    EXPECT_LT(Vec3::Distance(At(1, 1)->Center(), {1.5F, 3, 2.598076F}), 1e-5);
}

// √3/2 is 0.8660253 here, one float step below the battle grid's.
TEST_F(SharedHexGrid, CentresTakeHalfRootThreeAs0_8660253) {
    Load(kTwoByTwo);
    EXPECT_EQ(At(0, 0)->Center(), Vec3(0, 0, 0));
    EXPECT_EQ(At(0, 1)->Center(), Vec3(0, 2, 1.7320506F));
    EXPECT_EQ(At(1, 0)->Center(), Vec3(1.5F, 0.1F, 0.8660253F));
    EXPECT_EQ(At(1, 1)->Center(), Vec3(1.5F, 3, 3 * 0.8660253F));
}

// A column of seven: from the seventh row on, the stepped centre lies a float step or more beyond 2 × 0.8660253 × row.
TEST_F(SharedHexGrid, CentresAreSteppedRowByRow) {
    std::ofstream out(file);
    out << R"(<GridSerializeWrapper width="1" height="7" radius="1"><cells>)";
    for (int row = 0; row < 7; ++row)
        out << R"(<CellSerializeWrapper t="0" h="0"/>)";
    out << "</cells></GridSerializeWrapper>";
    // Closed by hand, since the stream lives to the end of the test and the grid must not read a
    // file that is still partly buffered.
    out.close();
    grid.Load(file);
    EXPECT_EQ(At(0, 5)->Center().z, 8.66025352F);
    EXPECT_EQ(At(0, 6)->Center().z, 10.3923044F);
    EXPECT_NE(At(0, 6)->Center().z, 2 * 0.8660253F * 6);
}

TEST_F(SharedHexGrid, FindsCellsByWorldPosition) {
    Load(kTwoByTwo);
    // Less the grid's position this is (-0.2, -0.2), close to the centre of the first cell. The
    // next point becomes (1.4, 1), next to the centre (1.5, 0.866) of At(1, 0).
    EXPECT_EQ(grid.GetCell({9.8F, 0, 19.8F}), At(0, 0));
    EXPECT_EQ(grid.GetCell({11.4F, 0, 21}), At(1, 0));
    // Positions to either side of the grid, one too large for an integer index and one that is not
    // a number; each has to give null instead of a bad index.
    for (const float x : {8.0F, 13.0F, 1e30F, NAN})
        EXPECT_EQ(grid.GetCell({x, 0, 20}), nullptr) << x;
    EXPECT_EQ(grid.GetDirectedNeighboringCell(*At(0, 0), {1, 0, 0}), At(1, 0));
    const auto isFree = [](const ICell& cell) { return cell.Type() == ECellType::FREE; };
    // At(1, 0) lies nearer to this point, but it is NOT_PASS and the filter rejects it, which
    // leaves the other neighbour.
    EXPECT_EQ(grid.GetNearNeighboringCell({11, 0, 20}, 0, 0, isFree), At(0, 1));
    EXPECT_TRUE(grid.IsNeighboring(*At(0, 0), *At(1, 0)));
    EXPECT_FALSE(grid.IsNeighboring(*At(0, 0), *At(0, 0)));
}

TEST_F(SharedHexGrid, RefusesBadFiles) {
    EXPECT_THROW(grid.Load(file), Failure);
    EXPECT_THROW(Load(kTwoByTwo, "GridXml"), Failure);
    // The sizes are chosen to get past a simple check of the product: -2 * -2 is 4, the number of
    // cells in the file, and 65536 * 65536 wraps to 0 in 32 bits. 3 * 2 asks for more cells than
    // there are.
    for (const char* attributes : {R"(width="-2" height="-2")", R"(width="2000000000" height="0")",
                                   R"(width="65536" height="65536")", R"(width="3" height="2")", R"(width="two")", "<"})
        EXPECT_THROW(Load(attributes), Failure) << attributes;
    // A failed load leaves the grid empty, not half filled.
    EXPECT_EQ(grid.Width(), 0);
}

} // namespace
} // namespace qv::MMO::Common

/*
 * Pins down the arithmetic, ordering and error behaviour of the plain value types that the
 * protocol is built from. There is no fixture: each test makes its own values and compares exact
 * results, including the texts of exceptions where callers or logs depend on them. The dictionary
 * comes before the property set because the set keeps a separate dictionary for each value type,
 * and these can be absent as well as empty.
 */
#include "protocol/values/BoundingBox.h"
#include "protocol/values/ItemCustomProperties.h"
#include "protocol/values/String.h"

#include <gmock/gmock.h>

namespace qv::MMO::Common {
namespace {

TEST(Flt, PackingTruncatesAndKeepsTheSign) {
    // Positive values are scaled by 127 and negative ones by 128, then cut towards zero: 0.5 gives
    // 63.5 and so 63, while -0.5 gives exactly -64. Values beyond the range stop at its end, and
    // NaN becomes 0.
    const std::pair<float, int> cases[] = {{1.0F, 127},   {0.5F, 63},  {0.0F, 0}, {-0.5F, -64},
                                           {-1.0F, -128}, {9e9F, 127}, {NAN, 0}};
    for (const auto& [value, packed] : cases)
        EXPECT_EQ(Mathv::Flt::PackSByte(value), packed) << value;
    EXPECT_EQ(Mathv::Flt::UnPackSByte(127), 1.0F);
    EXPECT_EQ(Mathv::Flt::UnPackSByte(-64), -0.5F);
}

TEST(WireVectors, LengthsAndDistances) {
    // Height is left out: the differences 3 in x and 4 in z give 5, whatever y is.
    EXPECT_EQ(Vec3::Distance2D({0, 5, 0}, {3, -7, 4}), 5);
    // The factor is not limited to 1, so 2 runs past the end: 1 + (3 - 1) * 2 = 5.
    EXPECT_EQ(Vec3::Lerp({1, 0, 0}, {3, 0, 0}, 2), Vec3(5, 0, 0));
    Vec3 vector(0, 0, -4);
    // Changes the vector in place and returns the length it had before.
    EXPECT_EQ(vector.Normalize(), 4);
    EXPECT_EQ(vector, Vec3(0, 0, -1));
    EXPECT_EQ((Vector{1, 1, 1}.GetDistance({4, 5, 1})), 5);
    // Integer division cuts towards zero, so -5 / 2 is -2 and not -3.
    EXPECT_EQ((Vector{3, -5, 7} / 2).ToString(), "MMO.Common.Vector(1,-2,3)");
}

TEST(BoundingBox, BothBoundsAreInside) {
    const auto box = BoundingBox::CreateFromPoints(std::vector<Vector>{{2, 0, 1}, {0, 3, 0}, {1, 1, 4}});
    // The maximum comes first in the initializer. Each bound is taken per axis, so neither has to
    // be one of the points: 2, 3 and 4 come from three different ones.
    EXPECT_EQ(box, (BoundingBox{{2, 3, 4}, {0, 0, 0}}));
    for (const Vector& corner : box.GetCorners3D())
        EXPECT_TRUE(box.Contains(corner));
    // Fixes the order of the corners, not just their set.
    EXPECT_EQ(box.GetCorners3D()[5], (Vector{2, 0, 4}));
    EXPECT_FALSE(box.Contains({1, 4, 1}));
    // The boxes share just the plane x = 2, which still counts as an overlap because the bounds
    // are inclusive. With 3 as the lower bound the result has its minimum above its maximum and is
    // invalid.
    EXPECT_TRUE(box.IntersectWith({{5, 3, 4}, {2, 0, 0}}).IsValid());
    EXPECT_FALSE(box.IntersectWith({{5, 3, 4}, {3, 0, 0}}).IsValid());
    EXPECT_THROW(BoundingBox::CreateFromPoints({}), std::invalid_argument);
}

TEST(Dictionary, KeepsItsOrderAndFindsKeysAtAnySize) {
    Dictionary<int, int> squares;
    // Inserted from 100 downwards, so that the order of insertion cannot be mistaken for a sorted
    // one when begin() is checked.
    for (int key = 100; key > 0; --key)
        squares[key] = key * key;
    for (int key = 1; key <= 100; ++key) {
        EXPECT_EQ(squares.at(key), key * key);
        // Add refuses a key that exists and leaves its value alone, unlike the index operator,
        // which also assigns.
        EXPECT_THROW(squares.Add(key, 0), std::invalid_argument);
    }
    EXPECT_EQ(squares.begin()->first, 100);
    EXPECT_FALSE(squares.Find(0));

    // Names that share their length, their first letter or both, also beyond the keys that are scanned.
    Dictionary<std::string, int> names;
    const std::vector<std::string> keys = {"", "hp", "xp", "hq", "hp.max", "hp.min", "h", "hpx"};
    // Each round appends one more '#', which makes 8 * 5 = 40 different names with many near
    // matches among them.
    for (int round = 0; round < 5; ++round) {
        for (const std::string& key : keys)
            names.Add(key + std::string(round, '#'), round);
    }
    for (const auto& [key, round] : names)
        EXPECT_EQ(names.at(key), round) << key;
    EXPECT_FALSE(names.Find("hr"));
    // Differs from the stored "hp.min####" and "hp.max####" in a single letter, so length and
    // first letter are not enough to rule it out.
    EXPECT_FALSE(names.Find("hp.mix####"));
    EXPECT_THROW(names.Add("hp.min####", 0), std::invalid_argument);

    // A miss names its key, beyond the scanned keys too.
    for (const auto& [lookUp, message] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { squares.at(0); }, "The dictionary has no key 0"},
             {[&] { names.at("hr"); }, "The dictionary has no key \"hr\""},
             {[&] { names.at("hp.mix####"); }, "The dictionary has no key \"hp.mix####\""}}) {
        // Caught by hand because the text is compared. Text keys appear in quotes and numbers
        // without.
        try {
            lookUp();
            ADD_FAILURE() << message;
        } catch (const std::out_of_range& miss) {
            EXPECT_EQ(miss.what(), message);
        }
    }
}

TEST(ItemCustomProperties, ANameIsFoundOnlyUnderItsType) {
    ItemCustomProperties set;
    set.SetInt("hp", 400);
    set.SetInt("hp", 350);
    EXPECT_EQ(set.GetInt("hp", 0), 350);
    EXPECT_EQ(set.GetFloat("hp", -1), -1);
    EXPECT_EQ(set.GetStr("name", "x"), "x");
    EXPECT_EQ(set.GetVec3("v"), Vec3::ZERO);
    EXPECT_EQ(set.ToHashtable().size(), 1U);

    set.SetFloat("hp", 2.5F);
    // The set itself may hold "hp" both as an integer and as a float, but a single table has room
    // for one entry per name.
    EXPECT_THROW(set.ToHashtable(), std::invalid_argument);
    set.m_floats.reset();
    EXPECT_THROW(set.ToHashtable(), std::bad_optional_access);

    // A dictionary that arrived absent is named, so that the log tells bad bytes from a fault of the reader.
    EXPECT_THAT([&] { set.ToHashtable(); },
                testing::ThrowsMessage<std::bad_optional_access>("The property set has no floats"));
    set.m_ints.reset();
    // An absent dictionary throws even though a default was given; the default is for a missing
    // name.
    EXPECT_THAT([&] { set.GetInt("hp", 0); },
                testing::ThrowsMessage<std::bad_optional_access>("The property set has no integers"));
    EXPECT_THAT([&] { set.SetInt("hp", 1); },
                testing::ThrowsMessage<std::bad_optional_access>("The property set has no integers"));
}

TEST(ItemCustomProperties, TablesKeepEveryValuesType) {
    // The byte is spelled out as uint8_t, since a plain 1 would be stored as an int and the round
    // trip would not show whether bytes stay bytes.
    const Hashtable table{{"f", 1.5F},      {"i", 1},          {"s", "a"},  {"p", Vec3::ONE},
                          {"c", Vec4::ONE}, {"b", uint8_t{1}}, {"on", true}};
    EXPECT_TRUE(ItemCustomProperties(table).ToHashtable() == table);

    ItemCustomProperties set;
    const Hashtable unfit{{"i", 1}, {"ids", std::vector{1}}};
    EXPECT_THAT([&] { set.FromHashtable(unfit); },
                testing::ThrowsMessage<std::invalid_argument>("unknown property type! TYPE:ArrayOfInt"));
    // Loading is not all or nothing: the entry read before the unfit one stays in the set.
    EXPECT_EQ(set.GetInt("i", 0), 1);
}

TEST(Digest, IsLowerCaseHexadecimal) {
    // The digest starts with a zero, so the test would also notice a byte written with one digit
    // instead of two.
    EXPECT_EQ(Utils::String::Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace qv::MMO::Common

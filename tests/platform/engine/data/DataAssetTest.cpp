/*
 * Reads JSON into structs and assets with described fields and writes it back, covering the
 * accepted spellings, the defaults and the report on refused values. ReadValue fills an existing
 * object field by field: a bad value leaves its field as it was and adds a problem line, and the
 * read goes on. References between assets are resolved through Resources, so the fixture writes
 * files to a temporary data root and makes its own world current first. WriteValue of an untouched
 * object serves as the picture of the defaults to compare with.
 */
#include <gtest/gtest.h>

#include "TestAssets.hpp"
#include "TestFiles.hpp"
#include "engine/data/Resources.hpp"

namespace engine::test {
namespace {

using nlohmann::json;

// Every field kind in the form a writer produces.
const char* kEveryKind = R"({
  "$type": "EveryKind",
  "flag": true, "count": -42, "big": 9007199254740993, "small": 200,
  "ratio": 0.1, "precise": 0.30000000000000004, "title": "Grey wolf", "kind": "BigCat",
  "measurements": {"scale": 1.25, "offset": [0.5, -1.0, 2.0]},
  "numbers": [3, 1, 2], "switches": [true, false],
  "parts": [{"scale": 2.0, "offset": [0.0, 0.0, 0.0]}, {"scale": 0.75, "offset": [1.0, 2.0, 3.0]}],
  "weights": {"a": 0.5, "b": 1.5}, "perKind": {"Bear": 2, "Wolf": 1}, "byId": {"7": "seven", "-3": "minus"},
  "maybe": null, "triple": [4, 5, 6],
  "v2": [1.5, 2.5], "v3": [0.1, 0.2, 0.3], "v4": [1.0, 2.0, 3.0, 4.0], "cell": [-2, 9],
  "rotation": [0.0, 0.7071068, 0.0, 0.7071068], "tint": [1.0, 0.5, 0.25, 0.8],
  "other": "Tests/Other", "others": ["Tests/Other", null],
  "hidden": 11
})";

// Members are destroyed in reverse order, so the scope lets go of the world before the world ends,
// and the files outlast both.
class DataAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The target that the larger document refers to twice; without it both references would be
    // reported as missing.
    files_.WriteResource("Tests/Other", R"({"value": 17})");
    files_.WriteResource("Tests/EveryKind", kEveryKind);
    Resources::Of(world_).SetDataRoot(files_.Root());
  }
  TempDataDir files_;
  World world_;
  World::Scope scope_{world_};
};

TEST_F(DataAssetTest, EveryFieldKindReadsAndWritesBackTheSameJson) {
  auto asset = Resources::Load<EveryKind>("Tests/EveryKind");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->ResourcePath(), "Tests/EveryKind");
  EXPECT_TRUE(asset->flag);
  EXPECT_EQ(asset->count, -42);
  EXPECT_EQ(asset->big, 9007199254740993LL);  // beyond a double's exact range
  EXPECT_EQ(asset->small, 200);
  EXPECT_FLOAT_EQ(asset->ratio, 0.1f);
  EXPECT_EQ(asset->kind, Kind::BigCat);
  EXPECT_FLOAT_EQ(asset->measurements.offset.y, -1.0f);
  ASSERT_EQ(asset->parts.size(), 2u);
  EXPECT_FLOAT_EQ(asset->parts[1].offset.z, 3.0f);
  EXPECT_EQ(asset->perKind.at(Kind::Bear), 2);
  EXPECT_EQ(asset->byId.at(-3), "minus");
  EXPECT_FALSE(asset->maybe.has_value());
  EXPECT_EQ(asset->cell, glm::ivec2(-2, 9));
  // The list in the file is ordered x, y, z, w, unlike the w-first constructor of glm. 0.7071068
  // in y and w is a quarter turn about y.
  EXPECT_NEAR(asset->rotation.y, 0.7071068f, 1e-7f);
  EXPECT_FLOAT_EQ(asset->rotation.w, 0.7071068f);
  EXPECT_EQ(asset->tint, (Color{1.0f, 0.5f, 0.25f, 0.8f}));
  EXPECT_EQ(asset->Hidden(), 11);

  // References load their target through the same cache.
  auto other = Resources::Load<OtherAsset>("Tests/Other");
  ASSERT_TRUE(other);
  EXPECT_EQ(asset->other.Get(), other.get());
  EXPECT_EQ(asset->other->value, 17);
  ASSERT_EQ(asset->others.size(), 2u);
  EXPECT_EQ(asset->others[0].Get(), other.get());
  // A null in the list stays as an empty reference, so the other entries keep their positions.
  EXPECT_FALSE(asset->others[1]);

  // Comparing parsed documents ignores layout and key order but not digits. The float field must
  // be written as 0.1; widened to a double as it is, it would come out as 0.10000000149 and
  // differ.
  EXPECT_EQ(Resources::ToJson(*asset), json::parse(kEveryKind));
}

TEST_F(DataAssetTest, OtherSpellingsOfVectorsColoursAndEnumsAreAccepted) {
  const json in = json::parse(R"({
    "v3": {"x": 1, "z": 3}, "tint": "#FF800040", "kind": "bear", "count": 12.0, "perKind": {"BIGCAT": 4},
    "rotation": {"w": 1}, "v2": [1, 2]
  })");
  EveryKind a;
  a.v3 = {9.0f, 8.0f, 7.0f};
  EXPECT_TRUE(ReadValue(in, a).Ok());
  EXPECT_EQ(a.v3, glm::vec3(1.0f, 8.0f, 3.0f));  // absent members keep their value
  // The digits are read as red, green, blue, alpha: 80 in hexadecimal is 128 and 40 is 64, each
  // divided by 255.
  EXPECT_NEAR(a.tint.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(a.tint.a, 64.0f / 255.0f, 1e-6f);
  // Enumerator names match whatever their case, both as a value and as a map key.
  EXPECT_EQ(a.kind, Kind::Bear);
  // 12.0 is accepted for an integer because nothing is lost; a value such as 1.5 is refused.
  EXPECT_EQ(a.count, 12);
  EXPECT_EQ(a.perKind.at(Kind::BigCat), 4);
  EXPECT_EQ(a.v2, glm::vec2(1.0f, 2.0f));
}

TEST_F(DataAssetTest, EnumsDeclaredInAClassAreStoredByName) {
  const json in = json::parse(R"({"mode": "Gallop", "speeds": {"Trot": 2.5}})");
  Gait g;
  EXPECT_TRUE(ReadValue(in, g).Ok());
  EXPECT_EQ(g.mode, Gait::Mode::Gallop);
  EXPECT_EQ(EnumName(Gait::Mode::Trot), "Trot");
  // The map keys must also come back as enumerator names, or the result would not equal the input.
  EXPECT_EQ(WriteValue(g), in);
}

TEST_F(DataAssetTest, MissingAndUnknownFieldsKeepDefaultsSilently) {
  EveryKind a;
  // Taken before the read, so that a field changed by either unknown name, the outer or the nested
  // one, would show up below.
  const json defaults = WriteValue(a);
  EXPECT_TRUE(ReadValue(json::parse(R"({"noSuchField": [1, 2], "measurements": {"unknown": 1}})"), a).Ok());
  EXPECT_EQ(WriteValue(a), defaults);
}

// One refused input per row. Each row holds a single bad value, because the test expects exactly
// one problem line from it.
struct WrongKindCase {
  const char* json;
  const char* field;  // as named in the problem line
  // Searched for inside the line, so a row may give just the part of the message that matters.
  const char* problem;
};

TEST_F(DataAssetTest, WrongKindKeepsTheDefaultAndNamesFileFieldAndProblem) {
  // The number rows keep separate failures apart: the text "7" is not converted, 1.5 has a
  // fraction, and 3000000000 is above the 32-bit limit of 2147483647. In the negative row for the
  // 64-bit field, the value is -2^63 - 2048, the first double below the smallest 64-bit integer. A
  // bad member of a nested object is named by its dotted path, as in measurements.scale.
  const WrongKindCase cases[] = {
      {R"({"flag": "yes"})", "flag", "expected a boolean, got a string"},
      {R"({"count": "7"})", "count", "expected an integer, got a string"},
      {R"({"count": 1.5})", "count", "expected an integer, got a fraction"},
      {R"({"count": 3000000000})", "count", "out of range"},
      {R"({"small": 300})", "small", "out of range"},
      {R"({"small": -1})", "small", "out of range"},
      // 2^63 written as a fraction: one past the largest 64-bit integer.
      {R"({"big": 9223372036854775808.0})", "big", "out of range"},
      {R"({"big": -9223372036854777856.0})", "big", "out of range"},
      {R"({"ratio": "fast"})", "ratio", "expected a number"},
      {R"({"title": 5})", "title", "expected a string, got an integer"},
      {R"({"kind": "Lion"})", "kind", "'Lion' is not a known name"},
      {R"({"kind": true})", "kind", "expected an enumerator name"},
      {R"({"measurements": [1]})", "measurements", "expected an object, got a list"},
      {R"({"measurements": {"scale": "big"}})", "measurements.scale", "expected a number"},
      {R"({"numbers": {"a": 1}})", "numbers", "expected a list, got an object"},
      {R"({"weights": [1]})", "weights", "expected an object (a map)"},
      {R"({"perKind": {"Lion": 1}})", "perKind", "key 'Lion' is not a valid key"},
      {R"({"byId": {"x": "y"}})", "byId", "key 'x' is not a valid key"},
      {R"({"triple": [1, 2]})", "triple", "expected 3 elements, got 2"},
      {R"({"v3": [1, 2]})", "v3", "expected a vector"},
      {R"({"v3": [1, "2", 3]})", "v3", "expected a vector"},
      {R"({"cell": [1.5, 2]})", "cell", "expected a vector of integers"},
      {R"({"rotation": "up"})", "rotation", "expected a quaternion"},
      {R"({"tint": "#12345"})", "tint", "'#12345' is not a colour"},
      {R"({"tint": true})", "tint", "expected a colour"},
      {R"({"other": 5})", "other", "expected a resource path, got an integer"},
      {R"({"other": "../../etc/passwd"})", "other", "'../../etc/passwd' is not a resource path"},
      {R"({"other": "/etc/passwd"})", "other", "'/etc/passwd' is not a resource path"},
      {R"({"maybe": "x"})", "maybe", "expected an integer"},
  };
  const json defaults = WriteValue(EveryKind{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EveryKind a;
    const ReadReport report = ReadValue(json::parse(c.json), a, "Tests/Bad.json");
    // Stops the test on a mismatch, since the next line reads the first element.
    ASSERT_EQ(report.problems.size(), 1u);
    const std::string& line = report.problems[0];
    EXPECT_NE(line.find("Tests/Bad.json"), std::string::npos) << line;
    // The quotes are part of the search, so a line about 'measurements.scale' cannot pass for one
    // about 'measurements'.
    EXPECT_NE(line.find(std::string("field '") + c.field + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    EXPECT_EQ(WriteValue(a), defaults) << "the field should have kept its default";
  }
}

TEST_F(DataAssetTest, AReferenceToAMissingAssetIsReportedAndKeepsItsPath) {
  EveryKind a;
  const ReadReport report = ReadValue(json::parse(R"({"other": "Tests/Missing"})"), a, "Tests/R.json");
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("refers to 'Tests/Missing'"), std::string::npos);
  EXPECT_FALSE(a.other);
  // The path survives although nothing could be loaded, so reading and saving again does not erase
  // the reference.
  EXPECT_EQ(WriteValue(a)["other"], "Tests/Missing");
}

TEST_F(DataAssetTest, BadElementsAreDroppedAndTheRestOfTheListArrives) {
  EveryKind a;
  const ReadReport report =
      ReadValue(json::parse(R"({"numbers": [1, "two", 3], "parts": [{"scale": 2}, 7]})"), a, "Tests/L.json");
  // "two" is dropped and the list closes up, so 3 moves from index 2 to index 1.
  EXPECT_EQ(a.numbers, (std::vector<int>{1, 3}));
  ASSERT_EQ(a.parts.size(), 1u);
  EXPECT_FLOAT_EQ(a.parts[0].scale, 2.0f);
  ASSERT_EQ(report.problems.size(), 2u);
  // Problem lines count positions in the input, not in the shortened list, so they point at the
  // right place in the file.
  EXPECT_NE(report.problems[0].find("field 'numbers[1]'"), std::string::npos);
  EXPECT_NE(report.problems[1].find("field 'parts[1]'"), std::string::npos);
}

}  // namespace
}  // namespace engine::test

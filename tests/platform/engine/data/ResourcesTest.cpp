/*
 * Exercises the loader that turns a resource path into a shared asset, using a temporary data root
 * and a current world. The file may name its class in "$type"; the object built from it is cached
 * per world and handed to later callers of the same path. A failed load gives null and is not
 * cached, so a repaired file loads on the next call. Static calls such as Load work on the current
 * world, while Of picks a world explicitly.
 */
#include <gtest/gtest.h>

#include "TestAssets.hpp"
#include "TestFiles.hpp"
#include "engine/data/Resources.hpp"
#include "log/CaptureSink.hpp"

namespace engine::test {
namespace {

// Refers to its own class, which lets two files point at each other.
class CycleAsset : public Asset {
 public:
  AssetRef<CycleAsset> next;
  ENGINE_FIELDS(CycleAsset, next)
};
ENGINE_TYPE(CycleAsset);

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::Of(world_).SetDataRoot(files_.Root()); }
  TempDataDir files_;
  World world_;
  World::Scope scope_{world_};
};

TEST_F(ResourcesTest, LoadedAssetsAreSharedWithinAWorldAndSeparateAcrossWorlds) {
  files_.WriteResource("Configs/A", R"({"value": 1})");
  auto first = Resources::Load<OtherAsset>("Configs/A");
  ASSERT_TRUE(first);
  EXPECT_EQ(Resources::Load<OtherAsset>("Configs/A"), first);

  World other;
  Resources::Of(other).SetDataRoot(files_.Root());
  // This world is not the current one, so the static Load would have answered from the fixture's
  // world instead.
  auto theirs = Resources::Of(other).Get<OtherAsset>("Configs/A");
  ASSERT_TRUE(theirs);
  EXPECT_NE(theirs, first);
  // A loaded asset is shared, so a change to it is seen by each holder in that world; the other
  // world has its own object and still reads 1.
  first->value = 5;
  EXPECT_EQ(theirs->value, 1);
}

TEST_F(ResourcesTest, BadPathsGiveNullAndAFailedLoadIsTriedAgain) {
  {
    logging::Capture capture;
    EXPECT_EQ(Resources::Load<OtherAsset>("Configs/_NonCloud/NetworkConfig"), nullptr);
    EXPECT_TRUE(capture.Contains(logging::Level::Error, "Configs/_NonCloud/NetworkConfig"));
  }
  // The first path is well formed but has no file. The rest are malformed: empty, climbing out
  // with "..", absolute, with an empty or "." segment, with a drive letter, or with a backslash.
  for (const char* path :
       {"Nothing/Here", "", "../Resources/Configs/A", "/abs", "a//b", "a/./b", "C:x", "a\\b"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<OtherAsset>(path), nullptr);
  }
  // The file breaks off in the middle of a value. If the failure were cached, the rewritten file
  // below would still give null.
  files_.WriteResource("Late/Broken", R"({"value": )");
  EXPECT_EQ(Resources::Load<OtherAsset>("Late/Broken"), nullptr);
  EXPECT_FALSE(Resources::Current().IsCached("Late/Broken"));
  files_.WriteResource("Late/Broken", R"({"value": 3})");
  auto fixed = Resources::Load<OtherAsset>("Late/Broken");
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->value, 3);

  // Valid JSON, but an asset file must hold an object at the top.
  files_.WriteResource("Late/List", R"([1, 2])");
  EXPECT_EQ(Resources::Load<OtherAsset>("Late/List"), nullptr);
}

TEST_F(ResourcesTest, AFieldOfTheWrongKindInAFileIsLoggedWithFileAndField) {
  files_.WriteResource("Configs/Bad", R"({"count": "many", "title": "kept"})");
  logging::Capture capture;
  auto asset = Resources::Load<EveryKind>("Configs/Bad");
  ASSERT_TRUE(asset);
  // 7 is the default of the field, kept because the text was refused; the good field beside it
  // still arrives.
  EXPECT_EQ(asset->count, 7);
  EXPECT_EQ(asset->title, "kept");
  EXPECT_TRUE(
      capture.Contains("Resources/Configs/Bad.json: field 'count': expected an integer, got a string"));
}

TEST_F(ResourcesTest, TheFileNamesItsClassAndLoadsThroughABase) {
  files_.WriteResource("Poly/Derived", R"({"$type": "DerivedAsset", "value": 2, "extra": "x"})");
  files_.WriteResource("Poly/Unknown", R"({"$type": "NoSuchClass"})");
  // Asked for as the base class but built as the class named in the file, which the cast below
  // confirms.
  auto base = Resources::Load<OtherAsset>("Poly/Derived");
  ASSERT_TRUE(base);
  auto* derived = dynamic_cast<DerivedAsset*>(base.get());
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->value, 2);
  EXPECT_EQ(derived->extra, "x");
  // Writing through a base reference must still give the derived class name and its extra field,
  // or saving would lose data.
  EXPECT_EQ(Resources::ToJson(*base),
            nlohmann::json::parse(R"({"$type": "DerivedAsset", "value": 2, "extra": "x"})"));
  // Another class for the same path, or a class nobody registered, is null.
  EXPECT_EQ(Resources::Load<EveryKind>("Poly/Derived"), nullptr);
  EXPECT_EQ(Resources::Load<OtherAsset>("Poly/Unknown"), nullptr);
}

TEST_F(ResourcesTest, ACopyIsAnIndependentWorkingCopyThatSharesReferences) {
  files_.WriteResource("Tests/Other", R"({"value": 17})");
  files_.WriteResource("Tests/Src",
                       R"({"measurements": {"scale": 2}, "numbers": [1], "other": "Tests/Other"})");
  auto source = Resources::Load<EveryKind>("Tests/Src");
  ASSERT_TRUE(source);
  auto copy = Resources::Copy(*source);
  ASSERT_TRUE(copy);
  // Nested values and lists are duplicated, so these changes must not reach the source, while a
  // reference in the copy still points to the same loaded target.
  copy->measurements.scale = 9.0f;
  copy->numbers.push_back(2);
  EXPECT_FLOAT_EQ(source->measurements.scale, 2.0f);
  EXPECT_EQ(source->numbers.size(), 1u);
  EXPECT_EQ(copy->other.Get(), source->other.Get());
  // Making a copy does not replace the cached asset under its path.
  EXPECT_EQ(Resources::Load<EveryKind>("Tests/Src"), source);

  // Through a base pointer the copy keeps the derived class.
  files_.WriteResource("Poly/D", R"({"$type": "DerivedAsset", "extra": "y"})");
  auto base = Resources::Load<OtherAsset>("Poly/D");
  auto baseCopy = Resources::Copy(*base);
  // Stops the test if the class was lost, because the static_cast below would then be invalid.
  ASSERT_NE(dynamic_cast<DerivedAsset*>(baseCopy.get()), nullptr);
  EXPECT_EQ(static_cast<DerivedAsset&>(*baseCopy).extra, "y");
}

TEST_F(ResourcesTest, LoadAllGivesEveryAssetOfTheTypeUnderAFolderInPathOrder) {
  files_.WriteResource("Npc/b", R"({"value": 2})");
  files_.WriteResource("Npc/a", R"({"value": 1})");
  files_.WriteResource("Npc/Deep/c", R"({"$type": "DerivedAsset", "value": 3})");
  // This asset and the next are in the folder but have unrelated classes, and the text file is no
  // asset at all, so the result must leave them out. The derived asset counts, since it is also an
  // OtherAsset.
  files_.WriteResource("Npc/t", R"({"$type": "Template", "name": "T"})");
  files_.WriteResource("Npc/e", R"({"$type": "EveryKind"})");
  files_.Write("Resources/Npc/notes.txt", "not json");
  files_.WriteResource("Other/z", R"({"value": 9})");
  std::vector<int> values;
  std::vector<std::string> paths;
  for (const auto& a : Resources::LoadAll<OtherAsset>("Npc")) {
    values.push_back(a->value);
    paths.push_back(a->ResourcePath());
  }
  // Paths are ordered by character code, where "D" (68) comes before "a" (97), so the one in the
  // subfolder is first.
  EXPECT_EQ(paths, (std::vector<std::string>{"Npc/Deep/c", "Npc/a", "Npc/b"}));
  EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(Resources::LoadAll<OtherAsset>("Missing").empty());
  // Loaded through LoadAll means cached for Load.
  EXPECT_TRUE(Resources::Current().IsCached("Npc/a"));
}

TEST_F(ResourcesTest, AssetsReferringToEachOtherInACycleLoadOnce) {
  files_.WriteResource("Cycle/A", R"({"next": "Cycle/B"})");
  files_.WriteResource("Cycle/B", R"({"next": "Cycle/A"})");
  auto a = Resources::Load<CycleAsset>("Cycle/A");
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->next);
  // Loading the first file leads to the second and back again. Unless the first asset can be found
  // before its own references are resolved, this would recurse without end or produce a second
  // object.
  EXPECT_EQ(a->next->next.Get(), a.get());
}

TEST_F(ResourcesTest, TextResourcesAreReadAsTheyAre) {
  files_.Write("Resources/Localization/Localization.csv", "key,en\nhello,Hello\n");
  // The path is given without an extension although the file ends in .csv.
  auto text = Resources::Load<TextAsset>("Localization/Localization");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "key,en\nhello,Hello\n");
}

TEST_F(ResourcesTest, TheDataRootComesFromTheEnvironmentWhenSet) {
  ::setenv("ORV_DATA", files_.Root().c_str(), 1);
  // The variable is looked up on each call; a remembered value would make the check after unsetenv
  // fail. Removing it also keeps the change from reaching later tests in this process.
  EXPECT_EQ(Resources::DefaultDataRoot(), files_.Root());
  ::unsetenv("ORV_DATA");
  EXPECT_EQ(Resources::DefaultDataRoot(), std::filesystem::path(ORV_DATA_DIR));
}

}  // namespace
}  // namespace engine::test

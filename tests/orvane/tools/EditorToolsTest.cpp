/*
 * Checks the helpers that the parser generator builds on: the steps that write a key object, path
 * trimming, the editable value list, and the writing of generated files. The key builder and list
 * tests work in memory. The file tests share a fixture that gives each test an empty folder of its
 * own and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"
#include "orvane/common/core/EditorEnum.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"
#include "orvane/tools/EditorPaths.hpp"
#include "orvane/tools/JsonKeyBuilder.hpp"

namespace orvane::tools {
namespace {

namespace fs = std::filesystem;

TEST(JsonKeyBuilder, StepsOfTheKeyObject) {
  JsonKeyBuilder builder("Packages", 2);
  EXPECT_EQ(builder.GetNesting(), 2);
  EXPECT_EQ(builder.GetKeyFields(),
            (std::vector<std::string>{"writer.MemberName(\"Key\");", "writer.ObjectStart();"}));

  // Without a path a key field costs two steps, the member name and its value, so the value lands
  // at index 3 after the two opening steps.
  builder.addKey("Id", "element.Id", nullptr);
  EXPECT_EQ(builder.GetKeyFields().size(), 2u + 2u);
  EXPECT_EQ(builder.GetKeyFields()[3], "WriteKeyValue(writer, element.Id);");

  const std::vector<std::string> path = {"Currency", "Kind"};
  builder.addKey("Name", "element.Currency.Kind.Name", &path);
  // Each path part adds three steps (name, start, end) and the field itself two: 4 + 3 * 2 + 2 =
  // 12. The ends come after the value, one for each object opened.
  EXPECT_EQ(builder.GetKeyFields().size(), 4u + 3u * path.size() + 2u);
  const std::vector<std::string> nested(builder.GetKeyFields().begin() + 4, builder.GetKeyFields().end());
  EXPECT_EQ(nested, (std::vector<std::string>{"writer.MemberName(\"Currency\");", "writer.ObjectStart();",
                                              "writer.MemberName(\"Kind\");", "writer.ObjectStart();",
                                              "writer.MemberName(\"Name\");",
                                              "WriteKeyValue(writer, element.Currency.Kind.Name);",
                                              "writer.ObjectEnd();", "writer.ObjectEnd();"}));

  JsonKeyBuilder closed("List", 0);
  closed.closeKey();
  EXPECT_EQ(closed.GetKeyFields().size(), 3u);
  EXPECT_EQ(closed.GetKeyFields().back(), "writer.ObjectEnd();");
}

// Just the last extension goes, and a dot counts only inside the last path part and not as its
// first character. So v1.2 in a folder name and .hidden stay whole.
TEST(EditorPaths, StripExtension) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Assets/Configs/AdsConfig.asset", "Assets/Configs/AdsConfig"},
      {"Assets/v1.2/AdsConfig", "Assets/v1.2/AdsConfig"},
      {"archive.tar.gz", "archive.tar"},
      {"Assets/.hidden", "Assets/.hidden"},
      {"NoExtension", "NoExtension"},
      {"", ""},
  };
  for (const auto& [path, stripped] : cases) EXPECT_EQ(EditorPaths::StripExtension(path), stripped) << path;
}

TEST(EditorEnum, ClearReplacesTheListAndAddKeepsDuplicates) {
  common::EditorEnum list;
  list.AddValue("Fox");
  list.AddValue("Fox");
  EXPECT_EQ(list.GetValues(), (std::vector<std::string>{"Fox", "Fox"}));
  // This is a copy, so clearing the list must leave its two entries alone.
  const std::vector<std::string> before = list.GetValues();
  list.ClearValues();
  EXPECT_EQ(before.size(), 2u);
  EXPECT_TRUE(list.GetValues().empty());
}

class ParserFileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests of this fixture do not share files. Clearing it
    // first drops what an interrupted earlier run left behind.
    root_ =
        fs::temp_directory_path() /
        ("orv_parser_write_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(ParserFileWrite, EnsureFolder) {
  const fs::path nested = root_ / "a" / "b" / "Parser.cpp";
  EXPECT_TRUE(CloudParserDataFileWrite::EnsureFolder(nested).Ok());
  EXPECT_TRUE(fs::is_directory(root_ / "a" / "b"));
  EXPECT_FALSE(fs::exists(nested));

  const fs::path marker = root_ / "a" / "b" / "kept.txt";
  ASSERT_TRUE(engine::Files::WriteAtomically(marker, "kept").Ok());
  EXPECT_TRUE(CloudParserDataFileWrite::EnsureFolder(nested).Ok());  // an existing folder stays as it is
  EXPECT_TRUE(fs::exists(marker));

  // The working folder belongs to the whole process, so it is put back before the checks go on and
  // before TearDown removes root_.
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  EXPECT_TRUE(CloudParserDataFileWrite::EnsureFolder("Parser.cpp").Ok());  // no directory part: nothing made
  fs::current_path(before);
  // The one entry is the folder a from the first step.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(ParserFileWrite, WritesLinesAndReplacesTheFile) {
  const fs::path file = root_ / "out" / "CloudDataParserGenerated.cpp";
  ASSERT_TRUE(CloudParserDataFileWrite::WriteLines(file, {"first", "second"}).Ok());
  // The second write must replace the text: appending would leave four lines. The first one also
  // had to make the out folder.
  ASSERT_TRUE(CloudParserDataFileWrite::WriteLines(file, {"first", "second"}).Ok());
  EXPECT_EQ(engine::Files::ReadAll(file).text, "first\nsecond\n");
  ASSERT_TRUE(CloudParserDataFileWrite::WriteLines(file, {}).Ok());
  EXPECT_EQ(engine::Files::ReadAll(file).text, "");
}

TEST_F(ParserFileWrite, AFailedWriteKeepsTheOldFile) {
  const fs::path file = root_ / "CloudDataParserGenerated.cpp";
  ASSERT_TRUE(CloudParserDataFileWrite::WriteLines(file, {"old parser"}).Ok());
  // The file beside it that the write goes through cannot be made.
  fs::path blocked = file;
  // This appends to the whole file name, giving CloudDataParserGenerated.cpp.tmp. A folder with
  // something in it stands there, so no file can be opened under that name.
  blocked += ".tmp";
  fs::create_directories(blocked / "occupied");

  const engine::FileStatus status = CloudParserDataFileWrite::WriteLines(file, {"new", "parser"});
  EXPECT_FALSE(status.Ok());
  EXPECT_EQ(engine::Files::ReadAll(file).text, "old parser\n");
}

}  // namespace
}  // namespace orvane::tools

/*
 * Feeds class descriptions to a generator that emits C++ lines for reading and writing cloud
 * documents, then inspects those lines as text; the generated code is not compiled here. AddClass
 * registers the descriptions, ReadFields turns the chosen documents into line lists, and
 * CreateClass writes the result to disk if the run had no problem. Lists come in two kinds:
 * replaced ones are taken whole, while merging ones match their elements by key fields. Many
 * checks rely on the exact distance between generated lines, so a line added to the generator's
 * output can move them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/tools/CloudDataParserGenerator.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"

namespace orvane::tools {
namespace {

namespace fs = std::filesystem;
using common::ObjectSetter;
using Lines = std::vector<std::string>;

// Describes a field that is neither a list nor replaced; key marks it as part of an element's
// identity.
ObjectSetter Plain(std::string type, std::string name, bool key = false) {
  return ObjectSetter(std::move(type), std::move(name), key, false, false);
}
// With replaced set, the list read from a document takes the place of the old one. Without it,
// elements are merged by key, so the element class needs a key, either its own or one in a nested
// object.
ObjectSetter List(const std::string& element, std::string name, bool replaced) {
  return ObjectSetter("List<" + element + ">", std::move(name), false, true, replaced);
}
// Sets the same flags as an unkeyed Plain. What makes the field nested is that its type names a
// class registered with AddClass.
ObjectSetter Nested(std::string type, std::string name) {
  return ObjectSetter(std::move(type), std::move(name), false, false, false);
}

// Drops the indentation so that checks do not depend on nesting depth; a line of nothing but
// spaces becomes empty.
std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// Index of the first line (from `from`) holding `fragment`, or -1.
long Find(const Lines& lines, const std::string& fragment, long from = 0) {
  // The result can be -1, so callers that index with it assert that it is not negative first.
  for (long i = from; i < static_cast<long>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)].find(fragment) != std::string::npos) return i;
  return -1;
}

// Registers a small set of classes, each shaped for one situation, and gives every test its own
// generator and log capture.
class Generator : public ::testing::Test {
 protected:
  Generator() {
    generator_.AddClass("Holder", {List("Int32", "Ints", true), Plain("Int32", "Id", true)});
    generator_.AddClass("Currency", {Plain("String", "CurrencyName", true), Plain("Int32", "Value")});
    generator_.AddClass("CurrencyPackage", {Nested("Currency", "Source"), Nested("Currency", "Result"),
                                            Plain("Single", "Ratio")});
    generator_.AddClass("Wallet", {List("CurrencyPackage", "Packages", false)});
    // Item has two keys with a plain field between them and a merging list inside, which covers
    // key order and nested lists. It names SubItem before that class is added, so registration
    // need not follow nesting order.
    generator_.AddClass("Item", {Plain("Int32", "A", true), Plain("String", "Note"),
                                 Plain("String", "B", true), List("SubItem", "Children", false)});
    generator_.AddClass("SubItem", {Plain("String", "Name", true)});
    generator_.AddClass("TwoKeys", {List("Item", "Items", false)});
    generator_.AddClass("Side", {List("Item", "Items", false)});
    generator_.AddClass("Twins", {Nested("Side", "Left"), Nested("Side", "Right")});
    // Code is a key, but no list surrounds it, so there are no elements that it could tell apart.
    generator_.AddClass("LooseInner", {Plain("String", "Code", true)});
    generator_.AddClass("Loose", {Plain("Int32", "Id", true), Nested("LooseInner", "Inner")});
    generator_.AddClass("WithArray", {ObjectSetter("Thing[]", "Things", false, true, false)});
    generator_.AddClass("Thing", {Plain("Int32", "Size")});
    // Thing has no key, so a merging list of it cannot match its elements and must make the run
    // fail.
    generator_.AddClass("Unkeyed", {List("Thing", "Things", false)});
  }
  // A save-only run over one class.
  void RunSave(const std::string& className) {
    // saveOnly stays set on the generator afterwards, so later runs in the same test are save-only
    // too.
    generator_.saveOnly = true;
    generator_.GameSave = {"PlayerSave", className};
    generator_.ReadFields();
  }

  CloudDataParserGenerator generator_;
  logging::Capture log_;
};

TEST_F(Generator, ReplacedInt32ListIsBuiltAsideAndTakenWhole) {
  std::vector<ObjectSetter> tree;
  generator_.ReadProperties("Holder", tree);
  ASSERT_EQ(tree.size(), 2u);
  // The list wrapper is removed from the type: "List<Int32>" is stored as "Int32" with the list
  // flag set. Its single child has the type "ListElement" and carries the element type as its
  // name.
  EXPECT_EQ(tree[0], ([] {
              ObjectSetter list("Int32", "Ints", false, true, true);
              list.hierarchy.emplace_back("ListElement", "Int32", false, false, false);
              return list;
            }()));

  RunSave("Holder");
  ASSERT_TRUE(generator_.Ok());
  const Lines& read = generator_.generatedReadLines;
  // The list is read into items1, and root.Ints is assigned only if PlainList succeeds, so a
  // failed read leaves the old list untouched. The assignment must follow the declaration
  // directly.
  const long aside = Find(read, "std::decay_t<decltype(root.Ints)> items1;");
  ASSERT_GE(aside, 0);
  EXPECT_EQ(Find(read,
                 "if (common::parser_steps::PlainList(reader, \"Ints\", list1, items1)) root.Ints = "
                 "std::move(items1);"),
            aside + 1);
  EXPECT_FALSE(log_.Contains("Key Identifier"));  // a key of the document object itself is plain
}

TEST_F(Generator, KeysAreComparedInFieldOrderThenTheMarkerComment) {
  RunSave("TwoKeys");
  ASSERT_TRUE(generator_.Ok());
  const Lines& read = generator_.generatedReadLines;
  const long loop = Find(read, "for (auto& item1 : root.Items) {");
  ASSERT_GE(loop, 0);
  EXPECT_NE(
      read[static_cast<std::size_t>(loop + 1)].find("KeyEquals(reader, item1.A, node1, {\"Key\", \"A\"}"),
      std::string::npos);
  // The check of the first key starts at loop + 1 and takes six lines, which puts the second at
  // loop + 7. The match is recorded five lines further on, after both keys have been compared;
  // setting it earlier would accept an element that agrees in A alone.
  const long second = Find(read, "KeyEquals(reader, item1.B, node1, {\"Key\", \"B\"}", loop);
  ASSERT_EQ(second, loop + 7);
  EXPECT_EQ(Trimmed(read[static_cast<std::size_t>(second + 5)]), "found1 = true;");
  EXPECT_TRUE(
      Trimmed(read[static_cast<std::size_t>(second + 6)]).starts_with("// [ADD KEY HERE]PlayerSaveItems0"));

  // The writer puts the key object, both keys inside, first in each element.
  const Lines& write = generator_.finalSaveWriteLines;
  const long element = Find(write, "for (auto&& item1 : root.Items) {");
  ASSERT_GE(element, 0);
  // Note stands between A and B in the class but is no key, so it must not appear before the key
  // object is closed.
  const Lines expected = {"writer.ObjectStart();",           "writer.MemberName(\"Key\");",
                          "writer.ObjectStart();",           "writer.MemberName(\"A\");",
                          "WriteKeyValue(writer, item1.A);", "writer.MemberName(\"B\");",
                          "WriteKeyValue(writer, item1.B);", "writer.ObjectEnd();"};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Trimmed(write[static_cast<std::size_t>(element) + 1 + i]), expected[i]);
}

TEST_F(Generator, KeysInNestedObjectsSitUnderTheirEnclosingNames) {
  // CurrencyPackage has no key of its own; its identity comes from the Currency objects nested in
  // it. Both hold a field named CurrencyName, so without the enclosing names Source and Result the
  // two keys would collide.
  RunSave("Wallet");
  ASSERT_TRUE(generator_.Ok());
  EXPECT_GE(
      Find(generator_.generatedReadLines,
           "KeyEquals(reader, item1.Source.CurrencyName, node1, {\"Key\", \"Source\", \"CurrencyName\"}"),
      0);
  EXPECT_GE(
      Find(generator_.generatedReadLines,
           "KeyEquals(reader, item1.Result.CurrencyName, node1, {\"Key\", \"Result\", \"CurrencyName\"}"),
      0);
  const Lines& write = generator_.finalSaveWriteLines;
  const long key = Find(write, "writer.MemberName(\"Key\");");
  ASSERT_GE(key, 0);
  // The nested object is opened and closed again inside the key object, so Source ends before
  // Result can begin.
  const Lines expected = {"writer.ObjectStart();",
                          "writer.MemberName(\"Source\");",
                          "writer.ObjectStart();",
                          "writer.MemberName(\"CurrencyName\");",
                          "WriteKeyValue(writer, item1.Source.CurrencyName);",
                          "writer.ObjectEnd();"};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Trimmed(write[static_cast<std::size_t>(key) + 1 + i]), expected[i]);
}

// The element created when nothing matched reads exactly what a matched one
// reads, nested lists included, and no marker survives the run.
TEST_F(Generator, NewElementBranchCopiesTheMatchedBranchAndLeavesNoMarker) {
  RunSave("TwoKeys");
  ASSERT_TRUE(generator_.Ok());
  const Lines& read = generator_.generatedReadLines;
  // A generated line that starts with "[" is a marker that was not replaced.
  for (const std::string& line : read) {
    EXPECT_FALSE(Trimmed(line).starts_with("[")) << line;
  }
  // Returns the lines strictly between the two comments. The end is searched from the start
  // onwards, so an earlier block's end cannot be picked up.
  const auto branch = [&](const std::string& startComment, const std::string& endComment) {
    const long start = Find(read, startComment);
    const long end = Find(read, endComment, start);
    return Lines(read.begin() + start + 1, read.begin() + end);
  };
  // The outer block: matched steps, then the new element's copy after its declaration.
  const Lines matched = branch("// read block 0 start", "// read block 0 end");
  const long declared = Find(read, "std::decay_t<decltype(root.Items)>::value_type item1{};");
  ASSERT_GE(declared, 0);
  // Takes exactly as many lines as the matched block has. If the copy were shorter or longer,
  // either the comparison or the push_back expected right after it would fail.
  const Lines copied(read.begin() + declared + 1,
                     read.begin() + declared + 1 + static_cast<long>(matched.size()));
  EXPECT_EQ(copied, matched);
  EXPECT_EQ(Trimmed(read[static_cast<std::size_t>(declared) + 1 + matched.size()]),
            "root.Items.push_back(std::move(item1));");
  // The nested list's own new-element branch is inside the copy.
  EXPECT_GE(Find(Lines(copied), "std::decay_t<decltype(item1.Children)>::value_type item2{};"), 0);
}

TEST_F(Generator, TwoRunsGiveTheSameLinesAndSaveOnlyLeavesTheOtherSections) {
  // All three kinds of document are filled, so each output section has content that a second run
  // could duplicate.
  generator_.ConfigData = {{"Configs/Holder", "Holder"}, {"Configs/Wallet", "Wallet"}};
  generator_.ABTestData = {{"Tests/TwoKeys", "TwoKeys"}};
  generator_.GameSave = {"PlayerSave", "Twins"};
  // Returns copies of all seven line lists, so the snapshot in first does not change when the
  // generator runs again.
  const auto all = [&] {
    return std::vector<Lines>{generator_.finalConfigWriteLines, generator_.finalABTestWriteLines,
                              generator_.finalSaveWriteLines,   generator_.readConfigObjectLines,
                              generator_.readABTestObjectLines, generator_.readSaveObjectLines,
                              generator_.generatedReadLines};
  };
  generator_.ReadFields();
  ASSERT_TRUE(generator_.Ok());
  const std::vector<Lines> first = all();
  // Running again on the same generator must replace the lines, not append to them.
  generator_.ReadFields();
  EXPECT_EQ(all(), first);
  // Wallet is the second configuration, and its reader function carries the number 1.
  EXPECT_GE(Find(generator_.readConfigObjectLines, "ReadWallet1(document.Find(\"Configs/Wallet\"), reader);"),
            0);

  // The configuration and A/B test data are still set, so empty sections show that saveOnly skips
  // them and that lines of the previous run are cleared.
  generator_.saveOnly = true;
  generator_.ReadFields();
  EXPECT_TRUE(generator_.finalConfigWriteLines.empty());
  EXPECT_TRUE(generator_.finalABTestWriteLines.empty());
  EXPECT_TRUE(generator_.readConfigObjectLines.empty());
  EXPECT_TRUE(generator_.readABTestObjectLines.empty());
  EXPECT_FALSE(generator_.finalSaveWriteLines.empty());
}

// Two merging lists of one name at one depth each compare their own keys.
TEST_F(Generator, ListsOfOneNameAtOneDepthKeepTheirOwnKeys) {
  RunSave("Twins");
  ASSERT_TRUE(generator_.Ok());
  const Lines& read = generator_.generatedReadLines;
  for (const std::string side : {"Left", "Right"}) {
    // The number in item2 counts nested objects as well as lists: root.Items gives item1, while a
    // list one object down, such as root.Left.Items, gives item2. Left and Right therefore use the
    // same variable names, and the paths in the loop headers tell them apart.
    const long loop = Find(read, "for (auto& item2 : root." + side + ".Items) {");
    ASSERT_GE(loop, 0) << side;
    EXPECT_NE(read[static_cast<std::size_t>(loop + 1)].find("KeyEquals(reader, item2.A, node2"),
              std::string::npos)
        << side;
  }
}

TEST_F(Generator, KeyOutsideAnyListIsReadAsPlainAndLogged) {
  // Such a key is logged as an error, yet the run stays Ok and Inner.Code is read like an ordinary
  // field.
  RunSave("Loose");
  ASSERT_TRUE(generator_.Ok());
  EXPECT_TRUE(log_.Contains(logging::Level::Error,
                            "Key Identifier [path:root.Inner,keyIdentifier:,JSONHierarchy:Code] EMPTY!"));
  EXPECT_EQ(log_.Count("Key Identifier"), 1u);  // the document object's own key writes nothing
  EXPECT_GE(Find(generator_.generatedReadLines, "std::move(*text), root.Inner.Code);"), 0);
  // With no list there is nothing to match, so no key comparison may be generated at all.
  EXPECT_EQ(Find(generator_.generatedReadLines, "KeyEquals"), -1);
}

TEST_F(Generator, ArrayIsReportedEachTimeItsClassIsInspected) {
  std::vector<ObjectSetter> tree;
  // ReadProperties appends to the tree it is given, so two calls leave two entries, and the
  // message is counted twice.
  generator_.ReadProperties("WithArray", tree);
  generator_.ReadProperties("WithArray", tree);
  EXPECT_EQ(log_.Count("property is array! Use Lists instead of arrays!"), 2u);
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_TRUE(tree[0].isListOrArray);
  // "Thing[]" is reduced to its element type just as a list is, and the fields of Thing become its
  // children.
  EXPECT_EQ(tree[0].type, "Thing");
  EXPECT_EQ(tree[0].hierarchy, (std::vector<ObjectSetter>{Plain("Int32", "Size")}));
  // An array can be described but not emitted, so the failure shows up in a full run and not in
  // ReadProperties.
  RunSave("WithArray");
  EXPECT_FALSE(generator_.Ok());  // an array is not emitted

  generator_.AddClass("Loop", {Nested("Loop", "Self")});
  RunSave("Loop");  // a class holding itself stops the run instead of recursing
  EXPECT_FALSE(generator_.Ok());
}

// Gives each test a directory named after it and removes that before and after. The removal in
// SetUp clears what an interrupted run may have left behind.
class GeneratorFiles : public Generator {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("orv_generator_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    // The trailing slash is needed because Parser() appends the file name by plain concatenation.
    generator_.GeneratedScriptPath = (root_ / "Generated").string() + "/";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Parser() const { return generator_.GeneratedScriptPath + "CloudDataParserGenerated.hpp"; }
  fs::path root_;
};

// A run that stopped on a problem never replaces a good parser.
TEST_F(GeneratorFiles, AFailedRunWritesNothing) {
  generator_.ConfigData = {{"Configs/Holder", "Holder"}};
  generator_.GameSave = {"PlayerSave", "Holder"};
  generator_.ReadFields();
  ASSERT_TRUE(generator_.CreateClass(false).Ok());
  const std::string good = engine::Files::ReadAll(Parser()).text;

  // The second entry names no class; the 1 in the logged message is its index in ConfigData.
  generator_.ConfigData.push_back({"Configs/Missing", ""});
  generator_.ReadFields();
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Read Config error: 1"));
  EXPECT_FALSE(generator_.Ok());
  EXPECT_FALSE(generator_.CreateClass(false).Ok());
  EXPECT_EQ(engine::Files::ReadAll(Parser()).text, good);

  generator_.ConfigData = {{"Configs/Unkeyed", "Unkeyed"}};  // a merging list without a key
  generator_.ReadFields();
  EXPECT_FALSE(generator_.Ok());
  // The first error is already about the key, so the problem of the preceding run with the empty
  // class name is no longer in the list.
  EXPECT_NE(generator_.Errors().front().find("has no key property"), std::string::npos);
  EXPECT_FALSE(generator_.CreateClass(false).Ok());
  EXPECT_EQ(engine::Files::ReadAll(Parser()).text, good);
}

// The full parser file: the look-ups by object key come first in the class,
// then the default save, the exports and the imports, then the reader lines;
// its entry lines and its parse failure read as the game's reader writes them.
TEST(FullParserFile, KeepsItsOrderOfPartsAndTheReadersLogTexts) {
  // The line lists are passed as A/B test, configuration and save for writing, then in the same
  // order for reading, with the reader lines last. Each holds one recognisable comment in place of
  // generated code.
  const Lines text = CloudParserDataFileWrite::FullParserText(
      "CloudDataParserGenerated", {}, {"    // ab write"}, {"    // config write"}, {"    // save write"},
      {"    // ab read"}, {"    // config read"}, {"    // save read"}, {"  // reader lines"});
  const long lookups = Find(text, "static engine::Asset* FindABTestObjectWithKey");
  const long configLookup = Find(text, "static engine::Asset* FindConfigObjectWithKey");
  const long defaults = Find(text, "void CreateDefaultPlayerSave()");
  const long exportAB = Find(text, "std::string ExportABTestConfig()");
  const long exportSave = Find(text, "std::string ExportPlayerData()");
  const long importAB = Find(text, "ImportABTestConfig(std::string_view");
  const long importSave = Find(text, "ImportPlayerData(const text::Json&");
  const long reader = Find(text, "// reader lines");
  ASSERT_GT(Find(text, "class CloudDataParserGenerated : public common::ParserBase {"), 0);
  // Find gives -1 for a part that is absent, which is less than the index before it, so the chain
  // also proves that each part exists.
  EXPECT_LT(Find(text, "class CloudDataParserGenerated"), lookups);
  EXPECT_LT(lookups, configLookup);
  EXPECT_LT(configLookup, defaults);
  EXPECT_LT(defaults, exportAB);
  EXPECT_LT(exportAB, exportSave);
  EXPECT_LT(exportSave, importAB);
  EXPECT_LT(importAB, importSave);
  EXPECT_LT(importSave, reader);

  for (const char* line : {"logging::Info(\"cloud\", \" WRITE ABTESTS \");",
                           "logging::Info(\"cloud\", \" READ ABTESTS [With Mapper] \");",
                           "logging::Info(\"cloud\", \" READ ABTEST [Without Mapper] \");",
                           "logging::Info(\"cloud\", \" READ CONFIG [Without Mapper] \");",
                           "logging::Error(\"cloud\", \"Invalid json: {}\", documentText);"})
    EXPECT_GE(Find(text, line), 0) << line;
  // The entry line for writing uses the plural ABTESTS, so the singular form must not occur.
  EXPECT_EQ(Find(text, " WRITE ABTEST \""), -1);
  EXPECT_EQ(Find(text, "no JSON"), -1);
}

TEST_F(GeneratorFiles, FilesAreNamedAfterTheirParsers) {
  generator_.GameSave = {"PlayerSave", "Holder"};
  generator_.ReadFields();
  ASSERT_TRUE(generator_.CreateClass(false).Ok());
  const std::string first = engine::Files::ReadAll(Parser()).text;
  // Writing twice from one run overwrites the file with identical text.
  ASSERT_TRUE(generator_.CreateClass(false).Ok());
  EXPECT_EQ(engine::Files::ReadAll(Parser()).text, first);
  EXPECT_NE(first.find("class CloudDataParserGenerated : public common::ParserBase {"), std::string::npos);

  // The last part of the path names both results: "Shop" gives the file ShopParser.hpp and the
  // class ShopParser. The Configs directory is not created by the test, so the tool has to make
  // it.
  generator_.CustomDataObject = {(root_ / "Configs" / "Shop").string(), "Holder"};
  generator_.ReadCustomObject();
  ASSERT_TRUE(generator_.CreateClass(true).Ok());
  const engine::FileText custom = engine::Files::ReadAll(root_ / "Configs" / "ShopParser.hpp");
  ASSERT_TRUE(custom.Ok()) << custom.error;
  EXPECT_NE(custom.text.find("class ShopParser : public engine::Component {"), std::string::npos);
  EXPECT_NE(custom.text.find("\"CustomObject\""), std::string::npos);

  // With the directory gone, the dummy has to create it again. It takes the path of the real
  // parser, and its export returns an empty string.
  fs::remove_all(generator_.GeneratedScriptPath);
  EXPECT_EQ(generator_.CreateGeneratedDummyFile(), Parser());
  EXPECT_NE(
      engine::Files::ReadAll(Parser()).text.find("std::string ExportPlayerData() override { return {}; }"),
      std::string::npos);
}

}  // namespace
}  // namespace orvane::tools

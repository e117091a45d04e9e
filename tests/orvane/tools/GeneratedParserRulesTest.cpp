/*
 * Pins down how the generated parser writes and reads the fixture document, partly by comparing it
 * with the hand-kept reader and partly by small documents with known results. Plain values travel
 * as strings. Merging lists such as Entries find their elements through a Key object, while
 * replaced lists such as Levels take over the document's content. Most tests set up data_, import
 * a few members through the fixture and look at what changed; data_ carries over between imports
 * within one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "log/CaptureSink.hpp"
#include "tests/orvane/tools/FixtureDataParser.hpp"
#include "tests/orvane/tools/ParserFixtures.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {
namespace {

FixtureEntry Entry(std::int32_t id, std::string name, std::int32_t count) {
  FixtureEntry entry;
  entry.Id = id;
  entry.Name = std::move(name);
  entry.Count = count;
  return entry;
}

FixturePackage Package(std::string source, std::string result, float ratio) {
  FixturePackage package;
  package.SourceCurrency.CurrencyName = std::move(source);
  package.ResultCurrency.CurrencyName = std::move(result);
  package.Ratio = ratio;
  return package;
}

// Every kind of member, with values that differ from the defaults.
FixtureData Rich() {
  FixtureData data;
  data.Version = 7;
  // This value and the reward's Amount of 5000000000 do not fit in 32 bits, so a narrowed
  // conversion on either side would show.
  data.Stamp = 1234567890123;
  data.Speed = 2.75f;
  data.Active = true;
  // The quotes must be escaped on export and restored on import.
  data.Label = "fox \"den\"";
  data.Settings = {.Volume = 80, .Muted = true};
  data.Levels = {1, 2, 3};
  data.Names = {"a", "b"};
  data.Entries = {Entry(1, "one", 10), Entry(2, "two", 20)};
  // Tags is a keyed list inside a keyed list, so the merge has to work at both levels.
  data.Entries[1].Tags = {{.Tag = "x", .Level = 1}, {.Tag = "y", .Level = 2}};
  data.Packages = {Package("Gold", "Gems", 0.5f), Package("Gems", "Gold", 4)};
  data.Rewards = {{.Kind = "chest", .Amount = 5000000000, .Currency = {.CurrencyName = "Gold", .Value = 3}}};
  return data;
}

std::string HandKeptExport(FixtureData& data) {
  text::JsonWriter writer;
  // The CustomObject wrapper is written by hand here because Document().Write fills in just the
  // members; the result must equal the generated export character by character.
  writer.ObjectStart().MemberName("CustomObject").ObjectStart();
  FixtureData::Document().Write(data, writer);
  writer.ObjectEnd().ObjectEnd();
  return writer.Take();
}

common::DocumentReadResult HandKeptImport(FixtureData& data, std::string_view document) {
  common::DocumentReader reader;
  const text::JsonParseResult parsed = text::Json::Parse(document);
  // The reader is handed the object inside the wrapper, and a text that does not parse never
  // reaches data.
  if (parsed.Ok()) FixtureData::Document().Read(data, parsed.value.Find("CustomObject"), reader);
  return reader.Result();
}

// Wraps bare members so that tests can leave the envelope out: "Version":"1" becomes
// {"CustomObject":{"Version":"1"}}.
std::string Document(std::string_view members) { return "{\"CustomObject\":{" + std::string(members) + "}}"; }

class GeneratedParser : public ::testing::Test {
 protected:
  common::DocumentReadResult Import(std::string_view members) {
    return parser_.ImportCustomData(&data_, Document(members));
  }
  std::vector<std::int32_t> EntryIds() const {
    std::vector<std::int32_t> ids;
    for (const FixtureEntry& entry : data_.Entries) ids.push_back(entry.Id);
    return ids;
  }

  FixtureDataParser parser_;
  FixtureData data_;
};

TEST_F(GeneratedParser, ExportAndImportAgreeWithTheHandKeptReader) {
  FixtureData rich = Rich();
  const std::string generated = parser_.ExportCustomData(&rich);
  EXPECT_EQ(generated, HandKeptExport(rich));

  // Into objects already holding other values, including merges into
  // existing list elements.
  for (const FixtureData& start : {FixtureData(), [] {
                                     // Importing Rich() over this start exercises each list rule:
                                     // entry 2 is matched and updated, entry 9 is kept, entry 1 is
                                     // appended, and Levels goes from 42 to 1, 2, 3.
                                     FixtureData other;
                                     other.Entries = {Entry(2, "old", 1), Entry(9, "nine", 9)};
                                     other.Levels = {42};
                                     return other;
                                   }()}) {
    // Both readers get their own copy of the same start, since an import changes the object it
    // reads into.
    FixtureData byGenerated = start;
    FixtureData byHandKept = start;
    EXPECT_TRUE(parser_.ImportCustomData(&byGenerated, generated).Ok());
    EXPECT_TRUE(HandKeptImport(byHandKept, generated).Ok());
    EXPECT_TRUE(byGenerated == byHandKept);
    EXPECT_EQ(parser_.ExportCustomData(&byGenerated), HandKeptExport(byHandKept));
  }
}

TEST_F(GeneratedParser, PlainValuesAreStringsAndKeysKeepTheirType) {
  FixtureData rich = Rich();
  const text::JsonParseResult parsed = text::Json::Parse(parser_.ExportCustomData(&rich));
  ASSERT_TRUE(parsed.Ok());
  const text::Json& object = parsed.value["CustomObject"];
  EXPECT_EQ(object["Version"].Text(), "7");
  EXPECT_TRUE(object["Version"].IsString());
  EXPECT_TRUE(object["Active"].IsString());
  EXPECT_EQ(object["Active"].Text(), "True");
  const text::Json& entry = object["Entries"].Elements()[0];
  EXPECT_EQ(entry.Members().front().first, "Key");
  // The same Id appears twice in an element: as a number inside Key, used for matching, and as a
  // string among the plain values.
  EXPECT_TRUE(entry["Key"]["Id"].IsInt());
  EXPECT_TRUE(entry["Id"].IsString());
  const text::Json& package = object["Packages"].Elements()[0]["Key"];
  EXPECT_EQ(package["SourceCurrency"]["CurrencyName"].Text(), "Gold");
  EXPECT_EQ(package["ResultCurrency"]["CurrencyName"].Text(), "Gems");
  EXPECT_TRUE(object["Rewards"].Elements()[0].Find("Key") == nullptr);  // a replaced list has no key object
}

TEST_F(GeneratedParser, MergingListUpdatesMatchesAndAppendsTheRest) {
  data_.Entries = {Entry(1, "one", 10), Entry(2, "two", 20)};
  const auto result = Import(
      "\"Entries\":[{\"Key\":{\"Id\":2},\"Id\":\"2\",\"Count\":\"22\"},"
      "{\"Key\":{\"Id\":3},\"Id\":\"3\",\"Name\":\"three\"}]");
  // Members missing from the document do not make the result fail; only Entries is given here.
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(EntryIds(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(data_.Entries[0].Count, 10);
  EXPECT_EQ(data_.Entries[1].Count, 22);
  EXPECT_EQ(data_.Entries[1].Name, "two");  // a member the element lacks keeps its value
  EXPECT_EQ(data_.Entries[2].Name, "three");
}

// The first element is appended because nothing has Id 4 yet; the second then matches that new
// element, so Count goes from 1 to 2 and the list keeps one entry.
TEST_F(GeneratedParser, EqualKeysEndAsOneElementWithTheLaterValues) {
  Import(
      "\"Entries\":[{\"Key\":{\"Id\":4},\"Id\":\"4\",\"Count\":\"1\"},"
      "{\"Key\":{\"Id\":4},\"Id\":\"4\",\"Count\":\"2\"}]");
  ASSERT_EQ(EntryIds(), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(data_.Entries[0].Count, 2);
}

TEST_F(GeneratedParser, KeysInNestedObjectsFindTheirElement) {
  // The two packages hold the same currencies the other way round, so a match needs source and
  // result each compared with its own side. Gems to Gold is the second package; a failed match
  // would append a third.
  data_.Packages = {Package("Gold", "Gems", 0.5f), Package("Gems", "Gold", 4)};
  Import(
      "\"Packages\":[{\"Key\":{\"SourceCurrency\":{\"CurrencyName\":\"Gems\"},"
      "\"ResultCurrency\":{\"CurrencyName\":\"Gold\"}},\"Ratio\":\"8\"}]");
  ASSERT_EQ(data_.Packages.size(), 2u);
  EXPECT_EQ(data_.Packages[0].Ratio, 0.5f);
  EXPECT_EQ(data_.Packages[1].Ratio, 8.0f);
}

TEST_F(GeneratedParser, NestedMergingListInANewElementIsReadToo) {
  Import(
      "\"Entries\":[{\"Key\":{\"Id\":5},\"Tags\":[{\"Key\":{\"Tag\":\"t\"},\"Tag\":\"t\",\"Level\":\"3\"}]}"
      "]");
  ASSERT_EQ(data_.Entries.size(), 1u);
  ASSERT_EQ(data_.Entries[0].Tags.size(), 1u);
  EXPECT_EQ(data_.Entries[0].Tags[0].Level, 3);
}

TEST_F(GeneratedParser, ReplacedListTakesTheDocumentsElementsOrNone) {
  data_.Levels = {1, 2};
  Import("\"Levels\":[\"3\"]");
  EXPECT_EQ(data_.Levels, (std::vector<std::int32_t>{3}));

  // The capture starts after the first import, so the message it finds comes from the second,
  // where Levels is absent. A replaced list is then emptied, unlike a merging list, which is kept.
  logging::Capture capture;
  Import("\"Version\":\"1\"");
  EXPECT_TRUE(data_.Levels.empty());
  EXPECT_TRUE(capture.Contains("Field: [Levels] was not found!"));
}

TEST_F(GeneratedParser, FlagsReadInAnyCase) {
  for (const char* text : {"true", "True", "TRUE"}) {
    // The flag is reset each round, so a spelling that is not understood cannot pass on the value
    // of the round before.
    data_.Active = false;
    Import(std::string("\"Active\":\"") + text + "\"");
    EXPECT_TRUE(data_.Active) << text;
  }
}

// One bad value costs only its own field (a list is taken whole or not at
// all): the import reads on and says so.
TEST_F(GeneratedParser, AMalformedValueKeepsItsFieldAndTheRestApplies) {
  data_.Version = 3;
  data_.Levels = {7};
  logging::Capture capture;
  const auto result =
      Import("\"Version\":\"x1\",\"Active\":\"maybe\",\"Label\":\"new\",\"Levels\":[\"1\",\"b\"]");
  EXPECT_FALSE(result.Ok());
  // The three are Version, Active and Levels. The many members absent from this document add
  // nothing to the count.
  EXPECT_EQ(result.formatErrors, 3);
  EXPECT_TRUE(capture.Contains("Format error in CustomObject, field Version"))
      << "the error names its member";
  EXPECT_EQ(data_.Version, 3);
  EXPECT_FALSE(data_.Active);
  EXPECT_EQ(data_.Label, "new");
  // The first element "1" is readable, but "b" is not, so the list stays at 7 and is not left half
  // replaced.
  EXPECT_EQ(data_.Levels, (std::vector<std::int32_t>{7}));
}

TEST_F(GeneratedParser, AnElementWhoseNumberKeyIsUnreadableIsSkipped) {
  data_.Entries = {Entry(1, "one", 10)};
  // The first element has no Key at all and the second has a text where the number belongs.
  // Neither may update entry 1 or be appended.
  const auto result =
      Import("\"Entries\":[{\"Id\":\"1\",\"Count\":\"99\"},{\"Key\":{\"Id\":\"x\"},\"Count\":\"98\"}]");
  EXPECT_FALSE(result.Ok());
  ASSERT_EQ(data_.Entries.size(), 1u);
  EXPECT_EQ(data_.Entries[0].Count, 10);

  data_.Entries.clear();  // nothing to compare with: the element is new
  Import("\"Entries\":[{\"Count\":\"5\"}]");
  ASSERT_EQ(data_.Entries.size(), 1u);
  EXPECT_EQ(data_.Entries[0].Count, 5);
}

TEST_F(GeneratedParser, AbsentMembersAndBadDocumentsChangeNothing) {
  data_ = Rich();
  const FixtureData before = data_;
  logging::Capture capture;
  // Three ways to fail before any member is read: no CustomObject, a text that is not JSON, and no
  // target object.
  EXPECT_FALSE(parser_.ImportCustomData(&data_, "{\"Other\":{}}").Ok());
  EXPECT_FALSE(parser_.ImportCustomData(&data_, "not json").Ok());
  EXPECT_FALSE(parser_.ImportCustomData(nullptr, Document("\"Version\":\"1\"")).Ok());
  EXPECT_TRUE(data_ == before);

  Import("\"Version\":\"1\"");  // nested objects absent: logged, left as they were
  // The whole object is not compared here, because this import does change it: Version becomes 1
  // and replaced lists such as Levels are emptied.
  EXPECT_TRUE(data_.Settings == before.Settings);
  EXPECT_TRUE(capture.Contains("Field: [Settings] was not found!"));
  EXPECT_EQ(data_.Entries.size(), before.Entries.size());  // a merging list without member is kept
}

}  // namespace
}  // namespace orvane::gralmok

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/CaptureSink.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::common {
namespace {

struct Inner {
  int Count = 0;
  std::vector<int> Steps{9};
  static const DocumentFields<Inner>& Document() {
    static const auto fields = DocumentFields<Inner>()
                                   .Integer("Count", &Inner::Count)
                                   .List<DocumentKind::Integer>("Steps", &Inner::Steps);
    return fields;
  }
};

enum class Mode { A = 0, B = 1 };

// One field of every kind, each starting from a value no document holds.
struct Sample {
  int Number = 7;
  SafeFloat Ratio{2.5f};
  bool Flag = false;
  std::string Name = "old";
  Mode ModeValue = Mode::A;
  std::vector<float> Prices{1.0f};
  Inner Nested;
  std::vector<Inner> Rows{Inner{}};

  static const DocumentFields<Sample>& Document() {
    static const auto fields = DocumentFields<Sample>()
                                   .Integer("Number", &Sample::Number)
                                   .Float("Ratio", &Sample::Ratio)
                                   .Boolean("Flag", &Sample::Flag)
                                   .String("Name", &Sample::Name)
                                   .Enumeration("Mode_Parsable", &Sample::ModeValue, &Sample::ModeValue)
                                   .List<DocumentKind::Float>("Prices", &Sample::Prices)
                                   .Record("Nested", &Sample::Nested, Inner::Document())
                                   .RecordList("Rows", &Sample::Rows, Inner::Document());
    return fields;
  }
};

DocumentReadResult Read(Sample& sample, std::string_view document) {
  const text::JsonParseResult parsed = text::Json::Parse(document);
  EXPECT_TRUE(parsed.Ok()) << document;
  DocumentReader reader;
  reader.BeginConfig("Sample");
  Sample::Document().Read(sample, &parsed.value, reader);
  return reader.Result();
}

constexpr const char* kMissingLine =
    "Field: [{}] was not found! Ensure that you want to delete this field. If not check if you haven't "
    "rearranged class structure";

struct ScalarCase {
  const char* document;
  int number;
  float ratio;
  bool flag;
  bool ok;
  std::vector<std::pair<logging::Level, std::string>> lines;
};

TEST(DocumentFields, ScalarsReadEveryValueKindThroughItsText) {
  const std::vector<ScalarCase> cases = {
      {R"({"Number": "12", "Ratio": "0.5", "Flag": "True"})", 12, 0.5f, true, true, {}},
      {R"({"Number": 12, "Ratio": 0.5, "Flag": true})", 12, 0.5f, true, true, {}},
      {R"({"Number": -3, "Ratio": "1e-3", "Flag": " false "})", -3, 0.001f, false, true, {}},
      {R"({"Ratio": "0.5", "Flag": "TRUE"})",
       7,
       0.5f,
       true,
       true,
       {{logging::Level::Info, "Field: Number does not exist!"}, {logging::Level::Error, "Json is NULL!"}}},
      {R"({"Number": null, "Ratio": "0.5", "Flag": "true"})",
       7,
       0.5f,
       true,
       true,
       {{logging::Level::Info, "Json: Number does not exist!"}, {logging::Level::Error, "Json is NULL!"}}},
      {R"({"Number": {}, "Ratio": [1], "Flag": "true"})",
       7,
       2.5f,
       true,
       true,
       {{logging::Level::Warn, "Json is not primitive type"}}},
      {R"({"Number": "1.5", "Ratio": "0.5", "Flag": "yes"})",
       7,
       0.5f,
       false,
       false,
       {{logging::Level::Error, "field Number: '1.5' is not an integer"},
        {logging::Level::Error, "field Flag: 'yes' is not True or False"}}},
      {R"({"Number": "99999999999", "Ratio": "abc"})",
       7,
       2.5f,
       false,
       false,
       {{logging::Level::Error, "field Number: '99999999999' is not an integer"},
        {logging::Level::Error, "field Ratio: 'abc' is not a number"}}},
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.document);
    logging::Capture log;
    Sample sample;
    const DocumentReadResult result = Read(sample, c.document);
    EXPECT_EQ(sample.Number, c.number);
    EXPECT_FLOAT_EQ(sample.Ratio.Value(), c.ratio);
    EXPECT_EQ(sample.Flag, c.flag);
    EXPECT_EQ(result.Ok(), c.ok);
    for (const auto& [level, line] : c.lines) EXPECT_TRUE(log.Contains(level, line)) << line;
  }
}

TEST(DocumentFields, AFormatErrorKeepsItsFieldAndTheRestStillApplies) {
  Sample sample;
  const DocumentReadResult result =
      Read(sample, R"({"Number": "1.5", "Ratio": "3", "Name": 42, "Mode_Parsable": "5",
                      "Prices": ["1", "x"], "Nested": {"Count": "4"}})");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.formatErrors, 2);
  EXPECT_NE(result.firstError.find("Number"), std::string::npos);
  EXPECT_EQ(sample.Number, 7);
  EXPECT_FLOAT_EQ(sample.Ratio.Value(), 3.0f);
  EXPECT_EQ(sample.Name, "42");                        // a number is taken in its text form
  EXPECT_EQ(static_cast<int>(sample.ModeValue), 5);    // any number is stored
  EXPECT_EQ(sample.Prices, std::vector<float>{1.0f});  // a list is taken whole or not at all
  EXPECT_EQ(sample.Nested.Count, 4);
}

TEST(DocumentFields, ListsAndRecordsByWhatTheirMemberHolds) {
  struct Case {
    const char* document;
    std::vector<float> prices;
    int nestedCount;
    std::vector<int> nestedSteps;
    std::size_t rows;
    bool ok;
    std::vector<std::string> missingLines;
  };
  const std::vector<Case> cases = {
      // absent: lists emptied and named; the record kept and named
      {R"({})", {}, 3, {9}, 0, true, {"Prices", "Nested", "Rows"}},
      // null: lists emptied; the record read as holding nothing
      {R"({"Prices": null, "Nested": null, "Rows": null})", {}, 3, {}, 0, true, {"Steps"}},
      // a string in a record reads like null
      {R"({"Prices": [], "Nested": "x", "Rows": []})", {}, 3, {}, 0, true, {"Steps"}},
      {R"({"Prices": ["1.5", 2], "Nested": {"Count": 8, "Steps": [1, 2]}, "Rows": [{}, {"Count": 1}]})",
       {1.5f, 2.0f},
       8,
       {1, 2},
       2,
       true,
       {}},
      // a scalar where a list or record belongs is a format error; both keep their values
      {R"({"Prices": "1", "Nested": 5, "Rows": 1})", {1.0f}, 3, {9}, 1, false, {}},
      {R"({"Prices": {"a": 1}, "Nested": [1], "Rows": [1]})", {1.0f}, 3, {9}, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    logging::Capture log;
    Sample sample;
    sample.Nested.Count = 3;
    const DocumentReadResult result = Read(sample, c.document);
    EXPECT_EQ(sample.Prices, c.prices);
    EXPECT_EQ(sample.Nested.Count, c.nestedCount);
    EXPECT_EQ(sample.Nested.Steps, c.nestedSteps);
    EXPECT_EQ(sample.Rows.size(), c.rows);
    EXPECT_EQ(result.Ok(), c.ok);
    for (const std::string& name : c.missingLines)
      EXPECT_EQ(log.Count(logging::Level::Error, fmt::format(fmt::runtime(kMissingLine), name)), 1u) << name;
  }
}

TEST(DocumentFields, ANewListRecordStartsFromItsDefaultsAndMissesOnlyWhatItLacks) {
  logging::Capture log;
  Sample sample;
  Read(sample, R"({"Rows": [{"Count": "2"}]})");
  ASSERT_EQ(sample.Rows.size(), 1u);
  EXPECT_EQ(sample.Rows[0].Count, 2);
  EXPECT_TRUE(sample.Rows[0].Steps.empty());
  EXPECT_EQ(log.Count(logging::Level::Error, fmt::format(fmt::runtime(kMissingLine), "Steps")), 1u);
}

TEST(DocumentFields, WritesEveryScalarAsTextAndReadsItsOwnTextBack) {
  Sample sample;
  sample.Number = -4;
  sample.Ratio.SetValue(0.1f);
  sample.Flag = true;
  sample.Name = "a \"quoted\" name";
  sample.ModeValue = Mode::B;
  sample.Prices = {};
  sample.Nested.Steps = {3, 1};
  sample.Rows = {Inner{5, {}}};
  text::JsonWriter writer;
  writer.ObjectStart();
  Sample::Document().Write(sample, writer);
  writer.ObjectEnd();
  const std::string written = writer.Take();
  EXPECT_EQ(written,
            R"({"Number":"-4","Ratio":"0.1","Flag":"True","Name":"a \"quoted\" name","Mode_Parsable":"1",)"
            R"("Prices":[],"Nested":{"Count":"0","Steps":["3","1"]},"Rows":[{"Count":"5","Steps":[]}]})");

  Sample back;
  EXPECT_TRUE(Read(back, written).Ok());
  text::JsonWriter again;
  again.ObjectStart();
  Sample::Document().Write(back, again);
  again.ObjectEnd();
  EXPECT_EQ(again.Text(), written);
}

// A keyed record: a text key and a 64-bit count.
struct Counter {
  std::string Name;
  std::int64_t Value = 0;
  static const DocumentFields<Counter>& Document() {
    static const auto fields =
        DocumentFields<Counter>().String("Name", &Counter::Name).Long("Value", &Counter::Value);
    return fields;
  }
};
// A record keyed by a number derived from another field.
struct Stamp {
  std::int64_t At = 0;
  std::int64_t Key() const { return At * 10; }
  static const DocumentFields<Stamp>& Document() {
    static const auto fields = DocumentFields<Stamp>().Long("At", &Stamp::At);
    return fields;
  }
};
struct Counters {
  std::vector<Counter> List;
  std::vector<Stamp> Stamps;
  static const DocumentFields<Counters>& Document() {
    static const auto fields =
        DocumentFields<Counters>()
            .KeyedList("List", &Counters::List, DocumentKey<Counter>().Part({"Name"}, &Counter::Name),
                       Counter::Document())
            .KeyedList("Stamps", &Counters::Stamps, DocumentKey<Stamp>().Number({"At"}, &Stamp::Key),
                       Stamp::Document());
    return fields;
  }
};

TEST(DocumentFields, AKeyedListMergesByKey) {
  struct Case {
    const char* list;
    const char* stamps;
    std::vector<std::pair<std::string, std::int64_t>> counters;
    std::vector<std::int64_t> at;
    int formatErrors;
  };
  // The list starts as a:1, b:2, then a duplicate a:3; stamps 1 (key 10) and 2 (key 20).
  const std::vector<Case> cases = {
      // a match updates the first record of its key in place; a new key appends
      {R"([{"Key":{"Name":"a"},"Name":"a","Value":"5"},{"Key":{"Name":"c"},"Name":"c","Value":"6000000000"}])",
       "[]",
       {{"a", 5}, {"b", 2}, {"a", 3}, {"c", 6000000000}},
       {1, 2},
       0},
      // two elements of one key land on the same record, the later winning
      {R"([{"Key":{"Name":"b"},"Value":"7"},{"Key":{"Name":"b"},"Value":"8"}])",
       "[]",
       {{"a", 1}, {"b", 8}, {"a", 3}},
       {1, 2},
       0},
      // the key comes from "Key"; the element's own key member renames the record
      {R"([{"Key":{"Name":"b"},"Name":"z"},{"Key":{"Name":"z"},"Value":"9"}])",
       "[]",
       {{"a", 1}, {"z", 9}, {"a", 3}},
       {1, 2},
       0},
      // an own key member naming a record the list has: that first record takes the element
      {R"([{"Key":{"Name":"b"},"Name":"a","Value":"9"},{"Key":{"Name":"q"},"Name":"b","Value":"7"}])",
       "[]",
       {{"a", 9}, {"b", 7}, {"a", 3}},
       {1, 2},
       0},
      // a derived number key moved onto one the list has updates that record
      {"[]", R"([{"Key":{"At":10},"At":"2"}])", {{"a", 1}, {"b", 2}, {"a", 3}}, {1, 2}, 0},
      // a missing text key names the record with an empty key: none here, so it appends
      {R"([{"Value":"4"},{"Value":"5"}])", "[]", {{"a", 1}, {"b", 2}, {"a", 3}, {"", 5}}, {1, 2}, 0},
      // a number key matches by value, and reading its field moves it
      {"[]",
       R"([{"Key":{"At":20},"At":"3"},{"Key":{"At":"30"},"At":"4"},{"Key":{"At":60},"At":"5"}])",
       {{"a", 1}, {"b", 2}, {"a", 3}},
       {1, 4, 5},
       0},
      // a number key that is missing or no number skips its element; a bad value keeps its field
      {R"([{"Key":{"Name":"a"},"Value":"1.5"}])",
       R"([{"At":"7"},{"Key":{"At":"x"}}])",
       {{"a", 1}, {"b", 2}, {"a", 3}},
       {1, 2},
       3},
      // an empty array or null changes nothing
      {"[]", "null", {{"a", 1}, {"b", 2}, {"a", 3}}, {1, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.stamps);
    logging::Capture log;
    Counters counters;
    counters.List = {{"a", 1}, {"b", 2}, {"a", 3}};
    counters.Stamps = {{1}, {2}};
    const text::JsonParseResult parsed =
        text::Json::Parse(fmt::format(R"({{"List": {}, "Stamps": {}}})", c.list, c.stamps));
    ASSERT_TRUE(parsed.Ok());
    DocumentReader reader;
    Counters::Document().Read(counters, &parsed.value, reader);
    std::vector<std::pair<std::string, std::int64_t>> got;
    for (const Counter& counter : counters.List) got.emplace_back(counter.Name, counter.Value);
    EXPECT_EQ(got, c.counters);
    std::vector<std::int64_t> at;
    for (const Stamp& stamp : counters.Stamps) at.push_back(stamp.At);
    EXPECT_EQ(at, c.at);
    EXPECT_EQ(reader.FormatErrors(), c.formatErrors);
  }
}

TEST(DocumentFields, AKeyedListWritesItsKeyFirstAndReadsItsOwnTextBack) {
  Counters counters;
  counters.List = {{"a", -9000000000}};
  counters.Stamps = {{3}};
  text::JsonWriter writer;
  writer.ObjectStart();
  Counters::Document().Write(counters, writer);
  writer.ObjectEnd();
  EXPECT_EQ(writer.Text(), R"({"List":[{"Key":{"Name":"a"},"Name":"a","Value":"-9000000000"}],)"
                           R"("Stamps":[{"Key":{"At":30},"At":"3"}]})");
  Counters back;
  const text::JsonParseResult parsed = text::Json::Parse(writer.Text());
  DocumentReader reader;
  Counters::Document().Read(back, &parsed.value, reader);
  ASSERT_EQ(back.List.size(), 1u);
  EXPECT_EQ(back.List[0].Value, -9000000000);
  ASSERT_EQ(back.Stamps.size(), 1u);
  EXPECT_EQ(back.Stamps[0].At, 3);
}

}  // namespace
}  // namespace orvane::common

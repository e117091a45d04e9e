/*
 * Checks how a value is read out of parsed JSON by a path of member names, and which log lines the
 * read leaves behind. Table cases give a document, a path, the expected text and the exact log; a
 * failed read yields no text and tells its reason only through the log. A last test covers which
 * type names count as primitive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log/CaptureSink.hpp"
#include "orvane/common/core/CloudDataJsonReader.hpp"
#include "orvane/common/core/PrimitiveFieldTypes.hpp"
#include "text/Json.hpp"

namespace orvane::common {
namespace {

using logging::Level;
using Lines = std::vector<std::pair<Level, std::string>>;

// One read and its full outcome. An empty text means the read gave nothing, which differs from
// reading an empty string.
struct ReadCase {
  const char* document;
  std::vector<std::string_view> path;
  std::optional<std::string> text;
  Lines lines;  // every line the read writes, in order
};

TEST(CloudDataJsonReader, ReadsScalarsAsTextAndLogsEveryFailedStepInOrder) {
  // A null member is logged as "Json:", a missing one as "Field:". After a failed step the walk
  // goes on with nothing, not with the last node found: for {"B": 1} and path A, B, the B at the
  // root is not picked up. An empty path reads the node itself.
  const std::vector<ReadCase> cases = {
      {R"({"A": true})", {"A"}, "True", {}},
      {R"({"A": false})", {"A"}, "False", {}},
      {R"({"A": "12"})", {"A"}, "12", {}},
      {R"({"A": 12})", {"A"}, "12", {}},
      {R"({"A": 12345678901})", {"A"}, "12345678901", {}},
      {R"({"A": 0.25})", {"A"}, "0.25", {}},
      {R"({"A": {"B": "x"}})", {"A", "B"}, "x", {}},
      {R"({"A": null})",
       {"A"},
       std::nullopt,
       {{Level::Info, "Json: A does not exist!"}, {Level::Error, "Json is NULL!"}}},
      {R"({"B": 1})",
       {"A"},
       std::nullopt,
       {{Level::Info, "Field: A does not exist!"}, {Level::Error, "Json is NULL!"}}},
      {R"({"B": 1})",
       {"A", "B"},
       std::nullopt,
       {{Level::Info, "Field: A does not exist!"},
        {Level::Info, "Field: B does not exist!"},
        {Level::Error, "Json is NULL!"}}},
      {R"({"A": null, "B": 1})",
       {"A", "B"},
       std::nullopt,
       {{Level::Info, "Json: A does not exist!"},
        {Level::Info, "Field: B does not exist!"},
        {Level::Error, "Json is NULL!"}}},
      {R"({"A": {}})", {"A"}, std::nullopt, {{Level::Warn, "Json is not primitive type"}}},
      {R"({"A": []})", {"A"}, std::nullopt, {{Level::Warn, "Json is not primitive type"}}},
      {R"("text")",
       {"A"},
       std::nullopt,
       {{Level::Info, "Field: A does not exist!"}, {Level::Error, "Json is NULL!"}}},
      // A step through a number or an array finds no member: a line and nothing.
      {R"({"A": 7})",
       {"A", "B"},
       std::nullopt,
       {{Level::Info, "Field: B does not exist!"}, {Level::Error, "Json is NULL!"}}},
      {R"({"A": [1, 2]})",
       {"A", "B"},
       std::nullopt,
       {{Level::Info, "Field: B does not exist!"}, {Level::Error, "Json is NULL!"}}},
      {R"(7)", {}, "7", {}},
      {R"({"A": 1})", {}, std::nullopt, {{Level::Warn, "Json is not primitive type"}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.document);
    const text::JsonParseResult parsed = text::Json::Parse(c.document);
    ASSERT_TRUE(parsed.Ok());
    // Opened after parsing, so only lines written by the read are compared.
    logging::Capture log;
    EXPECT_EQ(CloudDataJsonReader::ToObject(&parsed.value, c.path), c.text);
    Lines written;
    for (const logging::CapturedLine& line : log.Lines()) written.emplace_back(line.level, line.text);
    // Compares whole lists, so an extra, absent or reordered line fails too.
    EXPECT_EQ(written, c.lines);
  }
}

TEST(CloudDataJsonReader, AnAbsentNodeLogsEachStepThenNull) {
  logging::Capture log;
  // A null node acts like a missing member: each name in the path still logs its line before the
  // final error.
  EXPECT_EQ(CloudDataJsonReader::ToObject(nullptr, {"A", "B"}), std::nullopt);
  const Lines expected = {{Level::Info, "Field: A does not exist!"},
                          {Level::Info, "Field: B does not exist!"},
                          {Level::Error, "Json is NULL!"}};
  Lines written;
  for (const logging::CapturedLine& line : log.Lines()) written.emplace_back(line.level, line.text);
  EXPECT_EQ(written, expected);
}

TEST(CloudDataJsonReader, PrimitiveFieldsAreTheFiveScalarTypeNamesExactly) {
  for (std::string_view name : {"Int32", "Single", "String", "Boolean", "Int64"})
    EXPECT_TRUE(IsPrimitiveField(name)) << name;
  // Near misses: matching is case-sensitive, and "Double" is refused although "Single" is
  // accepted.
  for (std::string_view name : {"int", "Double", "List`1", "int32", ""})
    EXPECT_FALSE(IsPrimitiveField(name)) << name;
}

}  // namespace
}  // namespace orvane::common

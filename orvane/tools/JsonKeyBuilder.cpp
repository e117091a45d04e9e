/*
 * Collects the emitted source lines that write one "Key" object: the constructor opens it, addKey
 * appends a member and closeKey ends it. Call closeKey once, after the last addKey, or later
 * members land outside the object.
 */
#include "orvane/tools/JsonKeyBuilder.hpp"

#include <utility>

#include "text/JsonWriter.hpp"

namespace orvane::tools {
namespace {

std::string MemberNameStep(std::string_view name) {
  std::string quoted;
  text::JsonWriter::AppendQuoted(quoted, name);
  return "writer.MemberName(" + quoted + ");";
}

constexpr std::string_view kObjectStart = "writer.ObjectStart();";
constexpr std::string_view kObjectEnd = "writer.ObjectEnd();";

}  // namespace

JsonKeyBuilder::JsonKeyBuilder(std::string listOrArrayName, std::int32_t listOrArrayNesting)
    : listOrArrayName(std::move(listOrArrayName)), listOrArrayNesting(listOrArrayNesting) {
  keyFields.push_back(MemberNameStep("Key"));
  keyFields.emplace_back(kObjectStart);
}

void JsonKeyBuilder::addKey(std::string_view key, std::string_view value,
                            const std::vector<std::string>* tempPathList) {
  static const std::vector<std::string> kNoPath;
  const std::vector<std::string>& path = tempPathList ? *tempPathList : kNoPath;
  for (const std::string& name : path) {
    // With key "id", value "x.id" and path {"a"}, the steps are MemberName("a"), ObjectStart,
    // MemberName("id"), WriteKeyValue(writer, x.id) and ObjectEnd.
    keyFields.push_back(MemberNameStep(name));
    keyFields.emplace_back(kObjectStart);
  }
  keyFields.push_back(MemberNameStep(key));
  keyFields.push_back("WriteKeyValue(writer, " + std::string(value) + ");");
  // One end per path name keeps the starts balanced, leaving only the outer object open.
  for (std::size_t i = 0; i < path.size(); ++i) keyFields.emplace_back(kObjectEnd);
}

void JsonKeyBuilder::closeKey() { keyFields.emplace_back(kObjectEnd); }

}  // namespace orvane::tools

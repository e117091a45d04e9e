#pragma once
// Documents for comparing two readers or writers of one document: the
// shipped text, the same with every value changed, and the first place where
// two documents differ.
#include <string>
#include <string_view>

#include "engine/data/Files.hpp"
#include "text/Json.hpp"

namespace orvane::tools::test {

// A file under the data folder, without its trailing line ends.
inline std::string ShippedDocument(std::string_view file) {
  const engine::FileText text = engine::Files::ReadAll(std::string(ORV_DATA_DIR) + "/" + std::string(file));
  std::string document = text.Ok() ? text.text : std::string();
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  return document;
}

// The document with every whole number written as text one higher and every
// flag turned, keys left alone, so a read that drops or misplaces a value
// shows.
inline std::string EveryValueChanged(const std::string& document) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t colon = document.find("\":"); colon != std::string::npos;
       colon = document.find("\":", colon + 2)) {
    std::size_t open = document.find_first_not_of(' ', colon + 2);
    if (open == std::string::npos || document[open] != '"') continue;
    const std::size_t close = document.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string text = document.substr(open + 1, close - open - 1);
    const bool number = !text.empty() && text.size() < 18 &&
                        text.find_first_not_of("-0123456789") == std::string::npos &&
                        text.find('-', 1) == std::string::npos && text != "-";
    if (text != "True" && text != "False" && !number) continue;
    out.append(document, at, open + 1 - at);
    out += text == "True" ? "False" : text == "False" ? "True" : std::to_string(std::stoll(text) + 1);
    at = close;
  }
  out.append(document, at, std::string::npos);
  return out;
}

// The document with the value of the first member `member` (written with
// its colon) replaced by the JSON text `value`; with `after`, the first such
// member after that text. Empty when there is no such member.
inline std::string WithValue(const std::string& document, std::string_view member, std::string_view value,
                             std::string_view after = {}) {
  std::size_t at = after.empty() ? 0 : document.find(after);
  if (at != std::string::npos) at = document.find(member, at);
  if (at == std::string::npos) return {};
  const std::size_t start = document.find_first_not_of(" \n\r\t", at + member.size());
  if (start == std::string::npos) return {};
  // The value ends where the shortest text from its start that is a whole
  // JSON value ends before a separator.
  for (std::size_t end = start + 1; end <= document.size(); ++end) {
    const char next = end < document.size() ? document[end] : ',';
    if (next != ',' && next != '}' && next != ']' && next != ' ' && next != '\n' && next != '\r') continue;
    if (text::Json::Parse(std::string_view(document).substr(start, end - start)).Ok())
      return document.substr(0, start) + std::string(value) + document.substr(end);
  }
  return {};
}

namespace detail {
inline std::string Difference(const text::Json& a, const text::Json& b, const std::string& where) {
  if (a.Kind() != b.Kind()) return where + ": " + a.Dump() + " against " + b.Dump();
  if (a.IsObject() || a.IsArray()) {
    if (a.Count() != b.Count())
      return where + ": " + std::to_string(a.Count()) + " members against " + std::to_string(b.Count());
    for (std::size_t i = 0; i < a.Count(); ++i) {
      std::string found;
      if (a.IsObject()) {
        if (a.Members()[i].first != b.Members()[i].first)
          return where + ": member " + a.Members()[i].first + " against " + b.Members()[i].first;
        found = Difference(a.Members()[i].second, b.Members()[i].second, where + "/" + a.Members()[i].first);
      } else {
        found = Difference(a[i], b[i], where + "/" + std::to_string(i));
      }
      if (!found.empty()) return found;
    }
    return {};
  }
  return a.Dump() == b.Dump() ? std::string() : where + ": " + a.Dump() + " against " + b.Dump();
}
}  // namespace detail

// Empty when the two texts are the same document; otherwise where they first
// differ and how.
inline std::string FirstDifference(std::string_view a, std::string_view b) {
  if (a == b) return {};
  const text::JsonParseResult left = text::Json::Parse(a);
  const text::JsonParseResult right = text::Json::Parse(b);
  if (!left.Ok() || !right.Ok()) return "not both JSON";
  std::string found = detail::Difference(left.value, right.value, "");
  return found.empty() ? "the same document written differently" : found;
}

}  // namespace orvane::tools::test

#include "orvane/common/localization/LocalizationTable.hpp"

#include <algorithm>

namespace orvane::common {
namespace {

bool IsBreak(char c) { return c == ',' || c == '\r' || c == '\n'; }

// End of the quoted field opened at `open`, or npos. The content is a run of
// tokens (a character other than a quote, or a doubled quote) of at least one
// token, followed by a closing quote; the longest such run wins, and when the
// longest run reaches the end of the line the quote of its last doubled pair
// closes the field instead.
std::size_t QuotedFieldEnd(std::string_view line, std::size_t open) {
  std::size_t lastPairStart = std::string_view::npos;
  std::size_t j = open + 1;
  while (j < line.size()) {
    if (line[j] != '"') {
      ++j;
    } else if (j + 1 < line.size() && line[j + 1] == '"') {
      if (j > open + 1) lastPairStart = j;
      j += 2;
    } else {
      break;
    }
  }
  if (j < line.size() && j > open + 1) return j;  // the closing quote
  return lastPairStart;
}

std::string UndoubleQuotes(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    out.push_back(field[i]);
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::vector<std::string_view> LocalizationTable::SplitLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  auto skipComma = [&] {
    if (pos < line.size() && line[pos] == ',') ++pos;
  };
  while (pos < line.size()) {
    const char c = line[pos];
    if (IsBreak(c)) {
      fields.emplace_back();
      // An empty field takes its comma; before a line break it is an empty
      // match, and the scan moves on past the break.
      ++pos;
      continue;
    }
    if (c == '"') {
      const std::size_t close = QuotedFieldEnd(line, pos);
      if (close != std::string_view::npos) {
        fields.push_back(line.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        skipComma();
        continue;
      }
    }
    std::size_t end = pos;
    while (end < line.size() && !IsBreak(line[end])) ++end;
    fields.push_back(line.substr(pos, end - pos));
    pos = end;
    skipComma();
  }
  return fields;
}

LocalizationTable LocalizationTable::Parse(std::string_view text) {
  LocalizationTable table;
  std::size_t widest = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    const std::string_view line =
        text.substr(start, feed == std::string_view::npos ? text.npos : feed - start);
    std::vector<std::string>& row = table.rows_.emplace_back();
    for (std::string_view field : SplitLine(line)) row.push_back(UndoubleQuotes(field));
    widest = std::max(widest, row.size());
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  table.width_ = widest + 1;
  return table;
}

const std::string* LocalizationTable::Cell(std::size_t x, std::size_t y) const {
  if (y >= rows_.size() || x >= rows_[y].size()) return nullptr;
  return &rows_[y][x];
}

}  // namespace orvane::common

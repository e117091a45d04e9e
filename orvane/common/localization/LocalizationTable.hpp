#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::common {

// The grid of the localisation text: one row per line, one column per field.
//
// Lines are split at line feeds only (a carriage return stays at the end of
// its line). A field is, in this order of preference: empty, when a comma,
// carriage return or line feed follows directly; a double-quoted run of at
// least one character where a doubled quote stands for a quote; or a run of
// characters other than comma, carriage return and line feed. Each field may
// be followed by one comma. So a line ending in a carriage return yields one
// more, empty, field at its end, and a trailing comma on a bare line feed
// yields none. Every doubled quote of a field becomes one quote.
//
// Width() is the largest field count of a line plus one, Height() the line
// count plus one; cells beyond a line's fields hold nothing.
class LocalizationTable {
 public:
  static LocalizationTable Parse(std::string_view text);
  // The fields of one line, before doubled quotes are replaced.
  static std::vector<std::string_view> SplitLine(std::string_view line);

  std::size_t Width() const { return width_; }
  std::size_t Height() const { return rows_.size() + 1; }
  // Nothing for a cell beyond its line's fields.
  const std::string* Cell(std::size_t x, std::size_t y) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  std::size_t width_ = 1;
};

}  // namespace orvane::common

#pragma once
// How a device writes numbers for people to read. The default is the
// invariant culture of NumberText ("1,234.50", "12.50 %"); anything meant to
// be read back (documents, saves, settings) keeps using NumberText itself.
#include <string>
#include <string_view>

namespace text {

struct NumberCulture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  bool blankBeforePercent = true;  // "12.5 %" rather than "12.5%"

  bool operator==(const NumberCulture&) const = default;

  // NumberText's "N<digits>" and "P<digits>" with this culture's separators;
  // the digits and their rounding are the invariant ones.
  std::string FormatNumber(double value, int digits) const;
  std::string FormatNumber(float value, int digits) const;
  std::string FormatPercent(double value, int digits) const;
  std::string FormatPercent(float value, int digits) const;
  // NumberText's general form ("123.5", "1.234568E+07") with this culture's
  // decimal separator.
  std::string FormatGeneral(double value) const;
  std::string FormatGeneral(float value) const;

 private:
  std::string FromInvariant(std::string_view invariant) const;
};

}  // namespace text

/*
 * Decides whether a number belongs to a range of one of three kinds, and maps the range to and
 * from its document form. Floats are first turned into an int and then take the same path as ints,
 * so both overloads agree on whole numbers. The kind travels through documents as text, by way of
 * TypeString and SetTypeString, and may hold a number outside the three kinds.
 */
#include "orvane/cloud/splittests/OrvRangeInt.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "log/Log.hpp"

namespace orvane::cloud {

ENGINE_TYPE(OrvRangeInt);
namespace {
// Indexed by the value of RangeType, so the order must follow the enum's.
constexpr std::array<std::string_view, 3> kTypeNames = {"Range", "Exact", "Modulo"};

bool Has(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The lower bound is checked before the cast to size_t, since a document may have set a negative
// kind such as -1, which is written back as "-1".
std::string OrvRangeInt::TypeString() const {
  const auto index = static_cast<std::int32_t>(type);
  if (index >= 0 && static_cast<std::size_t>(index) < kTypeNames.size())
    return std::string(kTypeNames[static_cast<std::size_t>(index)]);
  return std::to_string(index);
}

// "Modulo" and "2" both select the modulo kind, and "7" is stored as 7.
bool OrvRangeInt::SetTypeString(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) {
      type = static_cast<RangeType>(i);
      return true;
    }
  std::int32_t number = 0;
  const char* end = name.data() + name.size();
  const auto [at, error] = std::from_chars(name.data(), end, number);
  // The whole text must be the number: "2x" stops early, and a number beyond 32 bits reports an
  // error. The kind is assigned only after this test.
  if (name.empty() || error != std::errc() || at != end) return false;
  type = static_cast<RangeType>(number);
  return true;
}

bool OrvRangeInt::Contains(int value) const {
  switch (type) {
    case RangeType::Exact:
      return Has(exactNumbers, value);
    case RangeType::Modulo: {
      if (moduloBase == 0) {
        if (!warned_) logging::Warn("cloud", "A modulo range with base 0 contains nothing");
        // Kept per range and not reset here, so later calls return false silently.
        warned_ = true;
        return false;
      }
      // Truncating division: the remainder takes the sign of the value. A
      // base of -1 leaves no remainder (and INT_MIN % -1 would overflow).
      const int remainder = moduloBase == -1 ? 0 : value % moduloBase;
      // With base 10 and the parts 0 and 1, 21 leaves 1 and is contained; -21 leaves -1 and is
      // not.
      return Has(moduloExcessParts, remainder);
    }
    case RangeType::Range:
      // Each bound can only reject, so a range without bounds contains every int. With an
      // inclusive minimum of 10 and an exclusive maximum of 20, 10 passes and 20 does not.
      if (hasMinimum && (isMinInclusive ? value < min : value <= min)) return false;
      if (hasMaximum && (isMaxInclusive ? value > max : value >= max)) return false;
      return true;
  }
  // Reached for a stored kind outside the three.
  return false;
}

// The limits are tested before the cast because converting a double outside int's range is
// undefined; 3e9 becomes 2147483647.
bool OrvRangeInt::Contains(float value) const {
  int whole = 0;
  if (!std::isnan(value)) {
    // Rounded in double, where every float and the 32-bit limits are exact.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
      whole = std::numeric_limits<int>::max();
    else if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
      whole = std::numeric_limits<int>::min();
    else
      whole = static_cast<int>(rounded);
  }
  return Contains(whole);
}

const common::DocumentFields<OrvRangeInt>& OrvRangeInt::Document() {
  using C = OrvRangeInt;
  using common::DocumentKind;
  static const auto fields = common::DocumentFields<C>()
                                 .Boolean("HasMinimum", &C::hasMinimum)
                                 .Via("hasMinimum")
                                 .Integer("Min", &C::min)
                                 .Via("min")
                                 .Boolean("IsMinInclusive", &C::isMinInclusive)
                                 .Via("isMinInclusive")
                                 .Boolean("HasMaximum", &C::hasMaximum)
                                 .Via("hasMaximum")
                                 .Integer("Max", &C::max)
                                 .Via("max")
                                 .Boolean("IsMaxInclusive", &C::isMaxInclusive)
                                 .Via("isMaxInclusive")
                                 .String(
                                     "TypeString", [](const C& r) { return r.TypeString(); },
                                     [](C& r, const std::string& name) { return r.SetTypeString(name); })
                                 .Via("TypeString()", "SetTypeString")
                                 .List<DocumentKind::Integer>("ExactNumbers", &C::exactNumbers)
                                 .Via("exactNumbers")
                                 .Integer("ModuloBase", &C::moduloBase)
                                 .Via("moduloBase")
                                 .List<DocumentKind::Integer>("ModuloExcessParts", &C::moduloExcessParts)
                                 .Via("moduloExcessParts");
  return fields;
}

}  // namespace orvane::cloud

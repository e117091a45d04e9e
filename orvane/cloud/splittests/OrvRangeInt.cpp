#include "orvane/cloud/splittests/OrvRangeInt.hpp"

#include <algorithm>
#include <array>

namespace orvane::cloud {
namespace {
constexpr std::array<std::string_view, 3> kTypeNames = {"Range", "Exact", "Modulo"};

bool Has(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

std::string_view OrvRangeInt::TypeString() const { return kTypeNames[static_cast<std::size_t>(type)]; }

bool OrvRangeInt::SetTypeString(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) {
      type = static_cast<RangeType>(i);
      return true;
    }
  return false;
}

bool OrvRangeInt::Contains(int value) const {
  switch (type) {
    case RangeType::Exact:
      return Has(exactNumbers, value);
    case RangeType::Modulo: {
      if (moduloBase == 0) return false;
      int remainder = value % moduloBase;
      if (remainder < 0) remainder += moduloBase < 0 ? -moduloBase : moduloBase;
      return Has(moduloExcessParts, remainder);
    }
    case RangeType::Range:
      break;
  }
  if (hasMinimum && (isMinInclusive ? value < min : value <= min)) return false;
  if (hasMaximum && (isMaxInclusive ? value > max : value >= max)) return false;
  return true;
}

const common::DocumentFields<OrvRangeInt>& OrvRangeInt::Document() {
  using C = OrvRangeInt;
  using common::DocumentKind;
  static const auto fields = common::DocumentFields<C>()
                                 .Boolean("HasMinimum", &C::hasMinimum)
                                 .Integer("Min", &C::min)
                                 .Boolean("IsMinInclusive", &C::isMinInclusive)
                                 .Boolean("HasMaximum", &C::hasMaximum)
                                 .Integer("Max", &C::max)
                                 .Boolean("IsMaxInclusive", &C::isMaxInclusive)
                                 .String(
                                     "TypeString", [](const C& r) { return std::string(r.TypeString()); },
                                     [](C& r, const std::string& name) { return r.SetTypeString(name); })
                                 .List<DocumentKind::Integer>("ExactNumbers", &C::exactNumbers)
                                 .Integer("ModuloBase", &C::moduloBase)
                                 .List<DocumentKind::Integer>("ModuloExcessParts", &C::moduloExcessParts);
  return fields;
}

}  // namespace orvane::cloud

/*
 * Carries a masked int to and from JSON as a plain integer, masking in SetValue and unmasking in
 * Value.
 */
#pragma once
#include <limits>

#include "engine/data/Codecs.hpp"
#include "orvane/common/values/SafeInt.hpp"

// Masked ints are stored in data files as plain whole numbers.
namespace engine {
template <>
struct CodecTraits<orvane::common::SafeInt> {
  static constexpr const char* kKind = "a whole number";
  static ReadStatus Read(const nlohmann::json& in, orvane::common::SafeInt& v, ReadContext& /*ctx*/) {
    // A number written with a fraction, such as 5.0, is refused.
    if (in.is_number_integer()) {
      const auto n = in.get<std::int64_t>();
      // Compared before narrowing: 2147483648 is refused rather than wrapped to a negative, and v
      // keeps its old value.
      if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return ReadStatus::WrongKind;
      v.SetValue(static_cast<std::int32_t>(n));
      return ReadStatus::Ok;
    }
    return ReadStatus::WrongKind;
  }
  static void Write(const orvane::common::SafeInt& v, nlohmann::json& out, WriteContext& /*ctx*/) {
    out = v.Value();
  }
};
}  // namespace engine

#pragma once
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// A date's members in the cloud documents: "MillisecondsSince1970" (long)
// then "TimeZone" (hours).
inline const DocumentFields<SerializedDateTime>& SerializedDateTimeDocument() {
  using C = SerializedDateTime;
  static const auto fields = DocumentFields<C>()
                                 .Long("MillisecondsSince1970", &C::millisecondsSince1970)
                                 .Float("TimeZone", &C::timeZone);
  return fields;
}

}  // namespace orvane::common

/*
 * Scales configuration slots in place and remembers each by its address, so a slot must stay where
 * it is between two applications.
 */
#include "orvane/game/splittests/LoadedValues.hpp"

#include <cmath>

namespace orvane::gralmok {

double LoadedValues::Of(const void* slot, double current) {
  for (Entry& entry : entries_) {
    if (entry.slot != slot) continue;
    // A loaded 10 scaled by 2.5 reads 25; the next call finds 25 and starts from 10 again, while a
    // slot reading 12 restarts from 12.
    if (entry.written != current) entry.loaded = current;  // loaded anew since the last write
    return entry.loaded;
  }
  entries_.push_back({slot, current, current});
  return current;
}

void LoadedValues::Wrote(const void* slot, double value) {
  for (Entry& entry : entries_)
    if (entry.slot == slot) {
      entry.written = value;
      return;
    }
}

void LoadedValues::Scale(common::SafeFloat& value, float factor) {
  value.SetValue(static_cast<float>(Of(&value, value.Value())) * factor);
  // The slot is read back, so Of later compares with what it really returns.
  Wrote(&value, value.Value());
}

void LoadedValues::Scale(float& value, float factor) {
  value = static_cast<float>(Of(&value, value)) * factor;
  Wrote(&value, value);
}

void LoadedValues::ScaleRounded(common::SafeInt& value, float factor) {
  const float product = factor * static_cast<float>(Of(&value, value.Value()));
  value.SetValue(static_cast<int>(std::nearbyint(product)));
  Wrote(&value, value.Value());
}

}  // namespace orvane::gralmok

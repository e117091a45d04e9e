#pragma once
#include <vector>

#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeInt.hpp"

namespace orvane::gralmok {

// What a split-test processor needs to apply its variant once: the value each
// configuration slot held before the processor first wrote it. A later
// application (a second announcement, a start repeated without reloading the
// configuration) starts from that value again instead of compounding the
// change. A slot that no longer holds what was last written there has been
// loaded anew, and its new value becomes the one to start from.
class LoadedValues {
 public:
  // The value times `factor`, in single precision, from the loaded value.
  void Scale(common::SafeFloat& value, float factor);
  void Scale(float& value, float factor);
  // The same to the nearest whole number, halves to even.
  void ScaleRounded(common::SafeInt& value, float factor);

 private:
  // The value to start from: `current`, or what the slot held before this
  // object's earlier writes.
  double Of(const void* slot, double current);
  // Records what the slot reads after a write.
  void Wrote(const void* slot, double value);

  struct Entry {
    const void* slot;
    double loaded;
    double written;
  };
  std::vector<Entry> entries_;
};

}  // namespace orvane::gralmok

#pragma once

namespace orvane::gralmok {

// The gems price of a number of points, from the economy's converter offers.
class PartialCurrencyConverterCalculatorHelper {
 public:
  // -1 when no offer converts gems to points: nothing prices the points then.
  static int getAdjustedPrice(int points);
};

}  // namespace orvane::gralmok

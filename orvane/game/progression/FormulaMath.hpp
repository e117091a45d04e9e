#pragma once

namespace orvane::gralmok {

// The raw progression formulas with explicit parameters, in single
// precision, and the one safe way from a float to a bounded int.
class FormulaMath {
 public:
  // a / b, or 0 when b is 0 or less (a ratio left at its default of 0).
  static float SafeDivide(float a, float b) { return b > 0.0f ? a / b : 0.0f; }
  static float LinearByLevel(int level, float base, float perLevel) {
    return static_cast<float>(level - 1) * perLevel + base;
  }
  // ((L - 1) * perLevel + base) + A^exponent * perAttributeLevel / divider,
  // then at most the cap; a divider of 0 or less adds nothing for the attribute.
  static float StatFormula(int level, int attributeLevel, float base, float perLevel, float perAttributeLevel,
                           float cap, float exponent, float divider);
  // L * m made whole, halves to even.
  static int LevelTimesMultiplier(int level, float multiplier, int low, int high);
  // experience * 0.25 / ratio, snapped to the price steps.
  static float QuarterExpAsPoints(int experience, float ratio);
  // The nearest integer (halves to even) within [low, high]; NaN gives low.
  static int NearestClamped(float value, int low, int high);
  // The integer part toward minus infinity within [low, high]; NaN gives low.
  static int FloorClamped(float value, int low, int high);
};

}  // namespace orvane::gralmok

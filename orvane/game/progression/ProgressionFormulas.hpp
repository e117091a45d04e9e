#pragma once

namespace orvane::gralmok {

struct PlayerProgress;
struct PlayerStatConfig;

// The player's level-dependent numbers, read from the current configuration
// at every call. Integer results are bounded and never come from NaN.
class ProgressionFormulas {
 public:
  static constexpr int kMaxPointsForExp = 50000000;
  static constexpr int kMaxExpForPlayerKill = 1000000;
  static constexpr int kMaxGemsForLevel = 1000000;
  static constexpr float kMaxStatValue = 10000000.0f;
  static constexpr int kMaxAttributePrice = 214748364;

  // 0 for level 1 and for levels beyond the table.
  static int GetExpRequiredForLevel(int level);
  static int GetPointsForExp(float experience);
  static int GetExpForPlayerKill(int killedPlayerLevel);
  static int GetGemsForLevel(int levelReached);
  static float GetStatValue(const PlayerProgress& progress, const PlayerStatConfig& row);
  // Points for attribute level `level` (current level + 1).
  static int GetAttributePrice(int level);
  static float MovementSpeedForDisplay(float x) { return x * x; }
  static float AttackSpeedForDisplay(float x) { return x * x * 20.0f; }
};

}  // namespace orvane::gralmok

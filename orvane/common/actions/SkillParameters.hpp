#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::common {

// A skill's numbers by parameter name at the skill's level, as an action's
// context carries them under "SKILL_CONFIG_PARAMETERS".
class SkillParameters {
 public:
  SkillParameters() = default;
  SkillParameters(const SkillParameters& o) : values_(o.values_), stamp_(NextStamp()) {}
  SkillParameters(SkillParameters&& o) noexcept : values_(std::move(o.values_)), stamp_(NextStamp()) {
    o.stamp_ = NextStamp();
  }
  SkillParameters& operator=(const SkillParameters& o) {
    values_ = o.values_;
    stamp_ = NextStamp();
    return *this;
  }
  SkillParameters& operator=(SkillParameters&& o) noexcept {
    values_ = std::move(o.values_);
    stamp_ = NextStamp();
    o.stamp_ = NextStamp();
    return *this;
  }

  void Set(std::string_view name, float value) {
    stamp_ = NextStamp();
    for (auto& [n, v] : values_)
      if (n == name) {
        v = value;
        return;
      }
    values_.emplace_back(std::string(name), value);
  }
  bool TryGet(std::string_view name, float& out) const {
    for (const auto& [n, v] : values_)
      if (n == name) {
        out = v;
        return true;
      }
    return false;
  }
  bool Contains(std::string_view name) const {
    float ignored = 0.0f;
    return TryGet(name, ignored);
  }
  std::size_t Count() const { return values_.size(); }

  // Names what the list holds: any change gives it a stamp no list had
  // before, so a reader that keeps a number it looked up reads it again only
  // when the stamp differs. 0 is the empty list's.
  std::uint64_t Stamp() const { return stamp_; }

 private:
  static std::uint64_t NextStamp() {
    static std::atomic<std::uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
  }

  std::vector<std::pair<std::string, float>> values_;
  std::uint64_t stamp_ = 0;
};

}  // namespace orvane::common

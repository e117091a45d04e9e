#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::common {

// A skill's numbers by parameter name at the skill's level, as an action's
// context carries them under "SKILL_CONFIG_PARAMETERS".
class SkillParameters {
 public:
  void Set(std::string_view name, float value) {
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

 private:
  std::vector<std::pair<std::string, float>> values_;
};

}  // namespace orvane::common

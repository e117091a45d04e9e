#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::network {

// Skill ids as one-byte codes, in the order of the skill configuration list;
// one table per world, built by NetworkCodesInit. Lookups cost a linear scan
// and allocate nothing.
class SkillCodeTable {
 public:
  static void SetSkillIds(std::vector<std::string> ids);
  // 255 for an id that is not listed.
  static std::uint8_t GetSkillCode(std::string_view skillId);
  // The empty string for a code past the end.
  static std::string_view GetSkillId(std::uint8_t code);
};

}  // namespace orvane::network

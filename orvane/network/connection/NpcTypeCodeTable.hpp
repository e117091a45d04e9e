#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::network {

// Animal types as one-byte codes, in the order of the animal data holder's
// mappings; one table per world, built by NetworkCodesInit. Lookups cost a
// linear scan and allocate nothing.
class NpcTypeCodeTable {
 public:
  static void SetNpcTypes(std::vector<std::string> types);
  // 255 for a type that is not listed.
  static std::uint8_t GetNpcTypeCode(std::string_view npcType);
  // The text "null" for a code past the end.
  static std::string_view GetNpcType(std::uint8_t code);
};

}  // namespace orvane::network

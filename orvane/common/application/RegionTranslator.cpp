/*
 * Passes both directions to ShiftCipher with the Backward key order; the two must keep the same
 * order for GetRegions to undo SetRegions.
 */
#include "orvane/common/application/RegionTranslator.hpp"

#include "orvane/common/settings/ShiftCipher.hpp"

namespace orvane::common {

std::string RegionTranslator::SetRegions(std::string_view text, std::span<const int> key) {
  return ShiftCipher::Encrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

std::string RegionTranslator::GetRegions(std::string_view text, std::span<const int> key) {
  return ShiftCipher::Decrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

}  // namespace orvane::common

/*
 * Encrypts and decrypts region text with ShiftCipher. Both directions pass the Backward key order
 * and must keep the same one to stay a pair.
 */
#include "orvane/common/RegionTranslator.hpp"

#include "orvane/common/ShiftCipher.hpp"

namespace orvane::common {

std::string RegionTranslator::SetRegions(std::string_view text, std::span<const int> key) {
  return ShiftCipher::Encrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

std::string RegionTranslator::GetRegions(std::string_view text, std::span<const int> key) {
  return ShiftCipher::Decrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

}  // namespace orvane::common

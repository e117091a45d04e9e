#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::common {

// The authenticated cipher behind the enciphered settings (XChaCha20-Poly1305
// from libsodium). Names are mapped to stored keys by a keyed hash, so the
// same name always finds its entry and the store shows no readable name;
// values are sealed with a fresh nonce and bound to their stored key, so an
// edited, truncated or moved entry is detected instead of read as garbage.
//
// The keys derive from a secret text: a setting whose default is built in.
class PrefsCipher {
 public:
  static constexpr std::string_view kDefaultSecret = "orvane.prefs.v1:7f3c2a91d84e5b06";
  static constexpr std::string_view kStoredKeyPrefix = "cp1_";

  explicit PrefsCipher(std::string_view secret = kDefaultSecret);

  void SetSecret(std::string_view secret);

  // "cp1_" and 32 characters of the name's keyed hash.
  std::string StoredKey(std::string_view name) const;
  // Text safe for a string setting.
  std::string Seal(std::string_view plain, std::string_view storedKey) const;
  // Nothing when the text is not a sealed value of this key and stored key.
  std::optional<std::string> Open(std::string_view sealed, std::string_view storedKey) const;

 private:
  std::array<unsigned char, 32> nameKey_{};
  std::array<unsigned char, 32> valueKey_{};
};

}  // namespace orvane::common

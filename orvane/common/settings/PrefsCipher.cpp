/*
 * Turns setting names into fixed-length stored keys and setting values into sealed text, both in
 * URL-safe base64. SetSecret derives one key for names and another for values, and the other
 * methods only read them. A value is sealed under the result of StoredKey, so Open needs that same
 * stored key as well as the same secret. Changing the secret therefore changes where entries are
 * looked up and makes earlier values fail to open.
 */
#include "orvane/common/settings/PrefsCipher.hpp"

#include <sodium.h>

#include <cstdlib>
#include <vector>

namespace orvane::common {
namespace {

// The derivation takes exactly 8 context bytes; the extra element holds the literal's terminator.
// Another context would derive other keys and orphan the stored entries.
constexpr char kContext[crypto_kdf_CONTEXTBYTES + 1] = "orvprefs";
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void EnsureSodium() {
  // Safe to call repeatedly and from several threads.
  if (sodium_init() < 0) std::abort();
}

std::string ToBase64(const unsigned char* data, std::size_t size) {
  std::string out(sodium_base64_encoded_len(size, kBase64), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, kBase64);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

}  // namespace

PrefsCipher::PrefsCipher(std::string_view secret) {
  EnsureSodium();
  SetSecret(secret);
}

void PrefsCipher::SetSecret(std::string_view secret) {
  std::array<unsigned char, crypto_kdf_KEYBYTES> master{};
  // Hashing brings a secret of any length to the fixed size the derivation needs.
  crypto_generichash(master.data(), master.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  // Subkey numbers 1 and 2 keep the name key and value key independent though they share a master.
  crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), 1, kContext, master.data());
  crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), 2, kContext, master.data());
  sodium_memzero(master.data(), master.size());
}

std::string PrefsCipher::StoredKey(std::string_view name) const {
  // 24 bytes encode to exactly 32 base64 characters, with no remainder to pad.
  std::array<unsigned char, 24> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(name.data()),
                     name.size(), nameKey_.data(), nameKey_.size());
  return std::string(kStoredKeyPrefix) + ToBase64(hash.data(), hash.size());
}

std::string PrefsCipher::Seal(std::string_view plain, std::string_view storedKey) const {
  constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  // Layout is nonce, ciphertext, tag. Five characters of text take 24 + 5 + 16 = 45 bytes, which
  // become 60 characters.
  std::vector<unsigned char> box(kNonce + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
  randombytes_buf(box.data(), kNonce);
  unsigned long long sealedSize = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      box.data() + kNonce, &sealedSize, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
      reinterpret_cast<const unsigned char*>(storedKey.data()), storedKey.size(), nullptr, box.data(),
      valueKey_.data());
  return ToBase64(box.data(), kNonce + static_cast<std::size_t>(sealedSize));
}

std::optional<std::string> PrefsCipher::Open(std::string_view sealed, std::string_view storedKey) const {
  constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
  // A cheap early exit on the text length; the decoded size is checked again below, which keeps
  // the subtraction for `plain` from wrapping around.
  if (sealed.size() < kNonce + kTag) return std::nullopt;
  std::vector<unsigned char> box(sealed.size());  // decoded is never longer
  std::size_t boxSize = 0;
  if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &boxSize, nullptr,
                        kBase64) != 0 ||
      boxSize < kNonce + kTag) {
    return std::nullopt;
  }
  std::string plain(boxSize - kNonce - kTag, '\0');
  unsigned long long plainSize = 0;
  // The stored key goes in as additional data: it is authenticated but not stored in the box, so a
  // value copied under another name fails here.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &plainSize,
                                                 nullptr, box.data() + kNonce, boxSize - kNonce,
                                                 reinterpret_cast<const unsigned char*>(storedKey.data()),
                                                 storedKey.size(), box.data(), valueKey_.data()) != 0) {
    return std::nullopt;
  }
  plain.resize(static_cast<std::size_t>(plainSize));
  return plain;
}

}  // namespace orvane::common

/*
 * Keeps preferences as sealed text in PrefsStore. Keyed calls first turn the key into its stored
 * key through the cipher; writers seal the value under that stored key and readers open it under
 * the same one. Numbers are stored as text and parsed on the way back. The cipher is held by a
 * world service, so all calls in a world share one secret.
 */
#include "orvane/common/settings/CryptPrefs.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/settings/PrefsCipher.hpp"
#include "orvane/common/settings/PrefsStore.hpp"

namespace orvane::common {
namespace {

constexpr std::string_view kTag = "cloud";

struct CryptPrefsState {
  // An unset or empty variable leaves the cipher in its starting state until SetSecret() is
  // called.
  CryptPrefsState() {
    const char* secret = std::getenv("ORV_PREFS_SECRET");
    if (secret && *secret) cipher.SetSecret(secret);
  }
  PrefsCipher cipher;
};

PrefsCipher& Cipher() { return engine::World::Get().Service<CryptPrefsState>().cipher; }

// The plain text of the entry, or nothing when absent or failing its check.
std::optional<std::string> ReadEntry(std::string_view key, const std::string& storedKey) {
  // Separates an absent entry, which is silent, from one that fails to open, which is logged.
  if (!PrefsStore::HasKey(storedKey)) return std::nullopt;
  const std::string sealed = PrefsStore::GetString(storedKey, "");
  std::optional<std::string> plain = Cipher().Open(sealed, storedKey);
  if (!plain) {
    // The value is not shown: it may be what the cipher protects.
    logging::Error(kTag,
                   "Crypt.Prefs: entry '{}' fails its check (corrupt or written under another secret); "
                   "the default is used and the entry is kept",
                   key);
  }
  return plain;
}

// The whole text must be a number in range for T: 12 parses, but 12x and empty text give nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T out{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

// Text that opens but does not parse gives 0, not the caller's default: 1.5 read through GetInt
// with default 7 returns 0, while a missing entry returns 7.
template <class T>
T NumberFromCryptedString(std::string_view function, const std::string& storedKey, const std::string& plain) {
  if (std::optional<T> v = ParseNumber<T>(plain)) return *v;
  logging::Error(kTag, "Crypt.Prefs:{} Cannot parse:{},decrypted:({} characters, not shown)", function,
                 storedKey, plain.size());
  return T{0};
}

void WriteEntry(std::string_view key, std::string_view plain) {
  const std::string storedKey = Cipher().StoredKey(key);
  PrefsStore::SetString(storedKey, Cipher().Seal(plain, storedKey));
}

}  // namespace

void CryptPrefs::SetString(std::string_view key, std::string_view value) { WriteEntry(key, value); }
void CryptPrefs::SetInt(std::string_view key, int value) { WriteEntry(key, fmt::format("{}", value)); }
// The default format writes the shortest text that parses back to the same float, so 0.1f is
// stored as 0.1.
void CryptPrefs::SetFloat(std::string_view key, float value) { WriteEntry(key, fmt::format("{}", value)); }

std::string CryptPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string storedKey = Cipher().StoredKey(key);
  std::optional<std::string> plain = ReadEntry(key, storedKey);
  return plain ? std::move(*plain) : std::string(defaultValue);
}

int CryptPrefs::GetInt(std::string_view key, int defaultValue) {
  const std::string storedKey = Cipher().StoredKey(key);
  const std::optional<std::string> plain = ReadEntry(key, storedKey);
  return plain ? NumberFromCryptedString<int>("intFromCryptedString", storedKey, *plain) : defaultValue;
}

float CryptPrefs::GetFloat(std::string_view key, float defaultValue) {
  const std::string storedKey = Cipher().StoredKey(key);
  const std::optional<std::string> plain = ReadEntry(key, storedKey);
  return plain ? NumberFromCryptedString<float>("floatFromCryptedString", storedKey, *plain) : defaultValue;
}

// Tests presence only, so it is also true for an entry that fails its check and reads as the
// default.
bool CryptPrefs::HasKey(std::string_view key) { return PrefsStore::HasKey(Cipher().StoredKey(key)); }
void CryptPrefs::DeleteKey(std::string_view key) { PrefsStore::DeleteKey(Cipher().StoredKey(key)); }
void CryptPrefs::DeleteAll() { PrefsStore::DeleteAll(); }
bool CryptPrefs::Save() { return PrefsStore::Save(); }
// Entries already stored are not sealed again under the new secret.
void CryptPrefs::SetSecret(std::string_view secret) { Cipher().SetSecret(secret); }
std::string CryptPrefs::StoredKey(std::string_view key) { return Cipher().StoredKey(key); }

}  // namespace orvane::common

/*
 * Wraps libsodium's password hashing, random bytes, digest and comparison behind stateless static
 * functions. Init has to succeed before the others are used. Binary results leave through Hex,
 * while password hashes are already text and carry their own salt and cost, so verifying needs no
 * HashCost.
 */
#include "baas/Secrets.hpp"

#include <sodium.h>

#include <vector>

namespace baas {

namespace {
void Limits(HashCost cost, unsigned long long& ops, std::size_t& mem) {
  switch (cost) {
    case HashCost::Interactive:
      ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
      mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
      return;
    case HashCost::Moderate:
      ops = crypto_pwhash_OPSLIMIT_MODERATE;
      mem = crypto_pwhash_MEMLIMIT_MODERATE;
      return;
    case HashCost::Minimum:
      ops = crypto_pwhash_OPSLIMIT_MIN;
      mem = crypto_pwhash_MEMLIMIT_MIN;
      return;
  }
}

std::string Hex(const unsigned char* data, std::size_t n) {
  // sodium_bin2hex also writes a closing zero: 32 bytes need 65 characters, and dropping the last
  // leaves 64.
  std::string out(n * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), data, n);
  out.pop_back();
  return out;
}
}  // namespace

// sodium_init returns 1 when already started, so repeated calls succeed too.
bool Secrets::Init() { return sodium_init() >= 0; }

std::string Secrets::HashPassword(std::string_view password, HashCost cost) {
  unsigned long long ops = 0;
  std::size_t mem = 0;
  Limits(cost, ops, mem);
  char out[crypto_pwhash_STRBYTES];
  // Hashing can fail when its memory cannot be had; the empty result tells the caller.
  if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0) return {};
  return std::string(out);
}

bool Secrets::VerifyPassword(std::string_view password, const std::string& hash) {
  // A valid hash fits in STRBYTES with its closing zero, so a longer text cannot be one.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::RandomHex(std::size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  randombytes_buf(buf.data(), buf.size());
  return Hex(buf.data(), buf.size());
}

std::string Secrets::TokenDigest(std::string_view token) {
  unsigned char out[crypto_generichash_BYTES];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return Hex(out, sizeof out);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
  // sodium_memcmp reads one count from both sides, so the lengths must match first.
  if (a.size() != b.size()) return false;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace baas

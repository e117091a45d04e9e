/*
 * Applies ShiftCipher in Forward order with a key held per world. Encrypt and Decrypt read the key
 * from the world's settings on each call, so a SetKey between them leaves the text unreadable.
 * Debug mode logs the text before and after the shift.
 */
#include "orvane/common/settings/SimplestCrypt.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/settings/ShiftCipher.hpp"

namespace orvane::common {
namespace {

// A world starts from these defaults; a change made in one does not carry over to another.
struct SimplestCryptSettings {
  SimplestCrypt::Key key = SimplestCrypt::kDefaultKey;
  bool debugMode = false;
};

SimplestCryptSettings& Settings() { return engine::World::Get().Service<SimplestCryptSettings>(); }

}  // namespace

std::string SimplestCrypt::Encrypt(std::string_view source) {
  const SimplestCryptSettings& s = Settings();
  if (s.debugMode) logging::Info("cloud", "Encrypt InputLength:{},source:{}", source.size(), source);
  // With the default key, 'A' at position 0 moves by 17 and becomes 'R'.
  std::string out = ShiftCipher::Encrypt(source, s.key, ShiftCipher::KeyOrder::Forward);
  if (s.debugMode) logging::Info("cloud", "Encrypt OutputLength:{},output:{}", out.size(), out);
  return out;
}

std::string SimplestCrypt::Decrypt(std::string_view source) {
  const SimplestCryptSettings& s = Settings();
  if (s.debugMode) logging::Info("cloud", "Decrypt Input length:{},source:{}", source.size(), source);
  std::string out = ShiftCipher::Decrypt(source, s.key, ShiftCipher::KeyOrder::Forward);
  if (s.debugMode) logging::Info("cloud", "Decrypt Output length:{},output:{}", out.size(), out);
  return out;
}

// The reference is to the live setting, so a later SetKey shows through it; copy the key to
// restore it afterwards.
const SimplestCrypt::Key& SimplestCrypt::GetKey() { return Settings().key; }
void SimplestCrypt::SetKey(const Key& key) { Settings().key = key; }
bool SimplestCrypt::DebugMode() { return Settings().debugMode; }
void SimplestCrypt::SetDebugMode(bool on) { Settings().debugMode = on; }

}  // namespace orvane::common

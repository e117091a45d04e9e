/*
 * Keeps int, float and string settings in one map held by a world service, so every PrefsStore
 * call works on the same entries. The public methods only fix the type and pass on to Get and Set,
 * which do the lookup.
 */
#include "orvane/common/PrefsStore.hpp"

#include <map>
#include <variant>

#include "engine/core/World.hpp"

namespace orvane::common {
namespace {

// Kept in the world until the engine's stored settings take over.
struct MemoryStore {
  // The transparent std::less<> lets find take a string_view without building a std::string for
  // each lookup.
  std::map<std::string, std::variant<int, float, std::string>, std::less<>> entries;
};

MemoryStore& Store() { return engine::World::Get().Service<MemoryStore>(); }

template <class T>
T Get(std::string_view key, T defaultValue) {
  MemoryStore& s = Store();
  auto it = s.entries.find(key);
  if (it == s.entries.end()) return defaultValue;
  // The stored type must match exactly: after SetInt("x", 3), GetFloat("x", 1.0f) returns 1.0, not
  // 3.0.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

template <class T>
void Set(std::string_view key, T value) {
  MemoryStore& s = Store();
  auto it = s.entries.find(key);
  if (it == s.entries.end()) {
    s.entries.emplace(std::string(key), std::move(value));
  } else {
    // Replaces the type along with the value, so SetInt over a string makes a later GetString
    // return its default.
    it->second = std::move(value);
  }
}

}  // namespace

bool PrefsStore::HasKey(std::string_view key) { return Store().entries.find(key) != Store().entries.end(); }
int PrefsStore::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
float PrefsStore::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  // Get takes T from the default, and the variant holds std::string, so the view has to be
  // converted first.
  return Get(key, std::string(defaultValue));
}
void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PrefsStore::DeleteKey(std::string_view key) {
  MemoryStore& s = Store();
  if (auto it = s.entries.find(key); it != s.entries.end()) s.entries.erase(it);
}
void PrefsStore::DeleteAll() { Store().entries.clear(); }
void PrefsStore::Save() {}

}  // namespace orvane::common

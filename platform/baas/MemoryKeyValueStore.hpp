/*
 * Implements the key-value interface over one map held in the object.
 */
#pragma once
#include <map>

#include "baas/KeyValueStore.hpp"

namespace baas {

// The default store: forgets everything when it goes.
class MemoryKeyValueStore final : public KeyValueStore {
 public:
  std::optional<std::string> Get(const std::string& key) const override {
    auto it = values_.find(key);
    // Only an absent key gives nullopt; a stored empty string still comes back as a value.
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& key, const std::string& value) override { values_[key] = value; }
  // Erasing an absent key does nothing.
  void Delete(const std::string& key) override { values_.erase(key); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace baas

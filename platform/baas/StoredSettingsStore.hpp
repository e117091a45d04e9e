#pragma once
// The client's ids kept in the world's stored settings. Every change is saved
// at once: an anonymous id or profile id lost to a crash would cut the
// player off from the account it leads to.
#include "baas/KeyValueStore.hpp"

namespace engine {
class StoredSettings;
}

namespace baas {

class StoredSettingsStore final : public KeyValueStore {
 public:
  // `settings` must outlive the store (both belong to one world).
  explicit StoredSettingsStore(engine::StoredSettings& settings) : settings_(settings) {}
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;

 private:
  engine::StoredSettings& settings_;
};

}  // namespace baas

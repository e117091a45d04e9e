#pragma once
// The client's best-region choice kept in the world's stored settings, so a
// restart does not measure the regions again.
#include "rooms/SettingsStore.hpp"

namespace engine {
class StoredSettings;
}

namespace rooms {

class StoredSettingsStore final : public SettingsStore {
 public:
  // `settings` must outlive the store (both belong to one world).
  explicit StoredSettingsStore(engine::StoredSettings& settings) : settings_(settings) {}
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;

 private:
  engine::StoredSettings& settings_;
};

}  // namespace rooms

#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rooms {

// Where the client keeps what survives a restart (the best region it
// measured). The game plugs its stored settings in; the default keeps them
// in memory.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;
};

class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace rooms

#include "orvane/common/core/DocumentConfig.hpp"

#include <map>
#include <string>

#include "log/Log.hpp"

namespace orvane::common {
namespace {

std::map<std::string, const DocumentConfig*, std::less<>>& Configs() {
  static std::map<std::string, const DocumentConfig*, std::less<>> configs;
  return configs;
}

}  // namespace

bool DocumentConfigRegistry::Register(const DocumentConfig& config) {
  auto [it, added] = Configs().try_emplace(std::string(config.Key()), &config);
  if (!added) {
    logging::Warn("cloud", "DocumentConfigRegistry: {} was declared twice; the later declaration is used",
                  config.Key());
    it->second = &config;
  }
  return true;
}

const DocumentConfig* DocumentConfigRegistry::Find(std::string_view key) {
  const auto& configs = Configs();
  const auto it = configs.find(key);
  return it == configs.end() ? nullptr : it->second;
}

std::vector<const DocumentConfig*> DocumentConfigRegistry::All() {
  std::vector<const DocumentConfig*> all;
  for (const auto& [key, config] : Configs()) all.push_back(config);
  return all;
}

}  // namespace orvane::common

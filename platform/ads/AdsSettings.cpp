/*
 * Reads advert settings from a JSON file on top of built-in defaults. Load parses the file and
 * hands each network's object to ReadNetwork, which checks values one at a time and keeps the
 * default for a missing or rejected one.
 */
#include "ads/AdsSettings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace ads {
namespace {

void ReadNetwork(const nlohmann::json& j, const char* name, AdNetworkSettings& s) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (!it->is_object()) {
    logging::Error("ads", "advert settings: '{}' must be an object", name);
    return;
  }
  // Both bounds are inclusive, and a rejected value leaves the field as it was: a fillRate of 1.5
  // is logged and stays at 1.0 while the other keys are still read.
  auto number = [&](const char* key, float& into, float min, float max) {
    auto v = it->find(key);
    if (v == it->end()) return;
    if (v->is_number() && v->get<float>() >= min && v->get<float>() <= max)
      into = v->get<float>();
    else
      logging::Error("ads", "advert settings: {}.{} must be a number in {}..{}", name, key, min, max);
  };
  number("fillRate", s.fillRate, 0.0f, 1.0f);
  number("clickRate", s.clickRate, 0.0f, 1.0f);
  number("loadSeconds", s.loadSeconds, 0.0f, 3600.0f);
  number("showSeconds", s.showSeconds, 0.0f, 3600.0f);
  number("retrySeconds", s.retrySeconds, 0.0f, 3600.0f);
}

}  // namespace

std::filesystem::path AdsSettings::DefaultFile() {
#ifdef ORV_DATA_DIR
  return std::filesystem::path(ORV_DATA_DIR) / "Ads" / "AdsSettings.json";
#else
  return "data/Ads/AdsSettings.json";
#endif
}

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
  AdsSettings s;
  std::ifstream in(file);
  // The false argument turns off parse exceptions; malformed text gives a discarded value, which
  // fails the is_object test just as the null for an unopened file does.
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!j.is_object()) {
    logging::Warn("ads", "advert settings '{}' missing or malformed, using defaults", file.string());
    return s;
  }
  // A negative, fractional or quoted seed is skipped without a log line.
  if (auto it = j.find("seed"); it != j.end() && it->is_number_unsigned()) s.seed = it->get<std::uint64_t>();
  ReadNetwork(j, "vireo", s.vireo);
  ReadNetwork(j, "admob", s.admob);
  return s;
}

}  // namespace ads

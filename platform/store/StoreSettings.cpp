/*
 * Turns a JSON file into the answers and delays of the simulated store, entry by entry, so that a
 * bad value is logged and leaves the struct's default in place. ParsePurchaseOutcome searches the
 * names that ToString gives, and Load runs the file's outcome strings through it.
 */
#include "store/StoreSettings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace store {

std::string_view ToString(PurchaseOutcome o) {
  switch (o) {
    case PurchaseOutcome::Succeed:
      return "succeed";
    case PurchaseOutcome::Fail:
      return "fail";
    case PurchaseOutcome::Cancel:
      return "cancel";
    case PurchaseOutcome::TimeOut:
      return "timeout";
  }
  return "fail";
}

std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text) {
  // Comparing with ToString keeps a single table of names for both directions. The match is exact,
  // so "Fail" gives nullopt, and a new enumerator must join this list before its name is
  // recognised.
  for (PurchaseOutcome o :
       {PurchaseOutcome::Succeed, PurchaseOutcome::Fail, PurchaseOutcome::Cancel, PurchaseOutcome::TimeOut})
    if (text == ToString(o)) return o;
  return std::nullopt;
}

std::filesystem::path StoreSettings::DefaultFile() {
#ifdef ORV_DATA_DIR
  return std::filesystem::path(ORV_DATA_DIR) / "Store" / "StoreSettings.json";
#else
  return "data/Store/StoreSettings.json";
#endif
}

StoreSettings StoreSettings::Load(const std::filesystem::path& file) {
  StoreSettings s;
  std::ifstream in(file);
  // With exceptions off, a syntax error yields a discarded value, which is no object; a missing
  // file, broken JSON and a top-level array therefore all end in the branch below.
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!j.is_object()) {
    logging::Warn("store", "store settings '{}' missing or malformed, using defaults", file.string());
    return s;
  }
  auto outcome = [&](const nlohmann::json& v, PurchaseOutcome& into, std::string_view what) {
    if (auto o = v.is_string() ? ParsePurchaseOutcome(v.get<std::string>()) : std::nullopt) {
      into = *o;
      return true;
    }
    logging::Error("store", "store settings: {} must be succeed, fail, cancel or timeout", what);
    return false;
  };
  // An absent key is passed over silently and 0 is accepted, while -1 or a quoted "2" is logged
  // and leaves the default.
  auto seconds = [&](const char* key, float& into) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number() && it->get<float>() >= 0.0f)
      into = it->get<float>();
    else
      logging::Error("store", "store settings: '{}' must be a number of seconds", key);
  };
  if (auto it = j.find("connect"); it != j.end()) {
    if (it->is_string() && (*it == "succeed" || *it == "fail"))
      s.connectSucceeds = *it == "succeed";
    else
      logging::Error("store", "store settings: connect must be succeed or fail");
  }
  if (auto it = j.find("purchaseOutcome"); it != j.end()) outcome(*it, s.purchaseOutcome, "purchaseOutcome");
  if (auto it = j.find("productOutcomes"); it != j.end() && it->is_object())
    for (const auto& [id, v] : it->items()) {
      PurchaseOutcome o = s.purchaseOutcome;
      // The starting value of o never reaches the map: outcome either overwrites it or returns
      // false, and then the product gets no override.
      if (outcome(v, o, "a product outcome")) s.productOutcomes[id] = o;
    }
  seconds("connectDelaySeconds", s.connectDelaySeconds);
  seconds("responseDelaySeconds", s.responseDelaySeconds);
  seconds("timeoutSeconds", s.timeoutSeconds);
  return s;
}

}  // namespace store

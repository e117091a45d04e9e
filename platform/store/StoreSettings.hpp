#pragma once
// How the simulated store answers, so every branch of a purchase can be
// driven: from data/Store/StoreSettings.json, or set by tests.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace store {

enum class PurchaseOutcome { Succeed, Fail, Cancel, TimeOut };

std::string_view ToString(PurchaseOutcome o);
std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text);

struct StoreSettings {
  bool connectSucceeds = true;
  float connectDelaySeconds = 0.2f;
  PurchaseOutcome purchaseOutcome = PurchaseOutcome::Succeed;
  std::map<std::string, PurchaseOutcome, std::less<>> productOutcomes;  // overrides by product id
  float responseDelaySeconds = 1.0f;  // real seconds until the store answers
  float timeoutSeconds = 30.0f;       // a purchase without an answer by then fails

  static StoreSettings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace store

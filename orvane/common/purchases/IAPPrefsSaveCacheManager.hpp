#pragma once
#include <optional>
#include <string>

namespace orvane::common {

// The pending purchase record in the encrypted settings: a purchase the
// store accepted whose reward has not yet reached a finished backend save.
// Its transaction id tells at start whether the loaded save already holds
// it (the purchase history keeps the transaction of each entry).
class IAPPrefsSaveCacheManager {
 public:
  struct Params {
    std::string productID;
    std::string transactionID;
  };

  // Writes the record and saves the settings at once.
  static void SavePurchaseToSaveCache(const std::string& productID, const std::string& transactionID);
  static bool IsIAPStoredToSave();
  static std::optional<Params> GetIAPSaveParams();
  static int GetSaveAttempts();
  static void SetSaveAttempts(int value);
  static int IncrementSaveAttempts();
  static void ClearPurchaseToSave();
};

}  // namespace orvane::common

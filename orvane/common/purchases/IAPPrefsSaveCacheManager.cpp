/*
 * Keeps one pending purchase in the encrypted settings, together with a count of save attempts.
 * There is room for a single record: saving a second purchase overwrites the first, and clearing
 * removes all the keys.
 */
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"

#include "log/Log.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"

namespace orvane::common {

namespace {
constexpr const char* kEnabled = "IAPSaveEnabled";
constexpr const char* kProduct = "IAPSaveCacheProduct";
constexpr const char* kTransaction = "IAPSaveCacheTransactionID";
constexpr const char* kAttempts = "IAPCacheSaveAttempts";
// Written by earlier versions; cleared with the record.
constexpr const char* kUniqueID = "IAPSaveCacheUniqueID";
}  // namespace

void IAPPrefsSaveCacheManager::SavePurchaseToSaveCache(const std::string& productID,
                                                       const std::string& transactionID) {
  CryptPrefs::SetInt(kEnabled, 1);
  CryptPrefs::SetString(kProduct, productID);
  CryptPrefs::SetString(kTransaction, transactionID);
  // A new purchase starts its own count; otherwise the attempts of an earlier record would carry
  // over.
  CryptPrefs::SetInt(kAttempts, 0);
  CryptPrefs::Save();
}

bool IAPPrefsSaveCacheManager::IsIAPStoredToSave() { return CryptPrefs::HasKey(kEnabled); }

std::optional<IAPPrefsSaveCacheManager::Params> IAPPrefsSaveCacheManager::GetIAPSaveParams() {
  // The flag must hold 1 here, while IsIAPStoredToSave asks only whether it exists.
  if (!CryptPrefs::HasKey(kEnabled) || CryptPrefs::GetInt(kEnabled) != 1) return std::nullopt;
  return Params{CryptPrefs::GetString(kProduct), CryptPrefs::GetString(kTransaction)};
}

int IAPPrefsSaveCacheManager::GetSaveAttempts() { return CryptPrefs::GetInt(kAttempts, 0); }

void IAPPrefsSaveCacheManager::SetSaveAttempts(int value) { CryptPrefs::SetInt(kAttempts, value); }

// Returns the count after adding one, so the first call after a new record gives 1. A missing
// count reads as 0.
int IAPPrefsSaveCacheManager::IncrementSaveAttempts() {
  const int attempts = GetSaveAttempts() + 1;
  SetSaveAttempts(attempts);
  return attempts;
}

void IAPPrefsSaveCacheManager::ClearPurchaseToSave() {
  logging::Info("purchases", "clearPurchaseToSave");
  for (const char* key : {kEnabled, kProduct, kTransaction, kAttempts, kUniqueID}) CryptPrefs::DeleteKey(key);
  // Saved at once, so that the next start does not find the settled purchase again.
  CryptPrefs::Save();
}

}  // namespace orvane::common

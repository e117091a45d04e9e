/*
 * Connects to the store, runs one purchase at a time and announces the results through events. A
 * successful purchase is written to the settings record and then announced by PurchaseSucceeded;
 * one that the store hands over by itself goes through OnRecovered to PurchaseRecovered. Finishing
 * the transaction is a separate step that neither path takes, so whoever grants the product calls
 * FinishTransaction once the grant is stored.
 */
#include "orvane/common/purchases/IAPWrapper.hpp"

#include "log/Log.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "store/StoreClient.hpp"

namespace orvane::common {

ENGINE_COMPONENT(IAPWrapper);

namespace {
constexpr const char* kTag = "purchases";
}

void IAPWrapper::Initialize() {
  // Calls while connecting or connected do nothing. After a failed connection both flags are
  // false, so a further call tries again.
  if (isInitializing_ || isInitialized_) return;
  isInitializing_ = true;
  isInitialized_ = false;
  store::StoreClient& client = store::StoreClient::Get();
  // Set before Connect, so that a purchase handed over while connecting already finds its handler.
  // The callbacks hold a Ref instead of a bare pointer and do nothing once the wrapper is gone.
  client.SetRecoveredPurchaseHandler([ref = engine::Ref<IAPWrapper>(this)](const store::PurchaseResult& r) {
    if (IAPWrapper* self = ref.Get()) self->OnRecovered(r);
  });
  client.Connect([ref = engine::Ref<IAPWrapper>(this)](const store::ConnectResult& r) {
    if (IAPWrapper* self = ref.Get()) self->OnConnected(r);
  });
}

void IAPWrapper::OnConnected(const store::ConnectResult& result) {
  isInitializing_ = false;
  isInitialized_ = result.success;
  if (!result.success) logging::Warn(kTag, "Store connection failed: {}", result.message);
}

bool IAPWrapper::purchase(const IAPObject& product, const IAPStatisticsParams& statistics,
                          const std::string& extendedParams) {
  if (open_) {
    logging::Warn(kTag, "Purchase of '{}' refused: another purchase is still open", product.AndroidID());
    return false;
  }
  // Filled before the store is called, so that even an answer arriving within the call finds it.
  // The statistics and extra parameters wait here until OnPurchaseFinished takes them.
  open_ = OpenPurchase{statistics, extendedParams};
  store::StoreClient::Get().Purchase(product.AndroidID(),
                                     [ref = engine::Ref<IAPWrapper>(this)](const store::PurchaseResult& r) {
                                       if (IAPWrapper* self = ref.Get()) self->OnPurchaseFinished(r);
                                     });
  return true;
}

IAPResponse IAPWrapper::MakeResponse(const store::PurchaseResult& result,
                                     const IAPStatisticsParams& statistics,
                                     const std::string& extendedParams) {
  return IAPResponse{FindProduct(result.productId), statistics, extendedParams, result.transactionId};
}

void IAPWrapper::OnPurchaseFinished(const store::PurchaseResult& result) {
  // Taken out and reset before the events are raised, so a listener may start the next purchase
  // from its handler; with open_ still set, purchase() would refuse it.
  OpenPurchase kept = open_ ? std::move(*open_) : OpenPurchase{};
  open_.reset();
  if (result.success) {
    // Written before the listeners run: if the game stops before the reward is saved, the record
    // still names the product and transaction.
    IAPPrefsSaveCacheManager::SavePurchaseToSaveCache(result.productId, result.transactionId);
    IAPResponse response = MakeResponse(result, kept.statistics, kept.extendedParams);
    if (!PurchaseSucceeded.Empty()) PurchaseSucceeded.Invoke(response);
    return;
  }
  logging::Info(kTag, "Purchase of '{}' failed: {}", result.productId, result.message);
  if (!PurchaseFailed.Empty())
    PurchaseFailed.Invoke(IAPError{IAPErrorType::BillingError, FindProduct(result.productId)});
}

void IAPWrapper::OnRecovered(const store::PurchaseResult& result) {
  if (!result.success) return;
  logging::Info(kTag, "The store handed over the earlier purchase '{}' ({})", result.productId,
                result.transactionId);
  // The circumstances of an earlier purchase are not known here, so the location and gameplay time
  // keep their defaults and the source marks it as recovered. open_ is left alone, as a purchase
  // of this run may be waiting for its answer.
  IAPStatisticsParams statistics;
  statistics.purchaseClickedTime = SerializedDateTime();
  statistics.source = "recovered";
  const IAPResponse response = MakeResponse(result, statistics, {});
  if (PurchaseRecovered.Empty())
    logging::Warn(kTag, "Nobody takes the earlier purchase '{}' this run; the store keeps it owed",
                  result.transactionId);
  PurchaseRecovered.Invoke(response);
}

bool IAPWrapper::FinishTransaction(const std::string& transactionID) {
  if (transactionID.empty()) return false;
  store::StoreClient& client = store::StoreClient::Get();
  // A transaction already delivered counts as finished, so a repeated call returns true without
  // asking the store again.
  if (const store::Transaction* t = client.Transactions().Find(transactionID); t && t->delivered) return true;
  if (!client.FinishTransaction(transactionID)) {
    logging::Error(kTag, "The store could not finish the transaction '{}'; it comes back at the next start",
                   transactionID);
    return false;
  }
  logging::Info(kTag, "Transaction '{}' finished: its grant is stored", transactionID);
  return true;
}

CommonIAPConfig* IAPWrapper::GetCommonIAPConfig() {
  // Looked up once and then kept; a failed lookup is tried again, and logged, at each call.
  if (!config_)
    if (CommonDataHolder* holder = CommonDataHolder::Instance())
      config_ = holder->GetConfig<CommonIAPConfig>();
  if (!config_) logging::Error(kTag, "No purchase configuration in the data holder");
  return config_;
}

// Empty without a configuration too, so a response can still go out with its transaction id but no
// product.
std::optional<IAPObject> IAPWrapper::FindProduct(const std::string& storeID) {
  CommonIAPConfig* config = GetCommonIAPConfig();
  return config ? config->getIAPObjectByStoreID(storeID) : std::nullopt;
}

}  // namespace orvane::common

#pragma once
#include <optional>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/purchases/CommonIAPConfig.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"

namespace store {
struct PurchaseResult;
struct ConnectResult;
}  // namespace store

namespace orvane::common {

// The game's one contact with the store: connects once, buys one product at
// a time and turns the answers into the game's records. A successful answer
// is written to the pending purchase record (and the settings saved) before
// anyone hears of it. The store keeps every paid transaction owed until the
// game finishes it, once what it grants is stored; an owed one is handed
// over again (PurchaseRecovered) at the next start.
class IAPWrapper : public SingletonBehaviour<IAPWrapper> {
 public:
  IAPWrapper() = default;
  IAPWrapper(const IAPWrapper& o) : SingletonBehaviour(o) {}
  IAPWrapper& operator=(const IAPWrapper&) { return *this; }

  void OnStart() override { Initialize(); }

  // Connects once; repeated calls while connecting or once connected do nothing.
  void Initialize();
  // The answer comes through exactly one of the two events. A second
  // purchase while one is open is refused with a log line.
  bool purchase(const IAPObject& product, const IAPStatisticsParams& statistics,
                const std::string& extendedParams);

  // Tells the store that what the transaction grants is stored: it is never
  // handed over again. False (logged) when the store could not record it;
  // it then comes back at the next start.
  bool FinishTransaction(const std::string& transactionID);

  // Looked up in the data holder on first use; null (logged) without one.
  CommonIAPConfig* GetCommonIAPConfig();

  bool IsInitializing() const { return isInitializing_; }
  bool IsInitialized() const { return isInitialized_; }
  bool PurchaseOpen() const { return open_.has_value(); }

  engine::Callbacks<const IAPResponse&> PurchaseSucceeded;
  engine::Callbacks<const IAPError&> PurchaseFailed;
  // A payment the store still owes the game (the game died before storing
  // its grant), handed over on connecting. Its statistics are unknown: the
  // click time is the default one.
  engine::Callbacks<const IAPResponse&> PurchaseRecovered;

 private:
  struct OpenPurchase {
    IAPStatisticsParams statistics;
    std::string extendedParams;
  };
  void OnConnected(const store::ConnectResult& result);
  void OnPurchaseFinished(const store::PurchaseResult& result);
  void OnRecovered(const store::PurchaseResult& result);
  IAPResponse MakeResponse(const store::PurchaseResult& result, const IAPStatisticsParams& statistics,
                           const std::string& extendedParams);
  std::optional<IAPObject> FindProduct(const std::string& storeID);

  bool isInitializing_ = false;
  bool isInitialized_ = false;
  CommonIAPConfig* config_ = nullptr;
  std::optional<OpenPurchase> open_;
};

}  // namespace orvane::common

#pragma once
// The store-purchase client: one per world, for the whole run. It connects to
// the (simulated) store service and buys products by id; every answer is a
// one-shot callback run on the main thread while the world delivers messages,
// never inside the call that asked.
//
// A paid transaction stays owed until the game finishes it, which it does
// once what the purchase grants is stored: a game that dies at any moment
// before that is handed the transaction again at its next start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"
#include "store/Catalogue.hpp"
#include "store/StoreSettings.hpp"
#include "store/TransactionLog.hpp"

namespace store {

struct ConnectResult {
  bool success = false;
  std::string message;
};

enum class PurchaseError {
  None,
  Cancelled,
  Failed,
  TimedOut,
  UnknownProduct,
  NotConnected,
  Busy,
  NotRecorded
};

struct PurchaseResult {
  bool success = false;
  std::string productId;
  std::string transactionId;  // empty unless success
  PurchaseError error = PurchaseError::None;
  std::string message;
};

struct StoreDef {
  std::filesystem::path dataFolder;  // empty: <persistent data folder>/store
  std::filesystem::path catalogueFile = Catalogue::DefaultFile();
  std::filesystem::path settingsFile = StoreSettings::DefaultFile();
};

class StoreClient {
 public:
  using ConnectFn = std::function<void(const ConnectResult&)>;
  using PurchaseFn = std::function<void(const PurchaseResult&)>;

  StoreClient();
  explicit StoreClient(StoreDef def);
  ~StoreClient();
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  static StoreClient& Get();  // the current world's client

  // `onDone` runs once. Connecting while connected answers success again.
  void Connect(ConnectFn onDone);
  bool IsConnected() const { return connected_; }

  // Buys one product; `onDone` runs exactly once: on success, failure,
  // cancellation, or when the store does not answer within the time-out. One
  // purchase at a time: a second one while the first is open fails (Busy).
  // A product paid for but not finished yet is answered again under its
  // first transaction id instead of being charged.
  void Purchase(std::string_view productId, PurchaseFn onDone);
  bool PurchaseOpen() const { return purchaseOpen_; }

  // The game has stored what the transaction grants: the store counts it
  // delivered, on disk before this returns, and never hands it over again.
  // False (logged) for an unknown id or when the record could not be
  // written; the transaction then stays owed.
  bool FinishTransaction(std::string_view transactionId);

  // Paid transactions not finished, found on connecting, handed over once
  // each per run (through the handler's result) when a handler is set.
  void SetRecoveredPurchaseHandler(PurchaseFn handler);

  const Catalogue& GetCatalogue() const { return catalogue_; }
  const TransactionLog& Transactions() const { return log_; }
  StoreSettings& Settings() { return settings_; }
  // Test hook: the outcome of the next purchase only.
  void SetNextOutcome(PurchaseOutcome o) { nextOutcome_ = o; }

 private:
  struct Pending {
    double dueTime = 0;  // real time since start-up
    bool connect = false;
    bool timeout = false;  // answers only at its time-out
    ConnectFn onConnect;
    PurchaseFn onPurchase;
    ConnectResult connectResult;
    PurchaseResult purchaseResult;
  };
  void Queue(Pending p);
  void Deliver();
  void HandOverRecovered();
  double Now() const;

  StoreDef def_;
  Catalogue catalogue_;
  StoreSettings settings_;
  TransactionLog log_;
  engine::World* world_ = nullptr;
  engine::World::HookId hook_ = 0;
  std::vector<Pending> pending_;
  bool connected_ = false;
  bool purchaseOpen_ = false;
  std::optional<PurchaseOutcome> nextOutcome_;
  PurchaseFn recoveredHandler_;
  std::vector<std::string> recovered_;  // transaction ids awaiting the handler
};

}  // namespace store

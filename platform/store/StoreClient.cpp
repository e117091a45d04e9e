/*
 * Simulates a store whose answers arrive later. Connect and Purchase settle their result at once
 * but only queue it with a due time; the hook on the DeliverMessages phase runs Deliver, the one
 * place where callbacks are called. A successful payment is logged before it is answered and stays
 * owed until FinishTransaction marks it delivered. Owed payments found on connecting go to the
 * recovered-purchase handler, or answer the next purchase of the same product.
 */
#include "store/StoreClient.hpp"

#include <algorithm>
#include <utility>

#include "log/Log.hpp"
#include "web/DataFolder.hpp"

namespace store {

StoreClient::StoreClient() : StoreClient(StoreDef{}) {}

StoreClient::StoreClient(StoreDef def) : def_(std::move(def)) {
  // Must come before the log is made, since the log's path is built from this folder.
  if (def_.dataFolder.empty()) def_.dataFolder = web::PersistentDataFolder() / "store";
  catalogue_ = Catalogue::Load(def_.catalogueFile);
  settings_ = StoreSettings::Load(def_.settingsFile);
  log_ = TransactionLog(def_.dataFolder / "transactions.jsonl");
  log_.Load();
  world_ = &engine::World::Get();
  // The hook holds this object's address, so the destructor has to remove it.
  hook_ = world_->AddPhaseHook(engine::Phase::DeliverMessages, [this] { Deliver(); });
}

StoreClient::~StoreClient() {
  if (world_ && hook_) world_->RemovePhaseHook(hook_);
}

StoreClient& StoreClient::Get() { return engine::World::Get().Service<StoreClient>(); }

double StoreClient::Now() const { return world_->GetTime().realtimeSinceStartup; }

void StoreClient::Queue(Pending p) { pending_.push_back(std::move(p)); }

// Leaves connected_ alone: that changes when Deliver reaches the answer, so a purchase made right
// after this call still fails with NotConnected.
void StoreClient::Connect(ConnectFn onDone) {
  Pending p;
  p.connect = true;
  p.onConnect = std::move(onDone);
  p.dueTime = Now() + settings_.connectDelaySeconds;
  if (connected_) {
    p.dueTime = Now();
    p.connectResult = {true, "already connected"};
  } else if (settings_.connectSucceeds) {
    p.connectResult = {true, {}};
  } else {
    p.connectResult = {false, "store service unavailable"};
  }
  Queue(std::move(p));
}

void StoreClient::Purchase(std::string_view productId, PurchaseFn onDone) {
  Pending p;
  p.onPurchase = std::move(onDone);
  p.dueTime = Now();
  PurchaseResult& r = p.purchaseResult;
  r.productId = std::string(productId);
  // Queues the failure instead of calling back, so the caller never sees its callback run inside
  // Purchase. It moves p away, and r refers into p, so neither may be used afterwards.
  auto fail = [&](PurchaseError e, std::string message) {
    r.error = e;
    r.message = std::move(message);
    Queue(std::move(p));
  };
  if (!connected_) return fail(PurchaseError::NotConnected, "store not connected");
  if (purchaseOpen_) return fail(PurchaseError::Busy, "another purchase is open");
  const Product* product = catalogue_.Find(productId);
  if (!product) return fail(PurchaseError::UnknownProduct, "no such product");

  purchaseOpen_ = true;
  p.dueTime = Now() + settings_.responseDelaySeconds;
  // An owed payment is answered with its old transaction id and no new charge. This comes before
  // any outcome is chosen, so a forced nextOutcome_ is kept for a later purchase.
  if (const Transaction* owed = log_.FindUndelivered(productId)) {
    r.success = true;
    r.transactionId = owed->id;
    r.message = "answering an earlier payment";
    // Taken off the waiting list too, or a handler set later would be given the same payment
    // again.
    recovered_.erase(std::remove(recovered_.begin(), recovered_.end(), owed->id), recovered_.end());
    // A hand-over to the recovered handler may already be queued: this purchase delivers it instead.
    std::erase_if(pending_, [&](const Pending& q) {
      return !q.connect && q.purchaseResult.success && q.purchaseResult.transactionId == owed->id;
    });
    Queue(std::move(p));
    return;
  }
  PurchaseOutcome outcome = settings_.purchaseOutcome;
  if (auto it = settings_.productOutcomes.find(productId); it != settings_.productOutcomes.end())
    outcome = it->second;
  // The one-time outcome beats the product's own, which beats the general one. With Succeed in
  // general, Fail for the product and Cancel forced, this purchase is cancelled and the product's
  // next one fails.
  if (nextOutcome_) outcome = *std::exchange(nextOutcome_, std::nullopt);

  switch (outcome) {
    case PurchaseOutcome::Succeed: {
      // The player is charged now; the record is on disk before anyone hears of it.
      Transaction t{log_.NextId(), product->id, false};
      if (!log_.Approve(t)) return fail(PurchaseError::NotRecorded, "the purchase could not be recorded");
      r.success = true;
      r.transactionId = t.id;
      break;
    }
    case PurchaseOutcome::Fail:
      r.error = PurchaseError::Failed;
      r.message = "payment declined";
      break;
    case PurchaseOutcome::Cancel:
      r.error = PurchaseError::Cancelled;
      r.message = "cancelled by the player";
      break;
    case PurchaseOutcome::TimeOut:
      p.timeout = true;
      // Replaces the response delay set above rather than adding to it.
      p.dueTime = Now() + settings_.timeoutSeconds;
      r.error = PurchaseError::TimedOut;
      r.message = "the store did not answer";
      break;
  }
  Queue(std::move(p));
}

void StoreClient::SetRecoveredPurchaseHandler(PurchaseFn handler) {
  recoveredHandler_ = std::move(handler);
  HandOverRecovered();
}

// Called both on connecting and on setting a handler, because either may come first. Until there
// is a handler the ids stay in recovered_; the exchange then empties it, so a second call does not
// queue them again.
void StoreClient::HandOverRecovered() {
  if (!recoveredHandler_ || recovered_.empty()) return;
  for (const std::string& id : std::exchange(recovered_, {})) {
    const Transaction* t = log_.Find(id);
    // The payment may have been finished while its id was waiting.
    if (!t || t->delivered) continue;
    Pending p;
    p.dueTime = Now();
    p.onPurchase = recoveredHandler_;
    p.purchaseResult = {true, t->productId, t->id, PurchaseError::None, "handing over an earlier payment"};
    Queue(std::move(p));
  }
}

// Answers everything due, in the order it was queued. With a delay of 0.5 s, a request made at
// 10.0 is answered by the first run at or after 10.5. What a callback queues waits for a later
// run, even if it is due at once.
void StoreClient::Deliver() {
  const double now = Now();
  // Callbacks may start new requests, so take the due ones out first.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueTime <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    if (p.connect) {
      // Two connects may be queued before the first is answered; checking connected_ keeps the
      // second from collecting the owed payments again.
      if (p.connectResult.success && !connected_) {
        connected_ = true;
        for (const Transaction& t : log_.All())
          if (!t.delivered) recovered_.push_back(t.id);
        // This only queues, so onConnect below runs before the handler sees a recovered payment.
        HandOverRecovered();
      }
      if (p.onConnect) p.onConnect(p.connectResult);
      continue;
    }
    const PurchaseResult& r = p.purchaseResult;
    // These three errors arise before Purchase sets purchaseOpen_. Clearing it for them would let
    // a Busy answer release the purchase that is still waiting.
    if (r.error != PurchaseError::Busy && r.error != PurchaseError::NotConnected &&
        r.error != PurchaseError::UnknownProduct)
      purchaseOpen_ = false;
    if (!r.success) logging::Info("store", "purchase of '{}' failed: {}", r.productId, r.message);
    if (p.onPurchase) p.onPurchase(r);
  }
}

// To be called once the goods are granted. Until then a new purchase of the product returns this
// same payment, and a payment still undelivered in the log is handed over again after a restart.
bool StoreClient::FinishTransaction(std::string_view transactionId) {
  if (!log_.Find(transactionId)) {
    logging::Warn("store", "finishing the unknown transaction '{}' refused", transactionId);
    return false;
  }
  return log_.MarkDelivered(transactionId);
}

}  // namespace store

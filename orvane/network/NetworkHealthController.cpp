/*
 * Sends the owner's maximum and current health as two 16-bit values and applies them to the copies
 * on other phones. The local Died callback records when a copy died, and the reader uses that time
 * to keep late health reports from reviving it.
 */
#include "orvane/network/NetworkHealthController.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkHealthController);
ENGINE_TYPE(NetworkHealthController);

void NetworkHealthController::OnCreate() {
  NetworkBehaviour::OnCreate();
  health_ = engine::Ref<common::HealthController>(GetComponent<common::HealthController>());
  if (common::HealthController* health = health_.Get())
    health->Died.Add(this, &NetworkHealthController::OnDied);
}

void NetworkHealthController::OnDestroy() {
  // The health component may already be gone here, and then there is nothing to unsubscribe from.
  if (common::HealthController* health = health_.Get()) health->Died.RemoveOwner(this);
  NetworkBehaviour::OnDestroy();
}

void NetworkHealthController::OnDied(common::HealthController*) {
  diedAt_ = GetWorld().GetTime().time;
  ownerReportedDeath_ = false;
}

void NetworkHealthController::OnSerializeView(rooms::Stream& stream, const rooms::MessageInfo& /*info*/) {
  using Special = NetworkDataCompression::Special;
  common::HealthController* health = health_.Get();
  if (stream.IsWriting()) {
    stream.Write(Special::CompressHealth(health ? health->MaxHealth() : 0.0f));
    // Compression rounds up, so a living character with 0.2 health is sent as 1, not as dead.
    stream.Write(Special::CompressHealth(health ? health->CurrentHealth() : 0.0f));
    return;
  }
  const rooms::Value& max = stream.Read();
  // Both values are read before any early return, so a dropped update still consumes its whole
  // share of the stream.
  const rooms::Value& current = stream.Read();
  const auto* maxValue = max.As<std::int16_t>();
  const auto* currentValue = current.As<std::int16_t>();
  if (!maxValue || !currentValue) {
    logging::Warn("network", "{}: health of the wrong kinds; dropped", Name());
    return;
  }
  if (!health) return;
  const float reported = Special::DecompressHealth(*currentValue);
  // Once the owner has reported 0, a later positive value counts as a real revival and is applied
  // at once.
  const bool holdDead = !health->IsAlive() && reported > 0.0f && !ownerReportedDeath_ &&
                        GetWorld().GetTime().time - diedAt_ < kDeathHoldSeconds;
  health->SetMaxHealth(Special::DecompressHealth(*maxValue));
  if (!holdDead) health->SetCurrentHealth(reported);
  // Set after SetCurrentHealth: if that call raises Died, OnDied clears this flag.
  if (reported <= 0.0f) ownerReportedDeath_ = true;
}

}  // namespace orvane::network
